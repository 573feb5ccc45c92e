// Main_frm: the main window "Tessaly". It holds the number buttons, the pen and pencil tools,
// the pause and "Solve" pictures, the clock, the board's background and cells, the status bar
// and the progress bar, and it owns the input state (current number, tool, cursor). Its members
// are short handlers; the board-wide work is done by the functions of game/board.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/generator/progress.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_accessibility.h"
#include "game/board/board_controls.h"
#include "game/board/board_geometry.h"
#include "game/board/control_array.h"
#include "game/board/move_history.h"
#include "game/board/step_on_board.h"
#include "game/core/game_session.h"
#include "game/board/play_window.h"
#include "game/core/screen_mode.h"
#include "game/core/settings_keys.h"
#include "game/core/zoom.h"
#include "game/storage/history_recorder.h"
#include "game/widgets/controls.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTimer;

namespace tessaly {

class ExplainStep_frm;
class GameWindows;
class KeptGameWriter;

// The number (1..15) that a number key held with Shift stands for, found by the key itself where
// the layout gives it another symbol; 0 for any other key or without Shift.
[[nodiscard]] int ShiftedNumberOfKey(const QKeyEvent& event);

class Main_frm : public QMainWindow {
    Q_OBJECT

public:
    // The windows are those of the program, through which "New Puzzle..." opens the new-game
    // window; a window without them (a test's) leaves that command without effect.
    explicit Main_frm(GameSession& session, GameWindows* windows = nullptr);
    ~Main_frm() override;

    // Window modes.
    void SetScreenMode(ScreenMode mode);
    void ShowCells(bool visible);
    void ShowProgress(bool visible);
    void SetProgressValue(int32_t value);
    void SetStatusText(const QString& text);
    // The hourglass pointer while busy.
    void SetBusyPointer(bool busy);
    // The generator's callbacks, ending in the setters above.
    [[nodiscard]] ProgressReporter Progress();

    // The board.
    void BuildBoard();
    void UnloadBoard();
    void ShadeBlocks();
    void ResetGridCursor();
    [[nodiscard]] int16_t MaxNumber() const;
    // Every cell loses the player's work, the clock restarts from 0 in the playing layout.
    void RestartPuzzle();
    // The play time (days; a negative or non-finite one reads as 0), shown on the clock at once;
    // the next tick comes a whole second later.
    void SetElapsedTime(double days);

    // Input state.
    [[nodiscard]] int16_t CurrentNumber() const { return m_nCurrentNumber; }
    void SetCurrentNumber(int16_t n);
    void ChoosePen();
    void ChoosePencil();
    // A command that opens another window pauses a running game first; the game stays paused
    // after that window closes.
    void RunWindowCommand(const std::function<void()>& openWindow);

    // The look changed from `before`: the Settings window applied another theme, or the desktop
    // turned dark or light under "Follow the desktop". The windows' palette, the board and this
    // window's own colours follow at once.
    void FollowLook(const CellColors& before);

    // The first showing of the window: "NoPuzzle", current number 1, shown, centred.
    void ShowForFirstTime();
    // This window as the game operations see it.
    [[nodiscard]] PlayWindow PlayView();

    // Zoom (main_frm_zoom.cpp): one factor multiplies every twip value of the client area's
    // controls and fonts; the factor follows the window's size, and the content stands centred.
    [[nodiscard]] double ZoomFactor() const { return zoom_; }
    // Sets the factor and sizes the window for it; a maximised window returns to normal first.
    void SetZoomFactor(double zoom);
    // Sizes the window for the board as each new board does: the factor the player chose last
    // when its window fits the available area, else the largest that fits; then centres the
    // window on the area. A maximised or minimised window keeps its size.
    void FitWindowToArea(const QRect& available);
    // The board's window at factor 1 and the bars' height.
    [[nodiscard]] ZoomFrame CurrentZoomFrame() const;
    // A place given in twips in the client area, at the factor, from the content's corner.
    [[nodiscard]] QRect ZoomRect(const TwipsBox& box) const;
    void mnuZoomIn_Click();
    void mnuZoomOut_Click();
    void mnuZoomReset_Click();
    // Toggles full screen.
    void mnuFullScreen_Click();

