// Keyboard and mouse input of the main window: the current number and its raised button, the
// pen and the pencil, the cursor keys, Delete, Space, P, the number keys and, with Shift, the
// number keys that note whatever the tool.
#include "game/ui/main_frm.h"

#include <QKeyEvent>

#include "game/board/shading.h"

namespace tessaly {

void Main_frm::SetCurrentNumber(int16_t n) {
    if (m_nCurrentNumber != 0) PlaceNumberButton(m_nCurrentNumber, false);
    m_nCurrentNumber = n;
    PlaceNumberButton(n, true);
    for (const auto& [index, cell] : board.ceCell)
        cell->SetCurrentNumber(n);
    for (const auto& [index, pair] : board.ceTriangle) {
        pair->SetCurrentNumber(kLowerLeft, n);
        pair->SetCurrentNumber(kUpperRight, n);
    }
}

void Main_frm::ChoosePen() {
    m_Pen = true;
    shapePencil->hide();
    shapePen->show();
    AnnounceControls();
}

void Main_frm::ChoosePencil() {
    m_Pen = false;
    shapePencil->show();
    shapePen->hide();
    AnnounceControls();
}

void Main_frm::EnterOnCurrentCell(bool bPen) {
    RecordMove([this, bPen] {
        EnterOnCursorCell(bPen);
        if (bPen) TidyNotesAfterPen();
    });
}

void Main_frm::EnterOnCursorCell(bool bPen) {
    const int index = CellIndex(nCurrentRow, nCurrentColumn);
    if (session.game.puzzle.nPuzzleType == PuzzleType::Tridoku) {
        sdTriangle* pair = board.ceTriangle(index);
        if (pair == nullptr) return;
        if (bPen) {
            pair->EnterNumber(nCurrentLocation);
        } else {
            pair->EnterNote(nCurrentLocation);
        }
        return;
    }
    sdCell* cell = board.ceCell(index);
    if (cell == nullptr) return;
    if (bPen) {
        cell->EnterNumber();
    } else {
        cell->EnterNote();
    }
}

void Main_frm::Form_KeyDown(int key) {
    SetCursorFrame(false);
    const int n = session.game.layout.nMaxNumber;
    const bool tridoku = session.game.puzzle.nPuzzleType == PuzzleType::Tridoku;
    switch (key) {
        case Qt::Key_Left:
            if (nCurrentColumn > 1) --nCurrentColumn;
            break;
        case Qt::Key_Right:
            if (nCurrentColumn < n) ++nCurrentColumn;
            break;
        case Qt::Key_Up:
            if (!tridoku) {
                if (nCurrentRow > 1) --nCurrentRow;
            } else if (nCurrentLocation == kLowerLeft) {
                nCurrentLocation = kUpperRight;
            } else if (nCurrentRow > 1) {
                --nCurrentRow;
                nCurrentLocation = kLowerLeft;
            }
            break;
        case Qt::Key_Down:
            if (!tridoku) {
                if (nCurrentRow < n) ++nCurrentRow;
            } else if (nCurrentLocation == kUpperRight) {
                nCurrentLocation = kLowerLeft;
            } else if (nCurrentRow < n) {
                ++nCurrentRow;
                nCurrentLocation = kUpperRight;
            }
            break;
        case Qt::Key_Backspace:  // clears a cell as Delete does
        case Qt::Key_Delete:
            if (session.play.bClockRunning || session.game.puzzle.bManualPuzzle) {
                RecordMove([&] {
                    const int index = CellIndex(nCurrentRow, nCurrentColumn);
                    if (tridoku) {
                        if (sdTriangle* pair = board.ceTriangle(index)) {
                            pair->DeletePressed(nCurrentLocation);
                        }
                    } else if (sdCell* cell = board.ceCell(index)) {
                        cell->DeletePressed();
                    }
                });
            }
            break;
        case Qt::Key_Escape:
            CloseExplanation();
            break;
        default:
            break;
    }
    SetCursorFrame(true);
    ShadeBlocks();
}

namespace {

// The number a key stands for: "1".."9", "A".."F" and "a".."f"; 0 for any other character.
int NumberOfKey(QChar character) {
    const char16_t c = character.unicode();
    if (c >= u'1' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return 0;
}

// The keyboard's own codes (X and Wayland key codes) of the keys 1 to 9 of the top row, whatever
// symbols the layout puts on them.
constexpr quint32 kTopRowKeyOne = 10;
constexpr quint32 kTopRowKeyNine = 18;

}  // namespace

int ShiftedNumberOfKey(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ShiftModifier)) return 0;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
    if (key >= Qt::Key_A && key <= Qt::Key_F) return key - Qt::Key_A + 10;
    // Most layouts give a shifted digit key its other symbol ("!" on 1, "@" or a quote on 2):
    // the key itself still says which digit it is.
    const quint32 code = event.nativeScanCode();
    if (code >= kTopRowKeyOne && code <= kTopRowKeyNine) {
        return static_cast<int>(code - kTopRowKeyOne) + 1;
    }
    return 0;
}

void Main_frm::Form_KeyPress(QChar character) {
    if (character == u' ') {
        // The tools switch only while the pencil is on offer: never during manual entry, and not
        // before a board exists, when a chosen-tool frame would stand alone.
        if (!session.game.puzzle.bManualPuzzle && !imagePencil->isHidden()) {
            if (m_Pen) {
                ChoosePencil();
            } else {
                ChoosePen();
            }
        }
        return;
    }
    if (character == u'P' || character == u'p') {
        if (!imgPause->isHidden()) {
            SetScreenMode(session.play.bClockRunning ? ScreenMode::Pause : ScreenMode::Unpause);
        }
        return;
    }
    const int number = NumberOfKey(character);
    if (number == 0) return;
    if (number > session.game.layout.nBlockCount) return;
    SetCurrentNumber(static_cast<int16_t>(number));
    EnterOnCurrentCell(m_Pen);
}

void Main_frm::Form_ShiftedNumber(int number) {
    if (number > session.game.layout.nBlockCount) return;
    SetCurrentNumber(static_cast<int16_t>(number));
    EnterOnCurrentCell(/*bPen=*/false);
}

void Main_frm::lblCurrentNum_MouseDown(int Index, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    SetCurrentNumber(static_cast<int16_t>(Index));
    EnterOnCurrentCell(m_Pen);
}

void Main_frm::lblCurrentNum_MouseMove(int Index, Qt::MouseButtons buttons) {
    if (!(buttons & Qt::LeftButton)) return;
    if (Index != m_nCurrentNumber) SetCurrentNumber(static_cast<int16_t>(Index));
}

void Main_frm::RunWindowCommand(const std::function<void()>& openWindow) {
    if (session.play.bClockRunning) SetScreenMode(ScreenMode::Pause);
    openWindow();
}

}  // namespace tessaly
