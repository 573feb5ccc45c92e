// The game in German, French and Spanish: the language chosen from the desktop's, Qt's dialogs in
// the same language, the engine's texts, the command line's help, and every window opened in each
// language with the real translations and no text cut off.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/difficulty.h"
#include "engine/core/grid_layout.h"
#include "engine/generator/generator.h"
#include "engine/storage/puzzle_text.h"
#include "game/core/engine_texts.h"
#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"
#include "game/core/translations.h"
#include "game/resources/pictures.h"
#include "game/storage/resume_file.h"
#include "game/ui/about_frm.h"
#include "game/ui/explain_step_frm.h"
#include "game/ui/game_windows.h"
#include "game/ui/hall_of_fame_frm.h"
#include "game/ui/help_frm.h"
#include "game/ui/new_game_frm.h"
#include "game/ui/new_game_options_frm.h"
#include "game/ui/puzzle_book_frm.h"
#include "game/ui/settings_frm.h"
#include "game/ui/statistics_frm.h"
#include "game/ui/step_wording.h"
#include "game/ui/update_frm.h"
#include "game/ui/whats_this_frm.h"
#include "tests/game/history_support.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

QString Folder() {
    return QStringLiteral(TESSALY_TRANSLATIONS_DIR);
}

// Looks the English text up in the main window's translation context "tessaly::Main_frm", so the
// result follows whichever translators are installed at that moment and is the English itself when
// none has the text.
QString MainWindowText(const char* english) {
    return QCoreApplication::translate("tessaly::Main_frm", english);
}

// Each case lists the desktop's languages in order of preference. The game takes the first one it
// has a file for, reading a regional variant as its base language (de-AT gives de). An English
// entry, a language it lacks, "C" or an empty list leaves the language empty and the menus in
// English.
TEST(TranslationChoiceTest, TheFirstLanguageTheGameSpeaksIsTakenAndEnglishEndsTheSearch) {
    const struct {
        QStringList languages;
        QString language;
        QString fileMenu;
    } cases[] = {
        {{"de"}, "de", "&Datei"},
        {{"de-AT", "fr"}, "de", "&Datei"},
        {{"fr-CA"}, "fr", "&Fichier"},
        {{"es-MX", "es"}, "es", "&Archivo"},
        {{"it", "pt-BR", "es"}, "es", "&Archivo"},  // languages it lacks are passed over
        {{"en-GB", "de"}, "", "&File"},             // English first: German is not wanted
        {{"en"}, "", "&File"},
        {{"it"}, "", "&File"},
        {{"C"}, "", "&File"},
        {{}, "", "&File"},
    };
    // The languages joined with ':' (such as "de-AT:fr") name the case in each failure message.
    for (const auto& c : cases) {
        const std::string what = c.languages.join(':').toStdString();
        {
            // The Translations lives only in this block, so the check after it shows that
            // destroying it takes its translations away again.
            const Translations translations(c.languages, Folder());
            EXPECT_EQ(translations.Language(), c.language) << what;
            EXPECT_EQ(MainWindowText("&File"), c.fileMenu) << what;
        }
        EXPECT_EQ(MainWindowText("&File"), QStringLiteral("&File")) << what << ", taken away";
    }
    // German is wanted but the folder does not exist: no language is chosen and nothing is
    // translated.
    const Translations nowhere({QStringLiteral("de")}, QStringLiteral("/nonexistent/folder"));
    EXPECT_EQ(nowhere.Language(), QString());
    EXPECT_EQ(MainWindowText("&File"), QStringLiteral("&File"));
}

// The Yes and No captions come from Qt's own translations, so each Translations must load those
// along with the game's texts.
TEST(TranslationChoiceTest, QtsOwnDialogsSpeakTheGamesLanguage) {
    const struct {
        const char* language;
        const char* yes;
        const char* no;
    } cases[] = {{"de", "&Ja", "&Nein"}, {"fr", "&Oui", "&Non"}, {"es", "&Sí", "&No"}};
    for (const auto& c : cases) {
        const Translations translations({QString::fromLatin1(c.language)}, Folder());
        // The box is made after the Translations, so its standard buttons get their captions in
        // the chosen language.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.language;
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.language;
    }
}

