// The puzzle book window: its choices, and the book made, drawn and written off its thread.
#include "game/ui/puzzle_book_frm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include "book/book_layout.h"
#include "book/book_paper.h"
#include "book/book_text.h"
#include "engine/core/difficulty.h"
#include "game/core/message_boxes.h"
#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"
#include "game/ui/new_puzzle.h"
#include "game/widgets/combo_items.h"

namespace tessaly {

namespace {

// Upper bound of the number-of-puzzles spin box; a book never asks the generator for more puzzles
// than this.
constexpr int kMaxPuzzles = 500;
constexpr int kDefaultPuzzles = 20;
// Looked up by its data in the per-page list, so it has to be one of kPuzzlesPerPageChoices;
// otherwise findData gives -1 and the list opens with nothing selected.
constexpr int kDefaultPerPage = 4;

// The current item's data read as a code; with no item selected the data is an invalid QVariant
// and this gives 0.
int16_t SelectedData(const QComboBox& list) {
    return static_cast<int16_t>(list.currentData().toInt());
}

}  // namespace

// A job under way: its thread, what it reports back, and the printer it prints on.
struct PuzzleBook_frm::RunningJob {
    // The choices copied at the start; for "Print..." its printer pointer is the one owned below,
    // which stays at the same address when the unique_ptr is moved in.
    BookJob job;
    std::unique_ptr<QPrinter> printer;
    // Shared with the job's thread: set here by Cancel, Escape or closing, read by RunBookJob
    // between its steps.
    std::atomic<bool> cancelled = false;
    // Written by the job's thread and read only by Finish, after the thread has been waited for.
    BookJobResult result;
    // Made by QThread::create in Start and deleted by Finish or StopJob, whichever takes the job
    // first.
    QThread* thread = nullptr;
};

PuzzleBook_frm::PuzzleBook_frm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Print Puzzle Book"));
    CreateControls();
    // Form_Load runs before the two lists are connected, so selecting the stored items fires no
    // handler; Form_Load calls cboPuzzleType_Click itself once.
    Form_Load();
    connect(cboPuzzleType, &QComboBox::currentIndexChanged, this,
            &PuzzleBook_frm::cboPuzzleType_Click, Qt::DirectConnection);
    connect(cboGridSize, &QComboBox::currentIndexChanged, this, &PuzzleBook_frm::cboGridSize_Click,
            Qt::DirectConnection);
}

PuzzleBook_frm::~PuzzleBook_frm() {
    // The job's thread and the progress callbacks hold `running` and `this`, so the thread must be
    // stopped and joined before the window's members go.
    StopJob();
}

