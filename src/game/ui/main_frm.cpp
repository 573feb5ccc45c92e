// The main window's controls and menus, placed as designed; the window's own events.
#include "game/ui/main_frm.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "game/auxiliary/open_document.h"
#include "game/auxiliary/update_check.h"
#include "game/auxiliary/update_schedule.h"
#include "game/board/board_geometry.h"
#include "game/board/board_operations.h"
#include "game/board/cell_colors.h"
#include "game/board/cell_text.h"
#include "game/core/application_look.h"
#include "game/core/color_settings.h"
#include "game/core/play_clock.h"
#include "game/core/twips.h"
#include "game/core/web_addresses.h"
#include "game/resources/pictures.h"
#include "game/storage/kept_game_writer.h"
#include "game/storage/open_save_commands.h"
#include "game/ui/about_frm.h"
#include "game/ui/game_windows.h"
#include "game/ui/hall_of_fame_frm.h"
#include "game/ui/help_frm.h"
#include "game/ui/printing.h"
#include "game/ui/puzzle_book_frm.h"
#include "game/ui/settings_frm.h"
#include "game/ui/statistics_frm.h"
#include "game/ui/update_frm.h"
#include "game/widgets/accessible_controls.h"

namespace tessaly {

namespace {

// The size is given in pixels from PointsToPixels, not in points.
QFont ArialFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

ClickLabel* MakePicture(QWidget* parent, const QPixmap& picture) {
    auto* label = new ClickLabel(parent);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Label is QLabel, or ClickLabel where the caption must react to clicks.
template <typename Label>
Label* MakeLabel(QWidget* parent, const QString& caption, const QFont& font) {
    auto* label = new Label(parent);
    label->setText(caption);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// session is bound before CreateControls, whose PaintLook reads session.colors.
Main_frm::Main_frm(GameSession& gameSession, GameWindows* windows)
    : session(gameSession), windows_(windows) {
    setWindowTitle(tr("Tessaly"));
    setFont(ArialFont(9.75));
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();
    CreateKeeping();
    CreateMenus();
    CreateViewMenu();
    // Until a board sizes the window around itself, it has the size of a 9x9 Sudoku.
    const TwipsSize size = WindowSize(PuzzleType::Sudoku, *LayoutFromCode(9));
    requestedSize_ = QSize(Twips(size.width), Twips(size.height));
    resize(requestedSize_);
}

// The loop ends only because each SetBusyPointer(false) lowers busyDepth_. It undoes every busy
// pointer still set, however deeply nested.
Main_frm::~Main_frm() {
    FlushZoomChoice();
    while (busyDepth_ > 0)
        SetBusyPointer(false);
}

void Main_frm::CreateControls() {
    // The filter on client repositions the progress bar on every resize.
    client = new QWidget(this);
    client->setAutoFillBackground(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    const QFont buttonFont = ArialFont(14.25, true);
    // One button per number from 1 to kMaxNumber. Each is registered in lblCurrentNum under its
    // number before PlaceNumberButton looks it up there, which otherwise would return early.
    for (int n = 1; n <= kMaxNumber; ++n) {
        auto* button = new NumberButton(n, client);
        button->setText(SymbolText(n));
        button->setFont(buttonFont);
        button->setAlignment(Qt::AlignCenter);
        button->setAutoFillBackground(true);
        lblCurrentNum.Load(n, button);
        RecordZoomed(button, std::nullopt, nullptr);
        PlaceNumberButton(n, false);
        connect(button, &NumberButton::MouseDown, this, &Main_frm::lblCurrentNum_MouseDown,
                Qt::DirectConnection);
        // While a button is held, moves keep coming to the button that was pressed. So the button
        // under the pointer is looked up on client, and a drag across the row reaches each button
        // it passes; over anything else nothing happens.
        connect(
            button, &NumberButton::MouseMove, this,
            [this](Qt::MouseButtons buttons, QPoint position) {
                // The number button under the pointer, if any.
                auto* under = qobject_cast<NumberButton*>(client->childAt(position));
                if (under != nullptr) lblCurrentNum_MouseMove(under->Number(), buttons);
            },
            Qt::DirectConnection);
    }

    // Each dotted frame is 690 twips square around its 600-twip picture, 45 twips on each side:
    // the pen frame starts at 60, 435 and its picture at 105, 480.
    const int pictureSize = Twips(600);
    shapePen = new DottedFrame(client);
    Place(shapePen, {60, 435, 690, 690});
    imagePen =
        Place(MakePicture(client, PenPicture(pictureSize)), {105, 480, 600, 600}, &PenPicture);
    lblPen = Place(MakeLabel<ClickLabel>(client, tr("Pen"), font()), {30, 1140, 750, 240});
    lblPen->setCursor(Qt::PointingHandCursor);
    shapePencil = new DottedFrame(client);
    Place(shapePencil, {735, 435, 690, 690});
    imagePencil = Place(MakePicture(client, PencilPicture(pictureSize)), {780, 480, 600, 600},
                        &PencilPicture);
    lblPencil = Place(MakeLabel<ClickLabel>(client, tr("Pencil"), font()), {705, 1140, 750, 240});
    lblPencil->setCursor(Qt::PointingHandCursor);
    // The picture and its caption both choose the same tool.
    connect(imagePen, &ClickLabel::Click, this, &Main_frm::ChoosePen, Qt::DirectConnection);
    connect(lblPen, &ClickLabel::Click, this, &Main_frm::ChoosePen, Qt::DirectConnection);
    connect(imagePencil, &ClickLabel::Click, this, &Main_frm::ChoosePencil, Qt::DirectConnection);
    connect(lblPencil, &ClickLabel::Click, this, &Main_frm::ChoosePencil, Qt::DirectConnection);

    shapePause = new DottedFrame(client);
    Place(shapePause, {375, 1545, 690, 690});
    imgPause =
        Place(MakePicture(client, PausePicture(pictureSize)), {420, 1590, 600, 600}, &PausePicture);
    connect(imgPause, &ClickLabel::Click, this, &Main_frm::imgPause_Click, Qt::DirectConnection);

    const QFont timeFont = ArialFont(9.75, true);
    lblTimeTaken =
        Place(MakeLabel<QLabel>(client, tr("Time Taken"), timeFont), {0, 2310, 1440, 270});
    lblTime = Place(MakeLabel<QLabel>(client, QStringLiteral("00:00:00"), timeFont),
                    {0, 2580, 1440, 270});

    // The Solve picture takes the pause picture's exact rectangle, and its caption sits at 2220,
    // over the time area. Only one of the two groups should show at a time.
    imgReadyToSolve =
        Place(MakePicture(client, SolvePicture(pictureSize)), {420, 1590, 600, 600}, &SolvePicture);
    lblReadyTosolve =
        Place(MakeLabel<QLabel>(client, tr("Solve"), ArialFont(9.75, true)), {0, 2220, 1440, 270});
    connect(imgReadyToSolve, &ClickLabel::Click, this, &Main_frm::imgReadyToSolve_Click,
            Qt::DirectConnection);

    // The board's background stays hidden until a board exists. PaintLook gives it the board
    // colour with white writing.
    shpBackground = new ClickLabel(client);
    shpBackground->setAutoFillBackground(true);
    QFont narrow(QStringLiteral("Arial Narrow"));
    narrow.setPixelSize(PointsToPixels(12));
    shpBackground->setFont(narrow);
    RecordZoomed(shpBackground, std::nullopt, nullptr);
    shpBackground->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    shpBackground->setWordWrap(true);
    shpBackground->hide();
    connect(shpBackground, &ClickLabel::Click, this, &Main_frm::shpBackground_Click,
            Qt::DirectConnection);

    // Ticks every second from construction on. mnuExit_Click stops it while its question is open.
    timClock = new QTimer(this);
    timClock->setInterval(1000);
    connect(timClock, &QTimer::timeout, this, &Main_frm::timClock_Timer, Qt::DirectConnection);
    timClock->start();

    sbStatus = statusBar();
    sbStatus->setSizeGripEnabled(false);
    sbStatusPanel1 = new QLabel(sbStatus);
    // The first panel keeps at least 1440 twips; the second takes the rest of the bar's width.
    sbStatusPanel1->setMinimumWidth(Twips(1440));
    sbStatusPanel2 = new QLabel(sbStatus);
    sbStatus->addWidget(sbStatusPanel1);
    sbStatus->addWidget(sbStatusPanel2, 1);

    // Hidden until used, with a range of 0 to 100. It is a child of client, which PlaceProgressBar
    // sizes to.
    pbProgress = new QProgressBar(client);
    pbProgress->setRange(0, 100);
    pbProgress->setTextVisible(false);
    pbProgress->hide();

    // Called last, because PaintLook touches client, every number button and shpBackground.
    PaintLook();
    NameControlsForAssistiveTechnology();
}

// The palettes are rebuilt, not changed in place, so the light look ignores the desktop's colours.
void Main_frm::PaintLook() {
    // The light look is white paper with black writing whatever the desktop's palette; the dark
    // one is the application palette's own dark window.
    const QPalette application = QApplication::palette();
    const bool dark = session.colors.bDark;
    QPalette paper;
    paper.setColor(QPalette::Window, dark ? application.color(QPalette::Window) : Qt::white);
    paper.setColor(QPalette::WindowText,
                   dark ? application.color(QPalette::WindowText) : Qt::black);
    client->setPalette(paper);
    // Each button copies client's palette in PlaceNumberButton, so re-placing them carries the new
    // look. The current number stays raised.
    for (const auto& [n, button] : lblCurrentNum)
        PlaceNumberButton(n, n == m_nCurrentNumber);
    QPalette board;
    board.setColor(QPalette::Window, ToQColor(BoardBackground(session.colors)));
    board.setColor(QPalette::WindowText, Qt::white);
    shpBackground->setPalette(board);
}

// The application look is applied first, so PaintLook reads the new palette in the dark look. The
// board's colours are converted only when darkness changed.
void Main_frm::FollowLook(const CellColors& before) {
    ApplyApplicationLook(session.colors.bDark);
    if (before.bDark != session.colors.bDark) FollowBoardColors(board, before);
    PaintLook();
}

void Main_frm::CreateMenus() {
    const auto item = [](QMenu* menu, const QString& caption, QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        return action;
    };
    mnuFile = menuBar()->addMenu(tr("&File"));
    // setShortcuts replaces the single F8 shortcut with two: F8 and Ctrl+N.
    mnuNew = item(mnuFile, tr("&New Puzzle..."), Qt::Key_F8);
    mnuNew->setShortcuts({QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_N)});
    mnuOpen = item(mnuFile, tr("&Open a saved game..."));
    mnuSave = item(mnuFile, tr("&Save this game..."));
    CreatePasteMenus();
    mnuFile->addSeparator();
    mnuPrint = item(mnuFile, tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintBook = item(mnuFile, tr("Print &Puzzle Book..."));
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, tr("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuPuzzle = menuBar()->addMenu(tr("&Puzzle"));
    mnuRestart = item(mnuPuzzle, tr("&Restart"), Qt::Key_F2);
    mnuShowErrors = item(mnuPuzzle, tr("Show &Errors"));
    mnuShowCellNotes = item(mnuPuzzle, tr("Show All &Notes"));
    mnuShowCellNotes->setVisible(false);  // nothing shows this item
    mnuShowHint = item(mnuPuzzle, tr("Show &Hint"), Qt::Key_F3);
    mnuExplainStep = item(mnuPuzzle, tr("E&xplain a Step"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuSolveOneCell = item(mnuPuzzle, tr("Sol&ve Selected Cell"), Qt::Key_F4);
    mnuSolvePuzzle = item(mnuPuzzle, tr("&Solve Puzzle"));
    mnuPuzzle->addSeparator();
    mnuHallOfFame = item(mnuPuzzle, tr("High &Scores"));
    mnuStatistics = item(mnuPuzzle, tr("S&tatistics..."));
    mnuSettings = item(mnuPuzzle, tr("Settin&gs"));

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuOnlineHelp = item(mnuHelp, tr("Tessaly &Online"));
    mnuCheckForUpdate = item(mnuHelp, tr("&Check for Update"));
    mnuHelpHelp = item(mnuHelp, tr("&Help"), Qt::Key_F1);
    mnuAbout = item(mnuHelp, tr("&About"));

    // Connects a menu action's trigger directly to a member handler.
    const auto on = [this](QAction* action, void (Main_frm::*handler)()) {
        connect(action, &QAction::triggered, this, handler, Qt::DirectConnection);
    };
    on(mnuNew, &Main_frm::mnuNew_Click);
    on(mnuHallOfFame, &Main_frm::mnuHallOfFame_Click);
    on(mnuStatistics, &Main_frm::mnuStatistics_Click);
    on(mnuSettings, &Main_frm::mnuSettings_Click);
    on(mnuPrint, &Main_frm::mnuPrint_Click);
    on(mnuPrintBook, &Main_frm::mnuPrintBook_Click);
    on(mnuOpen, &Main_frm::mnuOpen_Click);
    on(mnuSave, &Main_frm::mnuSave_Click);
    on(mnuExit, &Main_frm::mnuExit_Click);
    on(mnuRestart, &Main_frm::mnuRestart_Click);
    on(mnuShowErrors, &Main_frm::mnuShowErrors_Click);
    on(mnuShowCellNotes, &Main_frm::mnuShowCellNotes_Click);
    on(mnuShowHint, &Main_frm::mnuShowHint_Click);
    on(mnuExplainStep, &Main_frm::mnuExplainStep_Click);
    on(mnuSolveOneCell, &Main_frm::mnuSolveOneCell_Click);
    on(mnuSolvePuzzle, &Main_frm::mnuSolvePuzzle_Click);
    on(mnuOnlineHelp, &Main_frm::mnuOnlineHelp_Click);
    on(mnuCheckForUpdate, &Main_frm::mnuCheckForUpdate_Click);
    on(mnuHelpHelp, &Main_frm::mnuHelpHelp_Click);
    on(mnuAbout, &Main_frm::mnuAbout_Click);

    CreateComfortMenus();
}

// Numbers sit in 315-twip columns from 1455: number 3 starts at 1455 + 630 = 2085. A raised button
// is 10 twips higher, at 80 instead of 90. An unregistered number is ignored.
void Main_frm::PlaceNumberButton(int n, bool raised) {
    NumberButton* button = lblCurrentNum(n);
    if (button == nullptr) return;
    button->setGeometry(ZoomRect({1455 + 315 * (n - 1), raised ? 80 : 90, 315, 345}));
    // The raised button is yellow with black writing in either look; the others are the paper.
    QPalette palette = client->palette();
    if (raised) {
        palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    button->setPalette(palette);
    SetAccessibleChecked(*button, raised);
    button->setFrameStyle(raised ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    button->setLineWidth(LineWidth(1, zoom_));
}

// With zoom at 1, the bar is 240 twips high with its bottom 30 twips above the client's bottom,
// and it is inset 90 twips at both sides.
void Main_frm::PlaceProgressBar() {
    // Just above the status bar, across the client area.
    const int margin = Twips(90, zoom_);
    const int height = Twips(240, zoom_);
    pbProgress->setGeometry(margin, client->height() - height - Twips(30, zoom_),
                            client->width() - 2 * margin, height);
}

bool Main_frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) PlaceProgressBar();
    return QMainWindow::eventFilter(watched, event);
}

// Enter counts only while the Solve picture shows; otherwise it goes the normal way.
void Main_frm::keyPressEvent(QKeyEvent* event) {
    // Return puts a typed-in puzzle into play as the "Solve" picture does: the keyboard alone
    // reaches every command.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !imgReadyToSolve->isHidden()) {
        imgReadyToSolve_Click();
        return;
    }
    // Form_KeyDown sees every other key first. A shifted number then goes to Form_ShiftedNumber,
    // and only the rest reach Form_KeyPress.
    Form_KeyDown(event->key());
    if (const int note = ShiftedNumberOfKey(*event); note != 0) {
        Form_ShiftedNumber(note);
        return;
    }
    // Keys without text, such as arrows, end after Form_KeyDown.
    if (!event->text().isEmpty()) Form_KeyPress(event->text().front());
}

void Main_frm::ShowForFirstTime() {
    SetScreenMode(ScreenMode::NoPuzzle);
    SetCurrentNumber(1);
    // The window is shown before it is moved, so that frameGeometry includes the frame when it is
    // centred on its screen.
    show();
    const QRect screenArea = screen()->geometry();
    move(screenArea.left() + (screenArea.width() - frameGeometry().width()) / 2,
         screenArea.top() + (screenArea.height() - frameGeometry().height()) / 2);
}

bool Main_frm::AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, tr("Tessaly"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter answers Yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void Main_frm::mnuNew_Click() {
    // The game goes on meanwhile: choosing a new puzzle does not pause the clock.
    if (windows_ == nullptr) return;
    // The window's own play area is hidden once the new-game window shows. A missing windows_
    // leaves the command doing nothing.
    CloseExplanation();  // the explanation window would stay behind alone
    windows_->ShowNewGame();
    hide();
}

void Main_frm::mnuHallOfFame_Click() {
    RunWindowCommand([this] { ShowHallOfFame(this, session.game); });
}

void Main_frm::mnuStatistics_Click() {
    RunWindowCommand([this] { ShowStatistics(this, session.game, ZoomFactor()); });
}

void Main_frm::mnuOnlineHelp_Click() {
    RunWindowCommand(
        [] { OpenDocument(QStringLiteral("open"), QString::fromLatin1(kContactPageAddress)); });
}

void Main_frm::mnuCheckForUpdate_Click() {
    RunWindowCommand([this] { CheckForUpdate(this); });
}

void Main_frm::mnuHelpHelp_Click() {
    RunWindowCommand([this] { ShowHelp(this); });
}

void Main_frm::mnuAbout_Click() {
    RunWindowCommand([this] { ShowAbout(this); });
}

void Main_frm::CheckForUpdates() {
    // Runs only on a due date. A newer version found by the quiet check is offered through
    // RunWindowCommand.
    if (!UpdateCheckDue(QDate::currentDate())) return;
    StartQuietUpdateCheck(this, [this](const QString& versionText) {
        RunWindowCommand([this, versionText] { OfferDownload(this, versionText); });
    });
}

void Main_frm::mnuSettings_Click() {
    RunWindowCommand([this] {
        // The colours are copied before the settings change them, so FollowLook can tell whether
        // darkness changed.
        const CellColors before = session.colors;
        ShowSettings(this, session.colors);
        FollowLook(before);
    });
    // The switches of the Play tab show on the board at once.
    RefreshComforts();
}

void Main_frm::mnuPrint_Click() {
    // Printing runs directly, without RunWindowCommand.
    PrintBoard(*this);
}

void Main_frm::mnuPrintBook_Click() {
    RunWindowCommand([this] { ShowPuzzleBook(this); });
}

void Main_frm::mnuOpen_Click() {
    RunWindowCommand([this] {
        // The view's callbacks capture this, and the view lives only for the OpenSavedGame call.
        PlayWindow view = PlayView();
        OpenSavedGame(view, session);
    });
}

void Main_frm::mnuSave_Click() {
    RunWindowCommand([this] { SaveThisGame(this, board, session); });
}

PlayWindow Main_frm::PlayView() {
    PlayWindow view;
    view.owner = this;
    view.board = &board;
    view.BuildBoard = [this] { BuildBoard(); };
    view.SetScreenMode = [this](ScreenMode mode) { SetScreenMode(mode); };
    view.SetCurrentNumber = [this](int16_t n) { SetCurrentNumber(n); };
    view.ResetGridCursor = [this] { ResetGridCursor(); };
    // The new time shows at once and the next tick comes a whole second later.
    view.ShowElapsedTime = [this] { SetElapsedTime(session.play.dElapsedTime); };
    view.PuzzleInPlay = [this](GameSource source) { gameHistory.PuzzleInPlay(session, source); };
    view.OfferPuzzle = [this](const PuzzleDefinition& puzzle) { OfferPastedPuzzle(puzzle); };
    return view;
}

void Main_frm::mnuExit_Click() {
    // The clock waits while the question is open; after No play goes on from the same time.
    timClock->stop();
    const bool exiting = AskYesNo(tr("Are you sure you want to exit?"));
    timClock->start();
    if (exiting) close();
}

}  // namespace tessaly
