// Reading a PDF file the way its readers do, with poppler's tools (pdfinfo, pdfimages,
// pdftotext): its page count, the bitmaps it holds, its text and where each word stands.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tessaly::testing {

// True when poppler's tools are installed (tools/install-deps installs them).
inline bool PopplerInstalled() {
    return std::system(
               "command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null "
               "2>&1 && command -v pdfimages >/dev/null 2>&1") == 0;
}

// What a shell command printed on standard output; nullopt when it failed.
inline std::optional<std::string> CommandOutput(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

inline std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// The "Pages:" of pdfinfo; -1 when the file is no PDF it can read.
inline int PdfPageCount(const std::string& path) {
    const auto info = CommandOutput("pdfinfo " + Quoted(path));
    if (!info) return -1;
    static const std::regex kPages(R"(Pages:\s+(\d+))");
    std::smatch match;
    return std::regex_search(*info, match, kPages) ? std::stoi(match[1]) : -1;
}

// The rows of `pdfimages -list` below its two heading lines: one per bitmap; -1 when it failed.
inline int PdfImageCount(const std::string& path) {
    const auto list = CommandOutput("pdfimages -list " + Quoted(path));
    if (!list) return -1;
    int lines = 0;
    std::istringstream in(*list);
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines - 2;
}

// The text of pages first..last (all pages when 0), in reading order.
inline std::string PdfText(const std::string& path, int first = 0, int last = 0) {
    std::string pages;
    if (first > 0) pages = " -f " + std::to_string(first) + " -l " + std::to_string(last);
    return CommandOutput("pdftotext -enc UTF-8" + pages + " " + Quoted(path) + " -").value_or("");
}

// A word of a page and its box, in points from the page's top-left corner.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Every word of one page, as pdftotext -bbox finds them.
inline std::vector<PdfWord> PdfWords(const std::string& path, int page) {
    const std::string number = std::to_string(page);
    const auto html = CommandOutput("pdftotext -enc UTF-8 -bbox -f " + number + " -l " + number +
                                    " " + Quoted(path) + " -");
    std::vector<PdfWord> words;
    if (!html) return words;
    static const std::regex kWord(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html->begin(), html->end(), kWord);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

}  // namespace tessaly::testing