void PuzzleBook_frm::CreateControls() {
    cboPuzzleType = new QComboBox(this);
    // Each type's item carries the enum value as its data; ChosenType and Form_Load match on that
    // number.
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku})
        cboPuzzleType->addItem(TypeCaption(type), static_cast<int>(type));
    cboGridSize = new QComboBox(this);
    cboDifficulty = new QComboBox(this);
    AddDifficultyItems(*cboDifficulty);
    spnCount = new QSpinBox(this);
    spnCount->setRange(1, kMaxPuzzles);
    spnCount->setValue(kDefaultPuzzles);
    cboPerPage = new QComboBox(this);
    for (const int perPage : kPuzzlesPerPageChoices)
        cboPerPage->addItem(QString::number(perPage), perPage);
    cboPerPage->setCurrentIndex(cboPerPage->findData(kDefaultPerPage));
    chkSolutions = new QCheckBox(tr("Add the solutions at the back"), this);
    chkSolutions->setChecked(true);
    cboPaper = new QComboBox(this);
    // The paper items carry the QPageSize id, which ChosenBook turns back into a QPageSize.
    cboPaper->addItem(tr("A4"), static_cast<int>(QPageSize::A4));
    cboPaper->addItem(tr("Letter"), static_cast<int>(QPageSize::Letter));
    txtTitle = new QLineEdit(this);
    txtTitle->setMaxLength(kMaxTitleLength);
    txtTitle->setPlaceholderText(tr("Printed at the top of every page"));

    auto* choices = new QFormLayout;
    choices->addRow(tr("Puzzle &type:"), cboPuzzleType);
    choices->addRow(tr("&Grid size:"), cboGridSize);
    choices->addRow(tr("&Difficulty:"), cboDifficulty);
    choices->addRow(tr("&Number of puzzles:"), spnCount);
    choices->addRow(tr("Puzzles per &page:"), cboPerPage);
    choices->addRow(QString(), chkSolutions);
    choices->addRow(tr("Pape&r:"), cboPaper);
    choices->addRow(tr("T&itle:"), txtTitle);

    pbProgress = new QProgressBar(this);
    pbProgress->setTextVisible(true);
    // Qt replaces %v with the bar's value and %m with its maximum, which Start sets to the number
    // of puzzles.
    pbProgress->setFormat(tr("%v of %m puzzles"));
    pbProgress->hide();
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->hide();
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(pbProgress, 1);
    progressRow->addWidget(btnCancel);
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);

    btnPrint = new QPushButton(tr("&Print..."), this);
    btnSaveAsPdf = new QPushButton(tr("&Save as PDF..."), this);
    btnClose = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnSaveAsPdf);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(progressRow);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    // The window keeps its size hint, so it grows and shrinks as the progress row is shown and
    // hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnPrint, &QPushButton::clicked, this, &PuzzleBook_frm::btnPrint_Click,
            Qt::DirectConnection);
    connect(btnSaveAsPdf, &QPushButton::clicked, this, &PuzzleBook_frm::btnSaveAsPdf_Click,
            Qt::DirectConnection);
    connect(btnCancel, &QPushButton::clicked, this, &PuzzleBook_frm::btnCancel_Click,
            Qt::DirectConnection);
    connect(btnClose, &QPushButton::clicked, this, &PuzzleBook_frm::close, Qt::DirectConnection);
}

void PuzzleBook_frm::Form_Load() {
    using namespace settings;
    // The last choices of the new-game windows, read only.
    const double type = LoadNumber(kNewPuzzle, kPuzzleType);
    // The stored numbers are handed over as text and matched against the items' data.
    SelectComboItemByData(*cboPuzzleType, QString::number(type));
    const double difficulty = LoadNumber(kNewPuzzle, kDifficulty);
    // The difficulty is selected before the grid list is filled, so OfferPossibleDifficulties,
    // reached through cboPuzzleType_Click, starts from the stored one.
    SelectComboItemByData(*cboDifficulty, QString::number(difficulty));
    cboPuzzleType_Click();
    // The paper is not stored; it follows the locale each time the window opens.
    SelectComboItemByData(*cboPaper,
                          QString::number(static_cast<int>(PaperForLocale(PaperLocale()))));
}

PuzzleType PuzzleBook_frm::ChosenType() const {
    return static_cast<PuzzleType>(cboPuzzleType->currentData().toInt());
}

void PuzzleBook_frm::cboPuzzleType_Click() {
    const PuzzleType type = ChosenType();
    // Clearing, filling and selecting would each fire cboGridSize_Click; blocked here, the
    // difficulties are offered once, at the end.
    const QSignalBlocker quiet(cboGridSize);
    cboGridSize->clear();
    AddLayoutItems(*cboGridSize, type);
    // The same sections StoreNewPuzzleChoices writes the grid size to: Tridoku sizes under their
    // own section, the other types under "NewPuzzle".
    const char* section =
        type == PuzzleType::Tridoku ? settings::kNewTridokuPuzzle : settings::kNewPuzzle;
    SelectComboItemByData(*cboGridSize, LoadSetting(section, settings::kGridSize.name,
                                                    settings::kGridSize.defaultText));
    cboGridSize_Click();
}

void PuzzleBook_frm::cboGridSize_Click() {
    // The list captions go along with the codes; the difficulty list is refilled for the type and
    // layout now shown.
    OfferPossibleDifficulties(*cboDifficulty, ChosenType(), SelectedData(*cboGridSize),
                              cboGridSize->currentText(), cboPuzzleType->currentText());
}

