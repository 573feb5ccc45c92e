// The engine's texts as lupdate finds them, and their translation.
#include "game/core/engine_texts.h"

#include <QCoreApplication>

#include <string>

namespace tessaly {

namespace {

constexpr const char* kContext = "EngineTexts";

// Every engine text the player may see, written out here because lupdate reads only the game's
// sources. A game test asks the engine itself for its texts and checks that each one has a
// translation, so a text changed in the engine cannot slip by untranslated.
[[maybe_unused]] constexpr const char* kEngineTexts[] = {
    QT_TRANSLATE_NOOP("EngineTexts", "Easy"),
    QT_TRANSLATE_NOOP("EngineTexts", "Average"),
    QT_TRANSLATE_NOOP("EngineTexts", "Hard"),
    QT_TRANSLATE_NOOP("EngineTexts", "Difficult"),
    QT_TRANSLATE_NOOP("EngineTexts", "Initializing..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Placing Numbers..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Generating a suitable puzzle..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Not solvable - Simplify..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Multiple Solutions..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Too Easy..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Generated puzzle..."),
    QT_TRANSLATE_NOOP("EngineTexts", "Too Hard..."),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "Unable to generate a puzzle that matches the grid size and difficulty you "
                      "have selected."),
    QT_TRANSLATE_NOOP("EngineTexts", "Please choose a different difficulty level and try again."),
    QT_TRANSLATE_NOOP("EngineTexts", "Input file is not valid. File not loaded."),
    QT_TRANSLATE_NOOP("EngineTexts",
                      "The puzzle size or group count in the file is not a number. File not "
                      "loaded."),
    QT_TRANSLATE_NOOP("EngineTexts", "The file is too large to be a puzzle file. File not loaded."),
};

}  // namespace

QString EngineText(std::string_view english) {
    if (english.empty()) return {};
    return QCoreApplication::translate(kContext, std::string(english).c_str());
}

}  // namespace tessaly
