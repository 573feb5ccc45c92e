// Notes in a grid: every note at a place of its own, 1 to N in rows as on a keypad, inside the
// cursor frame's inner edge at every zoom and clear of the frame on screen; a triangle's notes
// inside their triangle; the classic painting with the switch off; the matching number marked.
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/board/board_operations.h"
#include "game/board/cell_colors.h"
#include "game/board/cell_text.h"
#include "game/board/note_grid.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// The keypad of each N: its columns and rows.
struct Keypad {
    int n;
    int columns;
    int rows;
};
constexpr Keypad kKeypads[] = {{4, 2, 2},  {6, 3, 2},  {8, 3, 3},  {9, 3, 3},
                               {10, 4, 3}, {12, 4, 3}, {14, 4, 4}, {15, 4, 4}};
constexpr double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 4.0};

// How many different values, a hundredth of a pixel counting as the same.
int Distinct(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    int distinct = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 0 || values[i] - values[i - 1] > 0.01) ++distinct;
    }
    return distinct;
}

// Note n comes before note m: in a row above it, or in the same row to its left.
bool ReadsBefore(const QRectF& n, const QRectF& m) {
    if (n.top() < m.top() - 0.01) return true;
    return std::abs(n.top() - m.top()) <= 0.01 && n.left() < m.left();
}

void ExpectPlacesApartInReadingOrder(const NoteGrid& grid, int n) {
    for (int a = 1; a <= n; ++a) {
        EXPECT_TRUE(grid.place[a].contains(grid.ink[a])) << a;
        for (int b = a + 1; b <= n; ++b) {
            // Places may touch, never overlap.
            const QRectF shared = grid.place[a].intersected(grid.place[b]);
            EXPECT_LT(shared.width() * shared.height(), 1e-6) << a << " and " << b;
            EXPECT_TRUE(ReadsBefore(grid.place[a], grid.place[b])) << a << " before " << b;
        }
    }
}

// Cells drawn on their own, white with black notes and the default orange frame.
class NoteGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearSettings();
        session.colors.nColorBackground = 0xFFFFFF;
        session.colors.nColorHighBackground = 0xFFFFFF;
    }

    std::unique_ptr<sdCell> SquareCell(int n, double zoom) {
        auto cell = std::make_unique<sdCell>(session, 101, nullptr);
        cell->SetMaxNumber(static_cast<int16_t>(n));
        cell->SetZoom(zoom);
        cell->setGeometry(TwipsRect(0, 0, 610, 610, zoom));
        Notes all(n);
        for (int k = 1; k <= n; ++k)
            all(k) = true;
        cell->SetNotes(all);
        cell->ShowNotes();
        return cell;
    }

    std::unique_ptr<sdTriangle> Pair(int n, double zoom) {
        auto pair = std::make_unique<sdTriangle>(session, 101, nullptr);
        pair->SetZoom(zoom);
        pair->setGeometry(TwipsRect(0, 0, 765, 615, zoom));
        Notes all(n);
        for (int k = 1; k <= n; ++k)
            all(k) = true;
        for (const int location : {kLowerLeft, kUpperRight}) {
            pair->SetMaxNumber(location, static_cast<int16_t>(n));
            pair->SetNotes(location, all);
            pair->ShowNotes(location);
        }
        return pair;
    }

    GameSession session;
};

