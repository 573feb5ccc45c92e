#include "cli/generate_command.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/generator/generator.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tessaly-cli generate --type sudoku|sudokux|tridoku --layout CODE "
    "--difficulty easy|average|hard|difficult|any [--count K] [--seed S] [--out DIR]";

struct GenerateOptions {
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layout = 0;
    int16_t difficulty = kAnyDifficulty;
    int count = 1;
    std::optional<uint64_t> seed;
    std::string outDir;
};

std::optional<PuzzleType> ParseType(const std::string& text) {
    if (text == "sudoku") return PuzzleType::Sudoku;
    if (text == "sudokux") return PuzzleType::SudokuX;
    if (text == "tridoku") return PuzzleType::Tridoku;
    return std::nullopt;
}

std::optional<int16_t> ParseDifficulty(const std::string& text) {
    if (text == "any") return kAnyDifficulty;
    for (int16_t d = kEasy; d <= kDifficult; ++d) {
        std::string name = DifficultyName(d);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == name) return d;
    }
    return std::nullopt;
}

// A whole decimal number from min to max, nothing else.
template <typename T>
std::optional<T> ParseWhole(const std::string& text, unsigned long long max) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return static_cast<T>(value);
}

std::optional<GenerateOptions> ParseOptions(int argc, char** argv) {
    GenerateOptions options;
    bool haveType = false, haveLayout = false, haveDifficulty = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--type") {
            const auto type = ParseType(value);
            if (!type) return std::nullopt;
            options.type = *type;
            haveType = true;
        } else if (arg == "--layout") {
            const auto code = ParseWhole<int16_t>(value, 999);
            if (!code) return std::nullopt;
            options.layout = *code;
            haveLayout = true;
        } else if (arg == "--difficulty") {
            const auto difficulty = ParseDifficulty(value);
            if (!difficulty) return std::nullopt;
            options.difficulty = *difficulty;
            haveDifficulty = true;
        } else if (arg == "--count") {
            const auto count = ParseWhole<int>(value, 1'000'000);
            if (!count || *count < 1) return std::nullopt;
            options.count = *count;
        } else if (arg == "--seed") {
            const auto seed = ParseWhole<uint64_t>(value, UINT64_MAX);
            if (!seed) return std::nullopt;
            options.seed = *seed;
        } else if (arg == "--out") {
            if (value.empty()) return std::nullopt;
            options.outDir = value;
        } else {
            return std::nullopt;
        }
    }
    if (!haveType || !haveLayout || !haveDifficulty) return std::nullopt;
    if (!TypeHasLayout(options.type, options.layout)) return std::nullopt;
    return options;
}

// "sudokux-12x12-6x2-hard-003.tsy": type, layout, difficulty and the puzzle's number.
std::string PuzzleFileName(const GenerateOptions& options, int index) {
    std::string type = PuzzleTypeName(options.type);
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string layout;
    for (const char c : LayoutCaption(options.layout)) {
        if (c == ' ')
            layout += '-';
        else if (c != '(' && c != ')')
            layout += c;
    }
    std::string difficulty =
        options.difficulty == kAnyDifficulty ? "any" : DifficultyName(options.difficulty);
    for (char& c : difficulty)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char number[16];
    std::snprintf(number, sizeof number, "%03d", index);
    return type + "-" + layout + "-" + difficulty + "-" + number + ".tsy";
}

// Writes a new file; an existing file of that name is never replaced: a suffix is added instead.
bool WriteNewFile(const fs::path& folder, const std::string& name, const std::string& text,
                  fs::path& written, std::string& error) {
    const fs::path base = folder / name;
    for (int suffix = 1; suffix < 10000; ++suffix) {
        fs::path candidate = base;
        if (suffix > 1) {
            candidate.replace_filename(base.stem().string() + "-" + std::to_string(suffix) +
                                       ".tsy");
        }
        FILE* file = std::fopen(candidate.c_str(), "wbx");  // x: fail when it exists
        if (file == nullptr) {
            if (errno == EEXIST) continue;
            error = "cannot write " + candidate.string() + ": " + std::strerror(errno);
            return false;
        }
        const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (std::fclose(file) != 0 || !ok) {
            error = "cannot write " + candidate.string();
            return false;
        }
        written = candidate;
        return true;
    }
    error = "too many files named like " + base.string();
    return false;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int RunGenerate(int argc, char** argv, std::ostream& out, std::ostream& err) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        err << kUsage << '\n';
        return 2;
    }
    if (!options->outDir.empty()) {
        std::error_code ec;
        fs::create_directories(options->outDir, ec);
        if (ec || !fs::is_directory(options->outDir)) {
            err << "tessaly-cli: cannot create folder " << options->outDir << '\n';
            return 2;
        }
    }

    Game game;
    if (options->seed) game.random.Seed(*options->seed);
    game.puzzle.nPuzzleType = options->type;

    const bool interactive = ::isatty(STDERR_FILENO) != 0;
    ProgressReporter progress;
    progress.SetStatusText = [&](std::string_view text) {
        if (text.empty()) return;
        if (interactive) {
            err << '\r' << text << "\x1b[K" << std::flush;
        } else {
            err << text << '\n';
        }
    };

    const auto start = std::chrono::steady_clock::now();
    for (int index = 1; index <= options->count; ++index) {
        bool made = false;
        for (int call = 0; call < kGenerateCallsPerPuzzle && !made; ++call) {
            made = GeneratePuzzle(game, options->layout, options->difficulty, progress);
        }
        if (interactive) err << "\r\x1b[K";
        if (!made) {
            err << kUnableToGenerateMessage << "\n\n" << kChooseAnotherDifficultyMessage << '\n';
            return 1;
        }
        const std::string text =
            WritePuzzleText(game.puzzle.nPuzzleType, game.layout, game.puzzle.Board);
        if (options->outDir.empty()) {
            out << text << std::flush;
        } else {
            fs::path written;
            std::string error;
            if (!WriteNewFile(options->outDir, PuzzleFileName(*options, index), text, written,
                              error)) {
                err << "tessaly-cli: " << error << '\n';
                return 2;
            }
        }
        if (options->count > 1) {
            char line[96];
            std::snprintf(line, sizeof line, "%d/%d puzzles, %.1f s", index, options->count,
                          SecondsSince(start));
            err << line << '\n';
        }
    }
    return 0;
}

}  // namespace tessaly::cli
