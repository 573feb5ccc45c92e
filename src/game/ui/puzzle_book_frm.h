// PuzzleBook_frm: the "Print Puzzle Book" window. The player chooses the type, the grid size, the
// difficulty (the options window's lists and rules), how many puzzles, how many to a page,
// whether the solutions follow, the paper and a title; "Print..." asks for the printer, "Save as
// PDF..." for a file. The puzzles are then made and the pages drawn off the window's thread, with
// a progress bar and a Cancel button; the window stays responsive, and a cancelled book writes
// nothing.
#pragma once

#include <QDialog>

#include <atomic>
#include <memory>

#include "engine/core/grid_layout.h"
#include "game/ui/puzzle_book_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;

namespace tessaly {

class PuzzleBook_frm : public QDialog {
    Q_OBJECT

public:
    // Opens on the type, layout and difficulty last chosen for a new puzzle.
    explicit PuzzleBook_frm(QWidget* owner);
    ~PuzzleBook_frm() override;

    // Handlers, named for the control and its event.
    void cboPuzzleType_Click();
    void cboGridSize_Click();
    void btnPrint_Click();
    void btnSaveAsPdf_Click();
    void btnCancel_Click();

    // True while a book is being made, drawn, written or printed.
    [[nodiscard]] bool IsMaking() const { return job_ != nullptr; }

    // The book the choices describe (a fresh seed each time), for `count` puzzles.
    [[nodiscard]] BookJob ChosenBook() const;

    // Controls.
    QComboBox* cboPuzzleType = nullptr;
    QComboBox* cboGridSize = nullptr;
    QComboBox* cboDifficulty = nullptr;
    QSpinBox* spnCount = nullptr;
    QComboBox* cboPerPage = nullptr;
    QCheckBox* chkSolutions = nullptr;
    QComboBox* cboPaper = nullptr;
    QLineEdit* txtTitle = nullptr;
    QProgressBar* pbProgress = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSaveAsPdf = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    // A book came to its end: written, printed, cancelled or failed.
    void BookFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void CreateControls();
    void Form_Load();
    [[nodiscard]] PuzzleType ChosenType() const;
    // Runs the job off this thread; the controls wait until it ends.
    void Start(BookJob job, std::unique_ptr<QPrinter> printer);
    void Finish();
    void SetMaking(bool making);
    // Stops a job under way and waits for its thread.
    void StopJob();

    struct RunningJob;
    std::unique_ptr<RunningJob> job_;
};

// Opens the window over the owner and returns when it is closed.
void ShowPuzzleBook(QWidget* owner);

}  // namespace tessaly