TEST_F(NoteGridTest, SquareNotesStandInRowsLikeAKeypadInsideTheCursorFrame) {
    for (const Keypad& keypad : kKeypads) {
        int previousFace = 0;
        for (const double zoom : kZooms) {
            SCOPED_TRACE(testing::Message() << keypad.n << " notes at " << zoom);
            const auto cell = SquareCell(keypad.n, zoom);
            const NoteGrid& grid = cell->NoteGridNow();
            // The frame is a border 5 pixels wide (at factor 1) centred on the outline of a
            // square 615 twips wide from the cell's corner; the cell is 610 wide.
            const double half = LineWidth(5, zoom) / 2.0;
            const double far = std::min<double>(cell->width(), Twips(615, zoom) - half);
            const QRectF inside(QPointF(half, half), QPointF(far, far));
            std::vector<double> lefts, tops;
            for (int k = 1; k <= keypad.n; ++k) {
                EXPECT_TRUE(inside.contains(grid.ink[k])) << k;
                lefts.push_back(grid.place[k].left());
                tops.push_back(grid.place[k].top());
            }
            EXPECT_EQ(Distinct(lefts), keypad.columns);
            EXPECT_EQ(Distinct(tops), keypad.rows);
            ExpectPlacesApartInReadingOrder(grid, keypad.n);
            // The notes grow with the cell.
            EXPECT_GE(grid.fontPixels, previousFace);
            previousFace = grid.fontPixels;
        }
    }
}

TEST_F(NoteGridTest, TriangleNotesStandInsideTheirTriangleInRowsOfOneThreeFive) {
    // Rows from the top: the lower-left triangle widens downwards, the upper-right narrows.
    const struct {
        int n;
        std::vector<int> lowerLeft;
        std::vector<int> upperRight;
    } rows[] = {{4, {1, 3}, {3, 1}}, {9, {1, 3, 5}, {5, 3, 1}}};
    for (const auto& expected : rows) {
        for (const double zoom : kZooms) {
            SCOPED_TRACE(testing::Message() << expected.n << " notes at " << zoom);
            const auto pair = Pair(expected.n, zoom);
            // The triangles halve the click area, 750 by 600 twips, along its diagonal.
            const QRect area = sdTriangle::ClickArea(zoom);
            const double w = area.width();
            const double h = area.height();
            const double half = LineWidth(5, zoom) / 2.0;
            for (const int location : {kLowerLeft, kUpperRight}) {
                const NoteGrid& grid = pair->NoteGridNow(location);
                std::vector<int> lengths;
                double rowTop = -1;
                for (int k = 1; k <= expected.n; ++k) {
                    const QRectF ink = grid.ink[k];
                    // Every corner at least half the frame's width inside each edge.
                    for (const QPointF corner :
                         {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()}) {
                        // Positive below the diagonal, negative above it.
                        const double below = (w * corner.y() - h * corner.x()) / std::hypot(w, h);
                        if (location == kLowerLeft) {
                            EXPECT_GE(corner.x(), half) << k;
                            EXPECT_LE(corner.y(), h - half) << k;
                            EXPECT_GE(below, half) << k;
                        } else {
                            EXPECT_LE(corner.x(), w - half) << k;
                            EXPECT_GE(corner.y(), half) << k;
                            EXPECT_LE(below, -half) << k;
                        }
                    }
                    if (std::abs(grid.place[k].top() - rowTop) > 0.01) {
                        lengths.push_back(0);
                        rowTop = grid.place[k].top();
                    }
                    ++lengths.back();
                }
                EXPECT_EQ(lengths,
                          location == kLowerLeft ? expected.lowerLeft : expected.upperRight);
                ExpectPlacesApartInReadingOrder(grid, expected.n);
            }
        }
    }
}

TEST_F(NoteGridTest, NotesAreLegibleAtFactorOne) {
    // At the given size the notes of every square board are at least 7 pixels tall and those of
    // a 9x9 Tridoku at least 6, as tall as the classic notes' digits but no longer crowded; none
    // as large as the cell's own number.
    for (const Keypad& keypad : kKeypads) {
        const auto cell = SquareCell(keypad.n, 1.0);
        EXPECT_GE(cell->NoteGridNow().ink[1].height(), 7.0) << keypad.n;
        EXPECT_LT(cell->NoteGridNow().fontPixels, PointsToPixels(20.25)) << keypad.n;
    }
    for (const int n : {4, 9}) {
        const auto pair = Pair(n, 1.0);
        for (const int location : {kLowerLeft, kUpperRight}) {
            EXPECT_GE(pair->NoteGridNow(location).ink[1].height(), 6.0) << n;
            EXPECT_LT(pair->NoteGridNow(location).fontPixels, PointsToPixels(14.25)) << n;
        }
    }
}