BookJob PuzzleBook_frm::ChosenBook() const {
    BookJob job;
    job.batch.type = ChosenType();
    job.batch.layout = SelectedData(*cboGridSize);
    job.batch.difficulty = SelectedData(*cboDifficulty);
    job.batch.count = spnCount->value();
    // A fresh seed on each call, so each Print or Save makes a new set of puzzles.
    job.batch.seed = FreshBatchSeed();
    job.batch.jobs = DefaultJobCount();
    job.options.nPuzzlesPerPage = cboPerPage->currentData().toInt();
    job.options.bSolutions = chkSolutions->isChecked();
    job.options.paper =
        QPageSize(static_cast<QPageSize::PageSizeId>(cboPaper->currentData().toInt()));
    job.options.title = txtTitle->text();
    // Neither pdfPath nor printer is set; each button's handler fills in the one it uses.
    return job;
}

void PuzzleBook_frm::btnPrint_Click() {
    // A second job is never started while one runs; the buttons are disabled then, and this guard
    // holds for direct calls too.
    if (IsMaking()) return;
    BookJob job = ChosenBook();
    // On the heap because the job's thread prints on it after this handler returns; RunningJob
    // owns it until Finish or StopJob.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(tr("Puzzle Book"));
    // Set before the dialog, so the dialog opens on the paper chosen in the window.
    printer->setPageSize(job.options.paper);
    // The pages keep their own margins, measured from the paper's edge.
    printer->setFullPage(true);
    QPrintDialog dialog(printer.get(), this);
    dialog.setWindowTitle(tr("Print Puzzle Book"));
    // Cancelling the dialog drops the job; nothing starts and nothing is said.
    if (dialog.exec() != QDialog::Accepted) return;
    job.printer = printer.get();
    Start(std::move(job), std::move(printer));
}

