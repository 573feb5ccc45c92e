// The help and about windows opened from the main window's menu: their texts, fonts and caption,
// the web-address label, the keys that close them and those that do not; the Online item; the
// enabled state of the help menu in every mode.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "game/ui/about_frm.h"
#include "game/ui/help_frm.h"
#include "game/core/twips.h"
#include "game/core/web_addresses.h"
#include "game/widgets/controls.h"
#include "tests/game/modal_support.h"
#include "tests/game/test_support.h"
#include "tests/game/url_catcher.h"

namespace tessaly {
namespace {

// Runs the inspection on the next modal window of the kind when it shows, once. The inspection
// is expected to close the window; one still open afterwards fails the test and is closed, so the
// test never hangs.
template <typename Window>
std::shared_ptr<bool> InspectNextWindow(std::function<void(Window&)> inspect) {
    // The inspection runs from inside the modal window's own event loop, and the returned flag is
    // what each test reads after triggering a menu item to learn that the inspection ran.
    return test::OnNextModal<Window>([inspect](Window& window) {
        // The guard becomes null if the inspection destroys the window, so the visibility check
        // after it never touches a deleted object.
        const QPointer<Window> guard(&window);
        inspect(window);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the window stayed open";
            // Rejecting closes the modal window, so the code that opened it returns and the test
            // goes on instead of waiting forever.
            guard->reject();
        }
    });
}

// Every text shown by the window's labels but the web address, in order of creation.
QStringList Texts(const QWidget& window) {
    QStringList texts;
    // The cast yields null for a window not derived from InfoWindow, and then no label is skipped
    // as the web address.
    const auto* info = qobject_cast<const InfoWindow*>(&window);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (info != nullptr && label == info->lblWebsite) continue;
        // Labels that only hold a picture have empty text and add nothing, so images such as
        // imgPen leave no entry in the list.
        if (!label->text().isEmpty()) texts << label->text();
    }
    return texts;
}