TEST(EngineTextsTest, EveryEngineTextThePlayerSeesIsTranslated) {
    // Asked of the engine itself, so that a text changed there cannot pass unnoticed.
    std::set<std::string> texts = {kInvalidPuzzleFileMessage, kUnableToGenerateMessage,
                                   kChooseAnotherDifficultyMessage};
    // Steps through every integer from kEasy to kDifficult, collecting the name of each.
    for (int difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
        texts.insert(DifficultyName(difficulty));
    }
    // The set removes duplicates, so a text that two sources report is checked only once.
    for (const PuzzleReadError error :
         {PuzzleReadError::Invalid, PuzzleReadError::SizeNotNumeric, PuzzleReadError::TooLarge}) {
        texts.insert(PuzzleReadErrorText(error));
    }
    // The generator's status texts, as runs that meet each kind of verdict report them.
    ProgressReporter progress;
    // The generator reports its verdicts through this callback. Only non-empty texts are kept.
    progress.SetStatusText = [&texts](std::string_view text) {
        if (!text.empty()) texts.emplace(text);
    };
    // A fixed seed gives the same runs each time. The puzzles are thrown away: only the reported
    // status texts matter.
    for (const int16_t difficulty : {kEasy, kHard, kDifficult}) {
        Game game;
        game.random.Seed(3);
        game.puzzle.nPuzzleType = PuzzleType::Sudoku;
        (void)GeneratePuzzle(game, 9, difficulty, progress);
    }
    // Guards the check below: a status the runs never reported would otherwise drop out of the
    // translation check unnoticed.
    for (const char* status : {"Initializing...", "Too Easy...", "Too Hard...",
                               "Multiple Solutions...", "Not solvable - Simplify..."}) {
        EXPECT_EQ(texts.count(status), 1U) << "the runs never reported " << status;
    }

    for (const char* language : {"de", "fr", "es"}) {
        const Translations translations({QString::fromLatin1(language)}, Folder());
        // ASSERT rather than EXPECT: without the language's file every text below would fail as
        // untranslated.
        ASSERT_EQ(translations.Language(), QString::fromLatin1(language));
        for (const std::string& text : texts) {
            // EngineText returns the English text unchanged when a language has no translation of
            // it, so any text equal to its English fails here.
            EXPECT_NE(EngineText(text), QString::fromStdString(text))
                << language << " has no translation of the engine's \"" << text << "\"";
        }
    }
}

// The program's --help and a refused argument, in the environment's language.
class CommandLineLanguageTest : public ::testing::Test {
protected:
    // What the program wrote to standard output and to standard error, each decoded as UTF-8.
    struct Output {
        QString out;
        QString err;
    };
    // Runs the built program with the given arguments. The four variables that choose a language
    // are first cleared from the test runner's environment, so only the case's own settings reach
    // the program.
    static Output Run(const QStringList& arguments,
                      const std::vector<std::pair<QString, QString>>& variables) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const auto& [name, value] : variables)
            environment.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSALY_PROGRAM), arguments);
        // A program that has not finished within 30 seconds fails the test, but whatever it wrote
        // so far is still read and returned.
        EXPECT_TRUE(program.waitForFinished(30000));
        return {QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }
};

// The cases cover LANGUAGE alone, LC_ALL, LC_MESSAGES taking precedence over LANG, LANGUAGE taking
// precedence over LANG, and English first in LANGUAGE winning over a German locale. With nothing
// set, the help is in English.
TEST_F(CommandLineLanguageTest, HelpSpeaksTheLanguageTheEnvironmentAsksFor) {
    const struct {
        std::vector<std::pair<QString, QString>> variables;
        QStringList expected;
    } cases[] = {
        {{{"LANGUAGE", "de"}},
         {"Aufruf: ", "Öffnet die Rätseldatei <DATEI>.",
          "Zeigt Hilfe zu den Befehlszeilenoptionen an."}},
        {{{"LC_ALL", "fr_FR.UTF-8"}},
         {"Utilisation : ", "Ouvre le fichier de grille <FICHIER>.",
          "Afficher l'aide sur les options"}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
         {"Uso: ", "Abre el archivo de puzle <ARCHIVO>.", "Muestra la ayuda sobre las opciones"}},
        // LANGUAGE comes before the locale, as the desktop's own programs read it.
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "de:es"}}, {"Öffnet die Rätseldatei <DATEI>."}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}},
         {"Usage: ", "Open the puzzle file <FILE>.", "Displays help on commandline options."}},
        {{}, {"Usage: ", "Open the puzzle file <FILE>."}},
    };
    // Each expected fragment must appear somewhere in standard output. Fragments match parts of
    // the help, not whole lines.
    for (const auto& c : cases) {
        const Output output = Run({QStringLiteral("--help")}, c.variables);
        for (const QString& expected : c.expected) {
            EXPECT_TRUE(output.out.contains(expected)) << expected.toStdString() << " not in:\n"
                                                       << output.out.toStdString();
        }
    }
    // A refused option prints its usage line to standard error, and that line must be in German as
    // well.
    const Output refused = Run({QStringLiteral("--no-such-option")},
                               {{QStringLiteral("LANGUAGE"), QStringLiteral("de")}});
    EXPECT_TRUE(
        refused.err.contains(QStringLiteral("Aufruf: tessaly [DATEI.tsy | --puzzle DATEI.tsy")))
        << refused.err.toStdString();
}