    // Handlers, named for the control and its event.
    void ceCell_HighlightCell(int Index);
    void ceCell_SolvedCell(int Index);
    void ceTriangle_HighlightCell(int Index, int iLocation);
    void ceTriangle_SolvedCell(int Index, int iLocation);
    void lblCurrentNum_MouseDown(int Index, Qt::MouseButton button);
    void lblCurrentNum_MouseMove(int Index, Qt::MouseButtons buttons);
    void imgPause_Click();
    void shpBackground_Click();
    void timClock_Timer();
    void Form_KeyDown(int key);
    void Form_KeyPress(QChar character);
    // Shift with a number key: the number becomes current and is noted on the cursor cell (typed
    // in, during manual entry), pen or pencil alike.
    void Form_ShiftedNumber(int number);
    void imgReadyToSolve_Click();
    void mnuNew_Click();
    void mnuHallOfFame_Click();
    void mnuStatistics_Click();
    void mnuSettings_Click();
    void mnuPrint_Click();
    void mnuPrintBook_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuExit_Click();
    void mnuRestart_Click();
    void mnuShowErrors_Click();
    void mnuShowCellNotes_Click();
    void mnuShowHint_Click();
    // Explain a Step (main_frm_explain.cpp): the first press explains the next step and marks it
    // on the board, the second carries it out.
    void mnuExplainStep_Click();
    void mnuSolveOneCell_Click();
    void mnuSolvePuzzle_Click();
    void mnuOnlineHelp_Click();
    void mnuCheckForUpdate_Click();
    void mnuHelpHelp_Click();
    void mnuAbout_Click();

    // The kept game (main_frm_kept_game.cpp). A puzzle in play is kept as it is played: every
    // change of the board, every help and every kKeepEverySeconds of play ask for a keep, which
    // is written within kKeepDelayMs; a burst of keys makes one write, after the keys.
    static constexpr int kKeepDelayMs = 500;
    static constexpr int kKeepEverySeconds = 10;
    // The board just put into play is the kept game itself, continued: it is kept (rewritten) at
    // once, and stays kept until it is solved or another board is kept in its place.
    void AdoptKeptGame();
    // The program is told to end (a termination signal): the game is kept at once, with no
    // question even when that fails, as the session's end does.
    void KeepGameWithoutAsking();

    // The update schedule, tested once when the program's main window first shows: a check that
    // is due runs in the background without a window, and only a different version found asks
    // the download question.
    void CheckForUpdates();
    void mnuUndo_Click();
    void mnuRedo_Click();
    // Puzzles as text (main_frm_paste.cpp): the givens, or the numbers the cells show, on the
    // clipboard as one line; the clipboard's text or file, or one dropped on the window, read
    // for the options window (a puzzle file dropped opens as the open command opens it).
    void mnuCopy_Click();
    void mnuCopyNumbers_Click();
    void mnuPaste_Click();
    // A puzzle read from a text goes to the options window for its type and layout.
    void OfferPastedPuzzle(const PuzzleDefinition& puzzle);
    // The clock pauses when the player leaves for another program (a comfort of its own).
    void Application_StateChanged(Qt::ApplicationState state);

    GameSession& session;
    BoardControls board;

    // The player's moves that undo and redo take back and make again.
    MoveHistory history;
    // The game history: a row for every puzzle put into play.
    HistoryRecorder gameHistory{this};

    bool m_Pen = true;
    int16_t nCurrentRow = 0;
    int16_t nCurrentColumn = 0;
    int32_t nCurrentLocation = 0;

    // Controls.
    QWidget* client = nullptr;  // the client area below the menu bar: controls sit here
    ControlArray<NumberButton> lblCurrentNum;  // 1..15
    ClickLabel* imagePen = nullptr;
    ClickLabel* lblPen = nullptr;
    DottedFrame* shapePen = nullptr;
    ClickLabel* imagePencil = nullptr;
    ClickLabel* lblPencil = nullptr;
    DottedFrame* shapePencil = nullptr;
    ClickLabel* imgPause = nullptr;
    DottedFrame* shapePause = nullptr;
    QLabel* lblTimeTaken = nullptr;
    QLabel* lblTime = nullptr;
    ClickLabel* imgReadyToSolve = nullptr;
    QLabel* lblReadyTosolve = nullptr;
    ClickLabel* shpBackground = nullptr;
    QTimer* timClock = nullptr;
    QStatusBar* sbStatus = nullptr;
    QLabel* sbStatusPanel1 = nullptr;
    QLabel* sbStatusPanel2 = nullptr;
    QProgressBar* pbProgress = nullptr;