void PuzzleBook_frm::btnSaveAsPdf_Click() {
    if (IsMaking()) return;
    BookJob job = ChosenBook();
    QFileDialog dialog(this);
    dialog.setWindowTitle(tr("Save Puzzle Book as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({tr("PDF files (*.pdf)"), tr("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The offered name is the puzzle description with its " · " separators turned into spaces.
    dialog.selectFile(
        tr("%1 puzzle book.pdf")
            .arg(PuzzleDescription(job.batch.type, job.batch.layout, job.batch.difficulty)
                     .replace(QStringLiteral(" \u00b7 "), QStringLiteral(" "))));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    job.pdfPath = dialog.selectedFiles().front();
    // No printer tells RunBookJob to draw the PDF in memory and write it to pdfPath.
    Start(std::move(job), nullptr);
}

void PuzzleBook_frm::btnCancel_Click() {
    if (!IsMaking()) return;
    // Only the flag is set; the job stops at its next check and Finish, once the thread ends,
    // reports "Cancelled".
    job_->cancelled = true;
    // Disabled so it cannot be pressed twice; SetMaking enables it again at the next start.
    btnCancel->setEnabled(false);
    lblStatus->setText(tr("Cancelling..."));
}

void PuzzleBook_frm::Start(BookJob job, std::unique_ptr<QPrinter> printer) {
    // Set before SetMaking, so IsMaking is already true for the handlers and the callbacks.
    job_ = std::make_unique<RunningJob>();
    job_->job = std::move(job);
    job_->printer = std::move(printer);
    // A plain pointer for the thread and the callbacks; it stays valid because the RunningJob is
    // freed only after its thread has been waited for.
    RunningJob* running = job_.get();
    pbProgress->setRange(0, running->job.batch.count);
    pbProgress->setValue(0);
    lblStatus->setText(tr("Making the puzzles..."));
    SetMaking(true);

    BookJobProgress progress;
    // Posted to this window's thread; dropped if the window is gone by then.
    progress.puzzleMade = [this](int made) {
        // Called on the job's thread: the update is queued to the window's thread, and Qt drops it
        // if `this` is gone.
        QMetaObject::invokeMethod(
            this, [this, made] { pbProgress->setValue(made); }, Qt::QueuedConnection);
    };
    progress.drawing = [this, running] {
        const bool printing = running->printer != nullptr;
        QMetaObject::invokeMethod(
            this,
            [this, printing] {
                // The job may have ended or been cancelled by the time this runs; the check keeps
                // "Cancelling..." on screen and avoids touching a job_ that is null.
                if (!IsMaking() || job_->cancelled) return;
                lblStatus->setText(printing ? tr("Printing the pages...")
                                            : tr("Drawing the pages..."));
                // Pages on their way to the printer cannot be called back.
                if (printing) btnCancel->setEnabled(false);
            },
            Qt::QueuedConnection);
    };
    // The lambda holds its own copy of the progress callbacks; the result is left in the
    // RunningJob for Finish.
    running->thread = QThread::create([running, progress] {
        running->result = RunBookJob(running->job, running->cancelled, progress);
    });
    // `finished` comes from the job's thread; queued, Finish runs on the window's thread.
    connect(running->thread, &QThread::finished, this, &PuzzleBook_frm::Finish,
            Qt::QueuedConnection);
    running->thread->start();
}

void PuzzleBook_frm::Finish() {
    // StopJob may already have taken the job and deleted the thread, leaving this queued call with
    // nothing to do.
    if (!job_) return;
    // The thread has signalled `finished`; waiting makes sure it has returned before its result is
    // read and the thread deleted.
    job_->thread->wait();
    delete job_->thread;
    // Moved out first, so IsMaking is false during SetMaking and the messages; the job is freed
    // when this method returns.
    const std::unique_ptr<RunningJob> done = std::move(job_);
    SetMaking(false);
    const BookJobResult& result = done->result;
    const int count = done->job.batch.count;
    switch (result.end) {
        case BookJobEnd::Written: {
            const QString puzzles = count == 1 ? tr("1 puzzle") : tr("%1 puzzles").arg(count);
            const QString pages =
                result.pages == 1 ? tr("1 page") : tr("%1 pages").arg(result.pages);
            lblStatus->setText(
                done->printer
                    ? tr("%1 on %2 went to the printer.").arg(puzzles, pages)
                    : tr("%1 on %2 saved in %3.")
                          .arg(puzzles, pages, QDir::toNativeSeparators(done->job.pdfPath)));
            break;
        }
        // Also the result's default, so every early return of RunBookJob that sets no end lands
        // here.
        case BookJobEnd::Cancelled:
            lblStatus->setText(tr("Cancelled: nothing was written."));
            break;
        case BookJobEnd::Unmade:
            lblStatus->clear();
            Inform(this, UnableToGenerateText());
            break;
        case BookJobEnd::Failed:
            lblStatus->clear();
            Inform(this, done->printer
                             ? tr("Error printing")
                             : tr("The puzzle book could not be saved: %1.").arg(result.error));
            break;
    }
    // Emitted for every ending, including a failure to make the puzzles; a job stopped by StopJob
    // emits nothing.
    emit BookFinished();
}

void PuzzleBook_frm::SetMaking(bool making) {
    // Close is not in the list: it stays usable during a job and goes through closeEvent, which
    // stops it.
    for (QWidget* choice : std::initializer_list<QWidget*>{
             cboPuzzleType, cboGridSize, cboDifficulty, spnCount, cboPerPage, chkSolutions,
             cboPaper, txtTitle, btnPrint, btnSaveAsPdf}) {
        choice->setEnabled(!making);
    }
    pbProgress->setVisible(making);
    btnCancel->setVisible(making);
    btnCancel->setEnabled(making);
}

void PuzzleBook_frm::StopJob() {
    if (!job_) return;
    job_->cancelled = true;
    // Blocks until the thread next looks at the flag; once printing has begun, the job runs to its
    // end first. The result is discarded without a message.
    job_->thread->wait();
    delete job_->thread;
    job_.reset();
}

void PuzzleBook_frm::closeEvent(QCloseEvent* event) {
    // Closing cancels a book under way; nothing of it is written.
    StopJob();
    QDialog::closeEvent(event);
}

void PuzzleBook_frm::reject() {
    // Escape cancels a book under way before it closes the window.
    if (IsMaking()) {
        btnCancel_Click();
        return;
    }
    QDialog::reject();
}

void ShowPuzzleBook(QWidget* owner) {
    // Modal and on the stack: when exec returns, the destructor stops any job still under way.
    PuzzleBook_frm window(owner);
    window.exec();
}

}  // namespace tessaly