// Returns the first label whose text matches exactly, or null if there is none; if two labels
// share a text, the first one found is returned.
const QLabel* LabelWithText(const QWidget& window, const QString& text) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// A move of the pointer without buttons, delivered to the widget itself: the offscreen platform
// sends moves to whichever of its overlapping windows it finds first.
void MoveOver(QWidget* widget, QPoint where) {
    // Passing NoButton for both button arguments makes this a plain hover, so only hover handling
    // reacts and no click is simulated.
    QMouseEvent move(QEvent::MouseMove, where, widget->mapToGlobal(where), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event at once, so the caller can check the underline on the very next
    // line.
    QApplication::sendEvent(widget, &move);
}

// Each test reaches the main window, the game session and StartPuzzle through the WindowTest
// fixture.
class HelpAboutTest : public test::WindowTest {};

TEST_F(HelpAboutTest, HelpShowsEveryControlInItsGroupAndFont) {
    const auto seen = InspectNextWindow<Help_frm>([](Help_frm& help) {
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Tessaly - Help"));
        const QStringList texts = Texts(help);
        // Each key with its text, in reading order under its heading.
        const QStringList expected = {
            QStringLiteral("Mouse Controls"),
            QStringLiteral("Left Click"),
            QStringLiteral("Left click on a cell to highlight it and make it active. You can "
                           "then enter numbers into the active cell by clicking on the numbers "
                           "above the sudoku grid, or by pressing the relevant number on your "
                           "keyboard."),
            QStringLiteral("Pen Mode: Select the 'Pen' tool when you are sure of a number. Once "
                           "'Pen Mode' is selected, enter the number into the active cell using "
                           "your keyboard, or the numbers at the top of the sudoku grid."),
            QStringLiteral("Pencil Mode: Select this tool to enter more than one number (notes) "
                           "into the active cell. This can be useful to keep track of possible "
                           "solutions to a particular cell."),
            QStringLiteral("Keyboard Controls"),
            QStringLiteral("Up, Down, Left, Right"),
            QStringLiteral("Moves the current highlighted cell around the grid"),
            QStringLiteral("Space"),
            QStringLiteral("Alternates between 'Pen' and 'Pencil' mode (see above)."),
            QStringLiteral("P"),
            QStringLiteral("Pauses/Unpauses the timer"),
            QStringLiteral("Delete"),
            QStringLiteral("Deletes the contents of the currently highlighted cell."),
            QStringLiteral("1-9,A-F"),
            QStringLiteral("Places a guess, or a note (depending on whether you are in 'Pen' or "
                           "'Pencil' mode)."),
        };
        // Joining both lists with '|' turns them into single strings, so a mismatch prints the
        // whole sequence in one message rather than just a count or an index.
        EXPECT_EQ(texts.join(QLatin1Char('|')).toStdString(),
                  expected.join(QLatin1Char('|')).toStdString());
        // Headings at 9.75 pt in dark blue, keys bold at 8.25 pt except P, texts plain 8.25 pt.
        const int heading = PointsToPixels(9.75);
        const int small = PointsToPixels(8.25);
        EXPECT_EQ(help.lblMouseControls->font().pixelSize(), heading);
        EXPECT_EQ(help.lblKeyboardControls->palette().color(QPalette::WindowText),
                  QColor(0, 0, 128));
        // P is left out of this loop because it is the one key label checked below to be plain
        // rather than bold.
        for (const char* key :
             {"Left Click", "Up, Down, Left, Right", "Space", "Delete", "1-9,A-F"}) {
            const QLabel* label = LabelWithText(help, QString::fromLatin1(key));
            ASSERT_NE(label, nullptr) << key;
            EXPECT_TRUE(label->font().bold()) << key;
            EXPECT_EQ(label->font().pixelSize(), small) << key;
        }
        EXPECT_FALSE(LabelWithText(help, QStringLiteral("P"))->font().bold());
        EXPECT_FALSE(
            LabelWithText(help, QStringLiteral("Pauses/Unpauses the timer"))->font().bold());
        EXPECT_FALSE(help.imgPen->pixmap().isNull());
        EXPECT_FALSE(help.imgPencil->pixmap().isNull());
        EXPECT_FALSE(help.imgTitle->pixmap().isNull());
        EXPECT_EQ(help.lblWebsite->text(), QStringLiteral("www.example.org"));
        EXPECT_EQ(help.lblWebsite->font().pixelSize(), heading);
        EXPECT_EQ(help.lblWebsite->cursor().shape(), Qt::UpArrowCursor);
        // Closing with Escape lets InspectNextWindow find the window hidden and report no failure.
        QTest::keyClick(&help, Qt::Key_Escape);
    });
    // The flag is read only after trigger returns, that is, after the modal window has closed.
    window->mnuHelpHelp->trigger();
    EXPECT_TRUE(*seen);
}

TEST_F(HelpAboutTest, OnlyEscapeAndBackCloseEitherWindow) {
    // None of these keys may close either window, though Space, P, the digits and Delete all act
    // on the grid in the main window.
    const auto tryKeys = [](InfoWindow& info) {
        for (const Qt::Key key :
             {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_P, Qt::Key_1, Qt::Key_Delete}) {
            QTest::keyClick(&info, key);
            EXPECT_TRUE(info.isVisible()) << "key " << key;
        }
    };
    // The flag is assigned again for each window, so every EXPECT_TRUE checks only the window
    // opened just before it.
    auto seen = InspectNextWindow<Help_frm>([&](Help_frm& help) {
        tryKeys(help);
        QTest::keyClick(&help, Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
    });
    window->mnuHelpHelp->trigger();
    EXPECT_TRUE(*seen);

    seen = InspectNextWindow<About_frm>([&](About_frm& about) {
        tryKeys(about);
        QTest::keyClick(&about, Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible());
    });
    window->mnuAbout->trigger();
    EXPECT_TRUE(*seen);

    // Inspecting through the InfoWindow base lets one lambda close either window by a click on its
    // back picture.
    for (QAction* item : {window->mnuHelpHelp, window->mnuAbout}) {
        seen = InspectNextWindow<InfoWindow>([](InfoWindow& info) {
            QTest::mouseClick(info.picBack, Qt::LeftButton);
            EXPECT_FALSE(info.isVisible());
        });
        item->trigger();
        EXPECT_TRUE(*seen);
    }
}

TEST_F(HelpAboutTest, AboutShowsTheVersionWithItsTrailingBlank) {
    const auto seen = InspectNextWindow<About_frm>([](About_frm& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Tessaly"));
        // The expected text keeps its trailing space, so trimming the version text would fail this
        // check.
        EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version 5.2 "));
        EXPECT_FALSE(about.lblCredits->text().isEmpty());
        EXPECT_FALSE(about.imgTitle->pixmap().isNull());
        EXPECT_EQ(about.lblWebsite->text(), QStringLiteral("www.example.org"));
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    window->mnuAbout->trigger();
    EXPECT_TRUE(*seen);
}

// Help underlines the address under the pointer only; About always underlines it. A click on
// it opens the home page in either window.
TEST_F(HelpAboutTest, WebAddressUnderlineAndClick) {
    // The catcher records the URLs opened while it exists, and the count and addresses are checked
    // at the end of the test.
    const test::UrlCatcher catcher;
    auto seen = InspectNextWindow<Help_frm>([](Help_frm& help) {
        EXPECT_FALSE(help.lblWebsite->font().underline());
        MoveOver(help.lblWebsite, QPoint(5, 5));
        EXPECT_TRUE(help.lblWebsite->font().underline());
        // A move over the middle of the window, away from the label, must remove the underline
        // that the previous move added.
        MoveOver(&help, QPoint(5, help.height() / 2));
        EXPECT_FALSE(help.lblWebsite->font().underline());
        MoveOver(help.lblWebsite, QPoint(5, 5));
        // A Leave event sent straight to the label is the second way of removing the underline.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(help.lblWebsite, &leave);
        EXPECT_FALSE(help.lblWebsite->font().underline());
        EXPECT_FALSE(help.lblWebsite->font().underline());
        // This click should add the first of the two URLs the catcher expects.
        QTest::mouseClick(help.lblWebsite, Qt::LeftButton);
        QTest::keyClick(&help, Qt::Key_Escape);
    });
    window->mnuHelpHelp->trigger();
    EXPECT_TRUE(*seen);

    seen = InspectNextWindow<About_frm>([](About_frm& about) {
        // About shows the underline from the start and keeps it whatever the pointer does.
        EXPECT_TRUE(about.lblWebsite->font().underline());
        MoveOver(about.lblWebsite, QPoint(5, 5));
        MoveOver(&about, QPoint(5, about.height() / 2));
        EXPECT_TRUE(about.lblWebsite->font().underline());
        QTest::mouseClick(about.lblWebsite, Qt::LeftButton);
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    window->mnuAbout->trigger();
    EXPECT_TRUE(*seen);

    // One URL per click, Help then About, gives exactly two entries.
    ASSERT_EQ(catcher.opened.size(), 2U);
    for (const QUrl& opened : catcher.opened)
        EXPECT_EQ(opened, QUrl(QString::fromLatin1(kHomePageAddress)));
}

TEST_F(HelpAboutTest, EachHelpMenuCommandPausesARunningGame) {
    const test::UrlCatcher catcher;
    // The three openers are run in order by the loop below, one per command of the help menu.
    const std::function<void()> openers[] = {
        [this] {
            const auto seen = InspectNextWindow<Help_frm>(
                [](Help_frm& help) { QTest::keyClick(&help, Qt::Key_Escape); });
            window->mnuHelpHelp->trigger();
            EXPECT_TRUE(*seen);
        },
        [this] {
            const auto seen = InspectNextWindow<About_frm>(
                [](About_frm& about) { QTest::keyClick(&about, Qt::Key_Escape); });
            window->mnuAbout->trigger();
            EXPECT_TRUE(*seen);
        },
        [this] { window->mnuOnlineHelp->trigger(); },
    };
    // A puzzle must be started so that Solve mode has a running clock to pause.
    StartPuzzle(PuzzleType::Sudoku, 4);
    for (const auto& open : openers) {
        // Solve mode is set again before each opener because the previous one left the game
        // paused.
        window->SetScreenMode(ScreenMode::Solve);
        ASSERT_TRUE(session.play.bClockRunning);
        open();
        EXPECT_FALSE(session.play.bClockRunning);
        // The game is expected to come back in Pause mode, not Solve, once the window has closed.
        EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    }
    // Only the Online item opens a URL; Help and About only pause the game.
    ASSERT_EQ(catcher.opened.size(), 1U);
    EXPECT_EQ(catcher.opened[0], QUrl(QString::fromLatin1(kContactPageAddress)));
}

TEST_F(HelpAboutTest, F1OpensHelp) {
    window->activateWindow();
    // F1 is only handled once the main window is active, and a timeout fails here rather than
    // sending the key to an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto seen =
        InspectNextWindow<Help_frm>([](Help_frm& help) { QTest::keyClick(&help, Qt::Key_Escape); });
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_TRUE(*seen);
}

TEST_F(HelpAboutTest, HelpMenuIsEnabledInEveryMode) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // All seven modes are visited in turn, with the puzzle already started so that the modes
    // needing a puzzle can be set.
    for (const ScreenMode mode :
         {ScreenMode::NoPuzzle, ScreenMode::Manual, ScreenMode::Solve, ScreenMode::Pause,
          ScreenMode::Unpause, ScreenMode::Solved, ScreenMode::Print}) {
        window->SetScreenMode(mode);
        for (const QAction* item : {window->mnuOnlineHelp, window->mnuCheckForUpdate,
                                    window->mnuHelpHelp, window->mnuAbout}) {
            // The message names the item and the mode as a number, so a failure shows which pair
            // was disabled.
            EXPECT_TRUE(item->isEnabled())
                << item->text().toStdString() << " in mode " << static_cast<int>(mode);
        }
    }
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the help and about windows.
TEST_F(HelpAboutTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    // Without the variable the test is reported as skipped, not passed.
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    const QString path = QString::fromLocal8Bit(folder);
    auto seen = InspectNextWindow<Help_frm>([&](Help_frm& help) {
        // The hover makes the Help screenshot show the address underlined.
        MoveOver(help.lblWebsite, QPoint(5, 5));
        // Waiting lets pending events and painting finish before the window is grabbed.
        QTest::qWait(100);
        EXPECT_TRUE(help.grab().save(path + "/help.png"));
        QTest::keyClick(&help, Qt::Key_Escape);
    });
    // The flag is not checked here, since saving the images is all this test does.
    window->mnuHelpHelp->trigger();
    seen = InspectNextWindow<About_frm>([&](About_frm& about) {
        QTest::qWait(100);
        EXPECT_TRUE(about.grab().save(path + "/about.png"));
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    window->mnuAbout->trigger();
}

}  // namespace
}  // namespace tessaly