// The pixels the notes change (drawn over `bare`, the same cell without notes) look the same with
// the frame on: the frame covers none of them.
void ExpectFrameClearOfNotes(const QImage& bare, const QImage& notes, const QImage& framed) {
    ASSERT_EQ(notes.size(), framed.size());
    ASSERT_EQ(notes.size(), bare.size());
    int ink = 0;
    int covered = 0;
    int frame = 0;
    for (int y = 0; y < notes.height(); ++y) {
        for (int x = 0; x < notes.width(); ++x) {
            if (framed.pixel(x, y) != notes.pixel(x, y)) ++frame;
            if (notes.pixel(x, y) == bare.pixel(x, y)) continue;
            ++ink;
            if (framed.pixel(x, y) != notes.pixel(x, y)) ++covered;
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_GT(frame, 0);
    EXPECT_EQ(covered, 0) << "of " << ink << " pixels of notes";
}

TEST_F(NoteGridTest, TheCursorFrameCoversNoNoteOnScreen) {
    for (const double zoom : {0.75, 1.0, 2.0}) {
        for (const int n : {9, 15}) {
            SCOPED_TRACE(testing::Message() << n << " notes at " << zoom);
            const auto cell = SquareCell(n, zoom);
            const QImage notes = cell->grab().toImage();
            cell->SetHighlightVisible(true);
            const QImage framed = cell->grab().toImage();
            cell->SetHighlightVisible(false);
            cell->SetNotes(Notes(n));
            cell->ShowNotes();
            ExpectFrameClearOfNotes(cell->grab().toImage(), notes, framed);
        }
        for (const int n : {4, 9}) {
            SCOPED_TRACE(testing::Message() << "Tridoku " << n << " at " << zoom);
            const auto pair = Pair(n, zoom);
            const QImage notes = pair->grab().toImage();
            pair->SetHighlightVisible(kLowerLeft, true);
            pair->SetHighlightVisible(kUpperRight, true);  // all five lines of the pair
            const QImage framed = pair->grab().toImage();
            pair->SetHighlightVisible(kLowerLeft, false);
            pair->SetHighlightVisible(kUpperRight, false);
            for (const int location : {kLowerLeft, kUpperRight}) {
                pair->SetNotes(location, Notes(n));
                pair->ShowNotes(location);
            }
            ExpectFrameClearOfNotes(pair->grab().toImage(), notes, framed);
        }
    }
}

TEST_F(NoteGridTest, SwitchedOffTheNotesAreTheClassicRowsOfFive) {
    for (const double zoom : {1.0, 1.5}) {
        const auto cell = SquareCell(15, zoom);
        cell->SetNotesInGrid(false);
        // Arial 8.25 pt, each symbol centred in a label 120 by 210 twips: 1-5, 6-A, B-F.
        QImage expected(cell->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::TextAntialiasing);
            QFont face(QStringLiteral("Arial"));
            face.setPixelSize(PointsToPixels(8.25, zoom));
            painter.setFont(face);
            painter.setPen(Qt::black);
            for (int k = 1; k <= 15; ++k) {
                painter.drawText(TwipsRect((k - 1) % 5 * 120, (k - 1) / 5 * 210, 120, 210, zoom),
                                 Qt::AlignCenter, SymbolText(k));
            }
        }
        EXPECT_EQ(cell->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32))
            << "at " << zoom;
    }
}

// Through the window: the switch of the Play tab, and the matching number among the notes.
class NoteGridWindowTest : public test::WindowTest {};