// True when a pixel of the columns from `first` to `last` is of the ink.
bool InkInColumns(const QImage& image, int first, int last,
                  const std::function<bool(QColor)>& isInk) {
    // Columns are checked from first to last inclusive, each over the full height, stopping at the
    // first ink pixel. When first is greater than last, the result is false.
    for (int x = first; x <= last; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixelColor(x, y))) return true;
        }
    }
    return false;
}

TEST(PictureWordsTest, WordsTooLongForTheirPictureShrinkToFitIt) {
    // French words far wider than the pictures below, so they have to shrink to stay inside.
    const QString longWords = QStringLiteral("Jouer au Sudoku-X maintenant et encore");
    // Any pixel that is not fully transparent counts as drawn.
    const auto painted = [](QColor pixel) { return pixel.alpha() > 0; };
    // Near-white in all three channels, so the blue face does not count as ink.
    const auto white = [](QColor pixel) {
        return pixel.red() > 220 && pixel.green() > 220 && pixel.blue() > 220;
    };
    // The type buttons of the new-game window: script on a clear ground.
    const QImage play = PlayButtonPicture(QSize(260, 48), longWords, false).toImage();
    // Nothing in the outermost columns on either side: the words are scaled down to fit rather
    // than cut at the edge.
    EXPECT_FALSE(InkInColumns(play, 0, 0, painted));
    EXPECT_FALSE(InkInColumns(play, play.width() - 1, play.width() - 1, painted));
    // Ink well inside the edges shows that the words are still drawn after shrinking, not dropped.
    EXPECT_TRUE(InkInColumns(play, 20, play.width() - 20, painted)) << "the words are drawn";
    // A caption in white on the blue face, which ends two pixels inside the picture.
    const QImage caption = CaptionButtonPicture(QSize(80, 36), longWords).toImage();
    // Columns 0 to 2 hold the border outside the face, so no white caption pixel may reach them.
    EXPECT_FALSE(InkInColumns(caption, 0, 2, white));
    EXPECT_FALSE(InkInColumns(caption, caption.width() - 3, caption.width() - 1, white));
    EXPECT_TRUE(InkInColumns(caption, 10, caption.width() - 10, white)) << "the caption is drawn";
    // Only the right edge is checked for this picture.
    const QImage back = BackPicture(QSize(80, 36), longWords, QFont()).toImage();
    EXPECT_FALSE(InkInColumns(back, back.width() - 3, back.width() - 1, white));
}

// Every text of the window's controls that does not fit its control, as "what: text". A label
// must show its lines in its width (a word-wrapped one its lines in its height, as a longer text
// takes more lines); a button, check box or option button its caption; a list its longest entry;
// a tab strip all its tabs. A translation makes a line longer or shorter, never higher: the
// heights of single lines are the windows' own. Controls hidden on purpose and the status bar,
// which makes room for its texts, are left out.
std::vector<std::string> CutTexts(const QWidget& window) {
    // Each entry reads like: QLabel "text" needs 130x0, has 120x20.
    std::vector<std::string> cut;
    // A needed height of 0 always fits, so for single-line texts only the width is compared.
    const auto check = [&cut](const QWidget& control, const QString& text, const QSize& needed) {
        if (needed.width() <= control.width() && needed.height() <= control.height()) return;
        cut.push_back(std::string(control.metaObject()->className()) + " \"" + text.toStdString() +
                      "\" needs " + std::to_string(needed.width()) + "x" +
                      std::to_string(needed.height()) + ", has " + std::to_string(control.width()) +
                      "x" + std::to_string(control.height()));
    };
    // findChildren searches all descendants, so controls inside frames and tab pages are checked
    // too.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // isHidden is true only for a control hidden explicitly, so a control that is not shown
        // merely because its window is not shown is still checked.
        if (control->isHidden() || qobject_cast<const QStatusBar*>(control->parentWidget())) {
            continue;
        }
        // The size hint's width is what the control asks for in order to show its text whole.
        const int width = control->sizeHint().width();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty()) continue;
            // A word-wrapped label keeps its own width, so it fails only when its text needs more
            // lines than its height can hold.
            check(*label, label->text(),
                  label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                    : QSize(width, 0));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (!button->text().isEmpty()) check(*button, button->text(), QSize(width, 0));
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->itemText(i);
            // The entries are joined only to name the list in the message. The width compared is
            // the list's size hint.
            check(*list, entries.join(QStringLiteral(" | ")), QSize(width, 0));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            QStringList captions;
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
            check(*tabs, captions.join(QStringLiteral(" | ")), QSize(width, 0));
        }
    }
    return cut;
}