    // Menus.
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintBook = nullptr;  // every mode but "Manual" and "Print"
    QAction* mnuCopy = nullptr;
    QAction* mnuCopyNumbers = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuPuzzle = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuRestart = nullptr;
    QAction* mnuShowErrors = nullptr;
    QAction* mnuShowCellNotes = nullptr;
    QAction* mnuShowHint = nullptr;
    QAction* mnuExplainStep = nullptr;
    QAction* mnuSolveOneCell = nullptr;
    QAction* mnuSolvePuzzle = nullptr;
    QAction* mnuHallOfFame = nullptr;
    QAction* mnuStatistics = nullptr;
    QAction* mnuSettings = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnlineHelp = nullptr;
    QAction* mnuCheckForUpdate = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuAbout = nullptr;
    ExplainStep_frm* frmExplain = nullptr;  // created at the first explanation
    QMenu* mnuView = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuZoomReset = nullptr;
    QAction* mnuFullScreen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A puzzle in play and not solved is kept for the next start. When that fails the player
    // chooses: save it elsewhere, close without keeping it, or go on playing.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void CreatePasteMenus();
    // What the clipboard or a drop handed over: one local file, else the text. False when it
    // held neither.
    bool TakeHandedOver(const QList<QUrl>& urls, const std::optional<QString>& text);
    void PlaceProgressBar();
    void PlaceNumberButton(int n, bool raised);
    // The client area, the number buttons and the board's background in the look in force.
    void PaintLook();
    void ApplyMode(ScreenMode mode);
    // Pen (bPen) or pencil entry of the current number on the cursor cell, kept as a move.
    void EnterOnCurrentCell(bool bPen);
    void EnterOnCursorCell(bool bPen);

    // The kept game (main_frm_kept_game.cpp): its timer and the session's end.
    void CreateKeeping();
    void KeepGameSoon();
    void timKeepGame_Timer();
    // Keeps the game in play, if any: in the background (a text equal to the one last kept for
    // this board is not written again), or at once, returning the failure's message (empty on
    // success or when there was nothing to keep).
    void KeepGameInBackground();
    QString KeepGameNow();
    // The kept file no longer holds this board's game: another board is being built.
    void ForgetKeptGame();
    // This board's game is solved: the kept game goes when it is this one.
    void RemoveKeptGame();
    // The program ends, the game in play kept or not: a kept game that another board replaced,
    // with nothing kept in its place, goes, and the history learns whether a game stays kept.
    void EndKeeping();
    enum class KeepFailedChoice { SaveElsewhere, CloseWithoutKeeping, Cancel };
    [[nodiscard]] KeepFailedChoice AskWhenKeepFails(const QString& failure);