TEST_F(NoteGridWindowTest, TheSwitchReachesEveryCellAndTheMatchingNumberIsMarkedAmongTheNotes) {
    StartPuzzle(PuzzleType::Sudoku, 9, 4);
    EXPECT_TRUE(Cell(5, 5).NotesInGrid());
    // A given, and an empty cell with two notes, one of them the given's number.
    int givenRow = 0, givenColumn = 0, openRow = 0, openColumn = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            if (Solution(r, c).bIsStartingNumber && givenRow == 0) givenRow = r, givenColumn = c;
            if (!Solution(r, c).bIsStartingNumber) openRow = r, openColumn = c;
        }
    }
    const int number = Solution(givenRow, givenColumn).nNumber;
    const int other = number % 9 + 1;
    window->ceCell_HighlightCell(CellIndex(openRow, openColumn));
    Key(Qt::Key_Space);  // the pencil
    Type(static_cast<char>('0' + number));
    Type(static_cast<char>('0' + other));
    window->ceCell_HighlightCell(CellIndex(givenRow, givenColumn));

    sdCell& noted = Cell(openRow, openColumn);
    EXPECT_EQ(noted.MatchingNote(), number);
    const NoteGrid& grid = noted.NoteGridNow();
    const auto ringPixels = [&noted](const QRectF& place) {
        const QImage image = noted.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (place.contains(QPointF(x + 0.5, y + 0.5)) &&
                    image.pixelColor(x, y) == ToQColor(MatchingRingColor(CellColors{}))) {
                    ++count;
                }
            }
        }
        return count;
    };
    EXPECT_GT(ringPixels(grid.place[number]), 0);
    EXPECT_EQ(ringPixels(grid.place[other]), 0);

    // The cursor on an empty cell marks nothing; neither does matching turned off.
    window->ceCell_HighlightCell(CellIndex(openRow, openColumn));
    EXPECT_EQ(noted.MatchingNote(), 0);
    StoreSetting(settings::kSettings, settings::kMatchingNumbers.name, "0");
    window->ceCell_HighlightCell(CellIndex(givenRow, givenColumn));
    EXPECT_EQ(noted.MatchingNote(), 0);
    EXPECT_EQ(ringPixels(grid.place[number]), 0);

    // Switched off on the Play tab, every cell goes back to the classic rows.
    StoreSetting(settings::kSettings, settings::kNotesInGrid.name, "0");
    Key(Qt::Key_Right);
    for (const auto& [index, cell] : window->board.ceCell)
        EXPECT_FALSE(cell->NotesInGrid()) << index;
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves every candidate shown as notes on a 9x9 and
// a 15x15 Sudoku and a 9x9 Tridoku, each at the factor a 1366x768 screen gives it.
TEST_F(NoteGridWindowTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    // The 9x9 board with the cursor on a number, which its notes mark; the others with the cursor
    // frame around notes.
    const struct {
        PuzzleType type;
        int16_t code;
        const char* name;
        bool cursorOnNotes;
    } boards[] = {{PuzzleType::Sudoku, 9, "notes-grid-sudoku-9", false},
                  {PuzzleType::Sudoku, 15, "notes-grid-sudoku-15", true},
                  {PuzzleType::Tridoku, 9, "notes-grid-tridoku-9", true}};
    for (const auto& board : boards) {
        StartPuzzle(board.type, board.code, 7);
        window->FitWindowToArea(QRect(0, 0, 1366, 728));
        FillAllNotes(window->board, board.type, session.game.layout);
        ShowAllNotes(window->board, session.game.layout);
        window->ResetGridCursor();
        if (board.cursorOnNotes && board.type != PuzzleType::Tridoku) {
            for (int c = 1; c <= board.code; ++c) {
                if (!Solution(2, c).bIsStartingNumber) {
                    window->ceCell_HighlightCell(CellIndex(2, c));
                    break;
                }
            }
        }
        QTest::qWait(100);
        EXPECT_TRUE(
            window->grab().save(QString::fromLocal8Bit(folder) + "/" + board.name + ".png"));
    }
}

}  // namespace
}  // namespace tessaly