void ExpectNothingCut(const QWidget& window, const std::string& what) {
    // Each cut text adds its own failure, and the test goes on, so one run reports every cut text
    // of the window.
    const std::vector<std::string> cut = CutTexts(window);
    for (const std::string& text : cut)
        ADD_FAILURE() << what << ": " << text;
}

// A window laid out by its layouts has its controls' sizes once it is shown.
void ExpectNothingCutWhenShown(QWidget& window, const std::string& what) {
    // Until the window is shown its layouts have not given the controls their sizes. It is hidden
    // again afterwards.
    window.show();
    ExpectNothingCut(window, what);
    window.hide();
}

// The longest explanations: a naked set of four in a block of the 15x15 Sudoku-X, taking
// numbers out of six cells, one of three in a Tridoku area, and a guess under the longest
// heading.
std::vector<std::pair<QString, QString>> LongExplanations() {
    // Builds a CellRef from plain ints, narrowing both to int16_t.
    const auto at = [](int row, int column) {
        return CellRef{static_cast<int16_t>(row), static_cast<int16_t>(column)};
    };
    LogicalStep block{.kind = StepKind::NakedSet,
                      .unit = 2 * 15 + 1,
                      .cells = {at(1, 1), at(1, 2), at(2, 1), at(2, 2)},
                      .numbers = 0b0110'0000'0000'1011};
    // 3 rows × 2 columns × 4 numbers: 24 removals over six cells, the longest list of removals.
    for (int row = 1; row <= 3; ++row) {
        for (const int column : {3, 5}) {
            for (const int number : {1, 2, 12, 14})
                block.removes.push_back({at(row, column), static_cast<int16_t>(number)});
        }
    }
    LogicalStep area{.kind = StepKind::NakedSet,
                     .unit = 4 * 9 + 9 + 1,
                     .cells = {at(1, 1), at(1, 2), at(2, 2)},
                     .numbers = 0b1'0100'0001};
    // Three cells × three numbers: nine removals.
    for (const auto& cell : {at(1, 3), at(2, 3), at(3, 3)}) {
        for (const int number : {1, 7, 9})
            area.removes.push_back({cell, static_cast<int16_t>(number)});
    }
    const LogicalStep guess{.kind = StepKind::Guess,
                            .cell = at(14, 13),
                            .number = 11,
                            .numbers = 0b0110'0100'0000'0000};
    // Layout code 15 must exist: the dereference takes it for granted.
    const GridLayout sudokuX = *LayoutFromCode(15);
    return {{StepWording::Heading(StepKind::NakedSet),
             StepWording::Text(block, PuzzleType::SudokuX, sudokuX)},
            {StepWording::Heading(StepKind::NakedSet),
             StepWording::Text(area, PuzzleType::Tridoku, *LayoutFromCode(9))},
            {StepWording::Heading(StepKind::Guess),
             StepWording::Text(guess, PuzzleType::SudokuX, sudokuX)}};
}

// Each window of the game under one language: English as written, and each translation.
class TranslatedWindowsTest : public test::WindowTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    // The Translations is made before WindowTest::SetUp, which builds the windows, because the
    // windows read their texts when they are built. English has no file, so its empty language is
    // not checked.
    void SetUp() override {
        // The windows take their texts when they are made: the language comes first.
        translations.emplace(QStringList{QString::fromLatin1(GetParam())}, Folder());
        if (std::string(GetParam()) != "en") {
            ASSERT_EQ(translations->Language(), QString::fromLatin1(GetParam()));
        }
        WindowTest::SetUp();
    }
    // The resume file written by the window test is removed. The windows go before the
    // Translations, so they are destroyed while their translators are still installed.
    void TearDown() override {
        RemoveResumeFile();
        WindowTest::TearDown();
        translations.reset();
    }

    // Optional, so the Translations is made in SetUp and can be destroyed at a chosen point in
    // TearDown.
    std::optional<Translations> translations;
};

TEST_P(TranslatedWindowsTest, EveryWindowShowsItsTextsWhole) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    ExpectNothingCut(*window, "main window, playing");
    // Explain a Step on the board, then the window's longest words.
    window->mnuExplainStep->trigger();
    ASSERT_NE(window->frmExplain, nullptr);
    ExpectNothingCut(*window->frmExplain, "Explain a Step window");
    // The longest wordings are shown one after another in the same window, checking each one.
    for (const auto& [heading, text] : LongExplanations()) {
        window->frmExplain->ShowStep(heading, text);
        ExpectNothingCut(*window->frmExplain, "Explain a Step window on " + text.toStdString());
    }
    window->frmExplain->hide();
    // The paused main window shows other texts, which are checked too. Unpausing afterwards lets
    // the game be saved for resuming.
    window->SetScreenMode(ScreenMode::Pause);
    ExpectNothingCut(*window, "main window, paused");
    window->SetScreenMode(ScreenMode::Unpause);
    // A game kept for the next time, so that the new-game window offers it.
    const std::optional<std::string> kept = ResumeFileText(window->board, session);
    ASSERT_TRUE(kept);
    ASSERT_EQ(WriteResumeFile(*kept), QString());

    GameWindows windows(session);
    {
        // lblContinue shows only because the resume file exists. The block destroys this window
        // before the options windows are made.
        const NewGame_frm choose(windows);
        ASSERT_FALSE(choose.lblContinue->isHidden());
        ExpectNothingCut(choose, "new-game window");
    }
    // Each options window reads the stored puzzle type when it is made, so the setting is written
    // first: types 0, 1 and 2 each get their own window.
    for (const char* type : {"0", "1", "2"}) {
        StoreSetting(settings::kNewPuzzle, settings::kPuzzleType.name, QString::fromLatin1(type));
        const NewGameOptions_frm options(windows);
        ExpectNothingCut(options, std::string("options window of type ") + type);
    }
    // One What's-this window, checked three times with a different text each time.
    WhatsThis_frm whatsThis(nullptr);
    whatsThis.ShowSudoku();
    ExpectNothingCut(whatsThis, "What's-this window on Sudoku");
    whatsThis.ShowSudokuX();
    ExpectNothingCut(whatsThis, "What's-this window on Sudoku-X");
    whatsThis.ShowTridoku();
    ExpectNothingCut(whatsThis, "What's-this window on Tridoku");

    // These windows are checked as built, without being shown.
    ExpectNothingCut(Settings_frm(window.get(), session.colors), "Settings window");
    ExpectNothingCut(HallOfFame_frm(window.get(), {}), "hall-of-fame window");
    ExpectNothingCut(Help_frm(window.get()), "help window");
    ExpectNothingCut(About_frm(window.get()), "about window");
    ExpectNothingCut(Update_frm(window.get()), "update window");
    // The puzzle book and the statistics window are shown first, because their sizes come from
    // their layouts.
    PuzzleBook_frm book(window.get());
    ExpectNothingCutWhenShown(book, "puzzle book window");
    // A history with a game of each outcome, so that every figure and the table have words.
    const QTemporaryDir folder;
    const QString history = folder.filePath(QStringLiteral("history.db"));
    test::WriteGames(history, {test::FixtureGame(0, 9, 1, 3, 0, GameOutcome::Solved, 300),
                               test::FixtureGame(0, 9, 1, 2, 0, GameOutcome::SolvedByHelp, 900, 2),
                               test::FixtureGame(0, 9, 1, 1, 0, GameOutcome::Abandoned, 45),
                               test::FixtureGame(0, 9, 1, 0, 0, GameOutcome::InPlay, 0)});
    Statistics_frm statistics(window.get(), {}, 1.0, history);
    ExpectNothingCutWhenShown(statistics, "Statistics window");

    // Typing in a Tridoku puzzle shows the main window's texts for manual entry.
    StartManualEntry(PuzzleType::Tridoku, 9);
    ExpectNothingCut(*window, "main window, typing a puzzle in");
}