    // The comforts (main_frm_comforts.cpp). Undo and Redo head the Puzzle menu.
    void CreateComfortMenus();
    // Runs an edit of the player; while the clock runs, what it changed is kept as one move.
    void RecordMove(const std::function<void()>& edit);
    // Notes that the number just placed with the pen rules out leave the cells around it.
    void TidyNotesAfterPen();
    // Repeated and matching numbers, the first status panel and the Undo and Redo items follow
    // the board, the cursor and the mode.
    void RefreshComforts();
    void ComfortsAfterMode(ScreenMode mode);
    void PauseWhenAway();
    void ConnectRightClickMoves(sdTriangle* pair);
    // A move under way: the board's marks and the history's generation when it began.
    struct MoveStart {
        BoardMarks before;
        unsigned generation = 0;
        MarkPlace cursor;
    };
    void MoveCursorTo(const MarkPlace& place);
    [[nodiscard]] std::optional<MoveStart> BeginMove() const;
    void EndMove(const std::optional<MoveStart>& start);
    void SetCursorFrame(bool visible);
    // The explanation on show (main_frm_explain.cpp). It closes, and its marks go, when the
    // player closes it, when the board changes in any way, and with every change of mode.
    void ApplyShownStep();
    void CloseExplanation();
    void CloseExplanationIfBoardChanged();
    // Assistive technology (main_frm_access.cpp): the roles and names of the controls; the tool,
    // the pause and the mode; the cells whose content changed and the cursor's moves.
    void NameControlsForAssistiveTechnology();
    [[nodiscard]] QString ModeDescription() const;
    void AnnounceControls();
    void AnnounceBoard();
    // The penalty seconds of a help command, when penalties are on.
    void AddPenalty(const settings::Key& key);
    // What follows every help command: its penalty, and the comforts' marks brought up to date.
    void AfterHelp(const settings::Key& penaltyKey);
    // The end of a puzzle the player finished: the mode "Solved", the message, the hall of fame.
    // It runs once per puzzle: a board that is already solved (by the player or by Solve Puzzle)
    // is not finished again.
    void Completion();
    // A puzzle accepted with several solutions ends when the board is full without a clash.
    void CompleteIfSolvedOtherwise();
    [[nodiscard]] bool AskYesNo(const QString& question);
    [[nodiscard]] bool IsPaused() const;

    // Zoom (main_frm_zoom.cpp).
    using PicturePainter = QPixmap (*)(int size);
    struct ZoomedControl {
        QPointer<QWidget> widget;
        std::optional<TwipsBox> box;       // its place, when the zoom places it
        int basePixelSize = 0;             // its font's pixel size at factor 1; 0 keeps the font
        PicturePainter picture = nullptr;  // its picture, painted again at each size
    };
    void CreateViewMenu();
    // Records a control's place (and its font and picture as they are now) and places it.
    template <typename Control>
    Control* Place(Control* control, const TwipsBox& box, PicturePainter picture = nullptr) {
        RecordZoomed(control, box, picture);
        return control;
    }
    void RecordZoomed(QWidget* control, std::optional<TwipsBox> box, PicturePainter picture);
    // Places every control, font, picture and cell at the present factor.
    void ApplyZoom();
    // The board just built: its window at the chosen factor, or the factor from the window's
    // size when the window is maximised.
    void FitWindowToBoard();
    void FollowWindowSize();
    void ZoomTo(double zoom, bool storeWanted);
    void FlushZoomChoice();
    void ResizeForZoom();
    [[nodiscard]] QRect AvailableArea() const;
    [[nodiscard]] QSize FrameExtra() const;
    [[nodiscard]] bool FrameKnown() const;
    // Sizes and places the window again for a new board once its frame is known.
    void FitOnceFramed();

    double zoom_ = 1.0;
    QPoint zoomOrigin_;
    PuzzleType zoomType_ = PuzzleType::Sudoku;
    std::optional<GridLayout> zoomLayout_;  // the built board's; a 9x9 Sudoku's before any
    QSize requestedSize_;                   // the size the window asked for, not the player
    std::vector<ZoomedControl> zoomed_;
    QTimer* zoomStoreTimer_ = nullptr;
    // Runs while the window, sized and placed before the window manager framed it, waits to
    // learn its frame.
    QTimer* frameWait_ = nullptr;
    int frameWaitTicks_ = 0;
    bool maximisedBeforeFullScreen_ = false;

    QTimer* timKeepGame = nullptr;
    std::unique_ptr<KeptGameWriter> keptWriter_;
    // What was last kept of this board's game, once it has been kept (boardIsKept_).
    std::string keptText_;
    bool boardIsKept_ = false;
    // The kept file holds the game of a board that another has since replaced.
    bool keptGameReplaced_ = false;

    GameWindows* windows_ = nullptr;
    int16_t m_nCurrentNumber = 0;
    int busyDepth_ = 0;
    std::optional<MoveStart> rightClickMove_;
    BoardExplainer explainer_;
    std::optional<LogicalStep> shownStep_;
    BoardMarks shownStepBoard_;  // the board the step on show was found on
    BoardAnnouncer boardAnnouncer_;
};

}  // namespace tessaly