TEST_P(TranslatedWindowsTest, TheStatusBarAndItsCountsSpeakTheLanguage) {
    // One entry per language: the generator's report, then the count texts for 1, 2 and 0 cells.
    const std::map<std::string, std::vector<const char*>> words = {
        // the generator's report, then the cells left for 1, 2 and 0
        {"en", {"Too Hard...", "1 cells left", "2 cells left", "0 cells left"}},
        {"de", {"Zu schwer...", "noch 1 Feld", "noch 2 Felder", "noch 0 Felder"}},
        {"fr", {"Trop difficile...", "1 case restante", "2 cases restantes", "0 case restante"}},
        {"es",
         {"Demasiado difícil...", "falta 1 casilla", "faltan 2 casillas", "faltan 0 casillas"}},
    };
    const std::vector<const char*>& expected = words.at(GetParam());
    // The progress status goes to the second status panel, translated as an engine text.
    window->Progress().Status("Too Hard...");
    EXPECT_EQ(window->sbStatusPanel2->text().toStdString(), expected[0]);
    // The index maps n to its entry: 1 to 1, 2 to 2, and 0 to 3. French treats 0 as singular ("0
    // case restante"), while German and Spanish use the plural.
    for (int n : {1, 2, 0}) {
        EXPECT_EQ(Main_frm::tr("%n cells left", nullptr, n).toStdString(),
                  expected[static_cast<std::size_t>(n == 0 ? 3 : n)]);
    }
    // On the board: the count of the open cells, in the language's words.
    StartPuzzle(PuzzleType::Sudoku, 9);
    // The open cells are those that are not starting numbers. The first status panel must end with
    // their count in the language's plural form.
    int open = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            open += Solution(r, c).bIsStartingNumber ? 0 : 1;
    }
    EXPECT_TRUE(
        window->sbStatusPanel1->text().endsWith(Main_frm::tr("%n cells left", nullptr, open)))
        << window->sbStatusPanel1->text().toStdString();
    // The panel also names the puzzle's difficulty, translated the same way as the engine's other
    // texts.
    EXPECT_TRUE(window->sbStatusPanel1->text().contains(
        EngineText(DifficultyName(session.game.puzzle.nDifficulty))));
}

TEST_P(TranslatedWindowsTest, TheStatisticsListsNameTheKindsInTheLanguage) {
    const std::map<std::string, std::vector<const char*>> words = {
        // "All", then the first difficulty
        {"en", {"All", "Easy"}},
        {"de", {"Alle", "Leicht"}},
        {"fr", {"Tous", "Facile"}},
        {"es", {"Todos", "Fácil"}},
    };
    const std::vector<const char*>& expected = words.at(GetParam());
    const QTemporaryDir folder;
    // The history file is never written here, so the lists are checked without any games.
    const Statistics_frm statistics(window.get(), {}, 1.0,
                                    folder.filePath(QStringLiteral("history.db")));
    EXPECT_EQ(statistics.cboDifficulty->itemText(0).toStdString(), expected[0]);
    EXPECT_EQ(statistics.cboDifficulty->itemText(1).toStdString(), expected[1]);
}

TEST_P(TranslatedWindowsTest, EveryMenuGivesEachItemALetterOfItsOwn) {
    // English keeps its menus as written, so the check is skipped there.
    if (std::string(GetParam()) == "en") {
        GTEST_SKIP() << "the English menus stay as written (Redo and Restart share their R)";
    }
    // The menu bar's menus, then the items of each.
    std::vector<QList<QAction*>> menus = {window->menuBar()->actions()};
    for (QAction* title : window->menuBar()->actions()) {
        if (title->menu() != nullptr) menus.push_back(title->menu()->actions());
    }
    for (const QList<QAction*>& items : menus) {
        std::map<QString, QString> taken;  // letter -> the item that has it
        for (const QAction* item : items) {
            if (item->isSeparator()) continue;
            // mnemonic gives the key that the &-letter makes, such as Alt+D. Two items in the same
            // list with the same key fail.
            const QString letter = QKeySequence::mnemonic(item->text()).toString();
            EXPECT_FALSE(letter.isEmpty()) << item->text().toStdString() << " has no letter";
            if (letter.isEmpty()) continue;
            // emplace does not replace an existing entry, so on a clash "other" points to the item
            // that already has the letter.
            const auto [other, added] = taken.emplace(letter, item->text());
            EXPECT_TRUE(added) << item->text().toStdString() << " and "
                               << other->second.toStdString() << " share " << letter.toStdString();
        }
    }
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the main window in each translation with a
// few numbers and notes, and other windows: Settings, Explain a Step and Statistics in German,
// the new-game window in French, help in Spanish.
TEST_P(TranslatedWindowsTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    const QString language = QString::fromLatin1(GetParam());
    if (language == QLatin1String("en")) GTEST_SKIP() << "English has screenshots of its own";
    // Every image is saved into the folder named by the variable.
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/");

    StartPuzzle(PuzzleType::Sudoku, 9, 21);
    // The open cells in row order. open[9] is used below, so the puzzle must leave at least ten
    // cells open.
    std::vector<std::pair<int, int>> open;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            if (!Solution(r, c).bIsStartingNumber) open.emplace_back(r, c);
        }
    }
    // Turns 1 to 9 into the digit characters '1' to '9' to type.
    const auto digit = [](int n) { return static_cast<char>('0' + n); };
    // Two cells get their correct numbers.
    for (const auto& [r, c] : {open[0], open[4]}) {
        window->ceCell_HighlightCell(CellIndex(r, c));
        Type(digit(Solution(r, c).nNumber));
    }
    // Space turns the pencil on, so the typing below enters notes. The second Space turns it off
    // again.
    Key(Qt::Key_Space);  // the pencil
    for (const auto& [r, c] : {open[2], open[9]}) {
        window->ceCell_HighlightCell(CellIndex(r, c));
        Type(digit(Solution(r, c).nNumber));
        // A second note beside the correct one: n % 9 + 1 gives the next number, wrapping 9 to 1.
        Type(digit(Solution(r, c).nNumber % 9 + 1));
    }
    Key(Qt::Key_Space);
    // A short wait lets the window paint before it is grabbed.
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(path + QStringLiteral("language-%1.png").arg(language)));

    if (language == QLatin1String("de")) {
        Settings_frm settings(window.get(), session.colors);
        settings.show();
        QTest::qWait(100);
        EXPECT_TRUE(settings.grab().save(path + QStringLiteral("settings-de.png")));
        settings.hide();
        window->mnuExplainStep->trigger();
        ASSERT_NE(window->frmExplain, nullptr);
        QTest::qWait(100);
        EXPECT_TRUE(window->frmExplain->grab().save(path + QStringLiteral("explain-de.png")));
        const QTemporaryDir historyFolder;
        const QString history = historyFolder.filePath(QStringLiteral("history.db"));
        std::vector<HistoryGame> games;
        // Thirteen games, day 12 down to day 0: day 4 abandoned, day 7 solved with help, the rest
        // solved. The time 600 - 20 × (12 - day) + 35 × (day % 3) gives 600 for day 12, 530 for
        // day 5 and 360 for day 0.
        for (int day = 12; day >= 0; --day) {
            games.push_back(test::FixtureGame(0, 9, 0, day, 0,
                                              day == 4   ? GameOutcome::Abandoned
                                              : day == 7 ? GameOutcome::SolvedByHelp
                                                         : GameOutcome::Solved,
                                              600 - 20 * (12 - day) + 35 * (day % 3), day == 7));
        }
        test::WriteGames(history, games);
        // The dates as a German desktop writes them.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            Statistics_frm statistics(window.get(), {0, 9, 0}, 1.0, history);
            statistics.show();
            QTest::qWait(100);
            EXPECT_TRUE(statistics.grab().save(path + QStringLiteral("statistics-de.png")));
        }
        QLocale::setDefault(before);
    } else if (language == QLatin1String("fr")) {
        GameWindows windows(session);
        // ShowNewGame returns the window that GameWindows keeps, so it remains valid while windows
        // exists.
        NewGame_frm& choose = windows.ShowNewGame();
        QTest::qWait(100);
        EXPECT_TRUE(choose.grab().save(path + QStringLiteral("new-game-fr.png")));
    } else {
        Help_frm help(window.get());
        help.show();
        QTest::qWait(100);
        EXPECT_TRUE(help.grab().save(path + QStringLiteral("help-es.png")));
    }
}

// Each test runs once per language and is named after it, such as
// EveryWindowShowsItsTextsWhole/de.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest,
                         ::testing::Values("en", "de", "fr", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace tessaly
