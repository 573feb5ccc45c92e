// The Statistics window: its lists, figures, table and plot, the export and the clearing.
#include "game/ui/statistics_frm.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/core/grid_layout.h"
#include "engine/storage/csv_text.h"
#include "engine/storage/elapsed_time.h"
#include "game/core/message_boxes.h"
#include "game/core/twips.h"
#include "game/storage/whole_file_write.h"
#include "game/widgets/combo_items.h"

namespace tessaly {

namespace {

// Chosen turns this value into "no filter" and Select turns "no filter" back into it, so no real
// type, layout or difficulty code may be -1, or it would read as "All".
constexpr int kAll = -1;  // the item data of "All"
// Kept as int32_t so it compares directly with the filter's optional type and with the int item
// data of the type list.
constexpr int32_t kTridoku = static_cast<int32_t>(PuzzleType::Tridoku);
// The table holds at most this many games, the newest ones.
constexpr int kLastGames = 20;
// Passed to RunningMedian as the number of most recent finishes each point of the median line is
// taken over.
constexpr std::size_t kMedianWindow = 10;

// The size is given in pixels, from 9.75 points scaled by the zoom, so the whole window scales
// with the zoom factor; the axis labels ask for 0.9 of the zoom.
QFont ArialFont(double zoom, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PointsToPixels(9.75, zoom));
    font.setBold(bold);
    return font;
}

// Adds the codes in kLayoutCodes order, but only those the type has, with the caption as text and
// the code as int item data; the Sudoku and the Tridoku lists are each filled this way.
void AddLayouts(QComboBox& list, PuzzleType type) {
    for (const int16_t code : kLayoutCodes) {
        if (TypeHasLayout(type, code)) {
            list.addItem(QString::fromStdString(LayoutCaption(code)), static_cast<int>(code));
        }
    }
}

// The item is looked up by its data as text, so the value must match the int data the list was
// filled with; no value selects "All".
void Select(QComboBox& list, const std::optional<int32_t>& value) {
    SelectComboItemByData(list, QString::number(value.value_or(kAll)));
}

// The index check comes first because an empty selection has invalid data, whose toInt() is 0, and
// that would otherwise pass as a real code.
std::optional<int32_t> Chosen(const QComboBox& list) {
    const int data = list.currentData().toInt();
    if (list.currentIndex() < 0 || data == kAll) return std::nullopt;
    return data;
}

// FormatElapsedTime is given a fraction of a day, so the seconds are divided by kSecondsPerDay
// first.
QString TimeText(double seconds) {
    return QString::fromStdString(FormatElapsedTime(seconds / kSecondsPerDay));
}

// A value outside the four outcomes gives an empty caption.
QString OutcomeCaption(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::InPlay:
            return Statistics_frm::tr("In play");
        case GameOutcome::Solved:
            return Statistics_frm::tr("Solved");
        case GameOutcome::SolvedByHelp:
            return Statistics_frm::tr("Solved by help");
        case GameOutcome::Abandoned:
            return Statistics_frm::tr("Abandoned");
    }
    return {};
}

// Only exactly 1 takes the singular; 0 reads "0 days".
QString DaysText(int days) {
    return days == 1 ? Statistics_frm::tr("%1 day").arg(days)
                     : Statistics_frm::tr("%1 days").arg(days);
}

// Text that is not ISO 8601 gives an invalid QDateTime; the table converts the result to local
// time before showing it.
QDateTime Utc(const std::string& iso) {
    return QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
}

// Plain text keeps a figure from ever being read as rich text.
QLabel* FigureLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// A layout with no blocks is taken as no board yet, and the default filter is returned; otherwise
// the puzzle's type as its enum value, the layout code and the difficulty.
HistoryFilter StatisticsFilterOf(const Game& game) {
    if (game.layout.nBlockCount == 0) return {};
    return {static_cast<int32_t>(game.puzzle.nPuzzleType), game.layout.nLayoutCode,
            game.puzzle.nDifficulty};
}

// The window is made on the stack with the default history path, and exec() blocks until the
// player closes it.
void ShowStatistics(QWidget* owner, const Game& game, double zoom) {
    Statistics_frm window(owner, StatisticsFilterOf(game), zoom);
    window.exec();
}

// Each record lists its fields in the same order as the header. Source and outcome are written as
// their text names, the times as the strings stored, the rest as decimal numbers. A game without a
// hall-of-fame rank gets an empty last field.
QByteArray HistoryCsv(const std::vector<HistoryGame>& games) {
    std::string text =
        CsvRecord({"id", "type", "layout", "difficulty", "source", "started_at", "ended_at",
                   "seconds", "penalty_seconds", "helps", "outcome", "hall_of_fame_rank"});
    for (const HistoryGame& game : games) {
        text += CsvRecord({std::to_string(game.id), std::to_string(game.type),
                           std::to_string(game.layout), std::to_string(game.difficulty),
                           std::string(SourceText(game.source)), game.startedAt, game.endedAt,
                           std::to_string(game.seconds), std::to_string(game.penaltySeconds),
                           std::to_string(game.helps), std::string(OutcomeText(game.outcome)),
                           game.hallOfFameRank ? std::to_string(*game.hallOfFameRank) : ""});
    }
    return QByteArray::fromStdString(text);
}

// The order matters. The controls and their signal connections come first. The lists are then set
// while m_bLoading is true, so each direct index-change handler that Select fires returns early in
// ShowHistory. The history is read once, at the end.
Statistics_frm::Statistics_frm(QWidget* owner, const HistoryFilter& opening, double zoom,
                               const QString& path)
    : QDialog(owner), path_(path) {
    setWindowTitle(tr("Statistics"));
    setFont(ArialFont(zoom));
    CreateControls(zoom);
    resize(Twips(13500, zoom), Twips(9000, zoom));

    m_bLoading = true;
    Select(*cboPuzzleType, opening.type);
    // For a Tridoku opening, the layout goes to the Tridoku list and the other list stays on
    // "All"; for any other type it is the reverse.
    const bool tridoku = opening.type == kTridoku;
    Select(*cboGridSize, tridoku ? std::nullopt : opening.layout);
    Select(*cboGridSizeTridoku, tridoku ? opening.layout : std::nullopt);
    Select(*cboDifficulty, opening.difficulty);
    // Called explicitly because selecting "All", which is already current, emits no signal, and
    // the type handler would then never set which grid list is visible.
    ShowGridListOfType();
    m_bLoading = false;
    // Only now, with the flag cleared, does the read happen.
    ShowHistory();
}

void Statistics_frm::CreateControls(double zoom) {
    const QFont bold = ArialFont(zoom, true);
    // The page stacks four rows: the lists, the figures, the plot with the table (the only row
    // given stretch), and the buttons.
    auto* page = new QVBoxLayout(this);

    // The lists, as in the hall of fame, each with "All" first.
    auto* lists = new QHBoxLayout;
    // Returns the column as well as the list, so that the Tridoku grid list can be placed in the
    // same column under the same caption.
    const auto list = [&](const QString& caption) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(caption, this));
        auto* combo = new QComboBox(this);
        combo->addItem(tr("All"), kAll);
        column->addWidget(combo);
        lists->addLayout(column);
        return std::pair{column, combo};
    };
    cboPuzzleType = list(tr("Puzzle Type")).second;
    cboPuzzleType->addItem(tr("Sudoku"), static_cast<int>(PuzzleType::Sudoku));
    cboPuzzleType->addItem(tr("Sudoku-X"), static_cast<int>(PuzzleType::SudokuX));
    cboPuzzleType->addItem(tr("Tridoku"), static_cast<int>(PuzzleType::Tridoku));
    // The column is kept for the Tridoku list, which is added to it below.
    auto [gridColumn, grid] = list(tr("Grid Layout"));
    cboGridSize = grid;
    AddLayouts(*cboGridSize, PuzzleType::Sudoku);
    // In the same place: exactly one of the two shows.
    cboGridSizeTridoku = new QComboBox(this);
    cboGridSizeTridoku->addItem(tr("All"), kAll);
    AddLayouts(*cboGridSizeTridoku, PuzzleType::Tridoku);
    gridColumn->addWidget(cboGridSizeTridoku);
    cboDifficulty = list(tr("Difficulty")).second;
    // Every difficulty from kEasy through kDifficult, with the difficulty number as item data.
    for (int difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
        cboDifficulty->addItem(tr(DifficultyName(difficulty).c_str()), difficulty);
    }
    lists->addStretch(1);
    page->addLayout(lists);

    // The figures, in two columns.
    auto* figures = new QHBoxLayout;
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    // Each figure is a bold plain-text value beside its caption, in the given column.
    const auto figure = [&](QFormLayout* column, const QString& caption) {
        QLabel* value = FigureLabel(this);
        value->setFont(bold);
        column->addRow(caption, value);
        return value;
    };
    lblPlayed = figure(left, tr("Games played:"));
    lblFinishedWithoutHelp = figure(left, tr("Finished without help:"));
    lblFinishRate = figure(left, tr("Finish rate:"));
    lblCurrentStreak = figure(left, tr("Current streak:"));
    lblBest = figure(right, tr("Best time:"));
    lblMedian = figure(right, tr("Median time:"));
    lblMean = figure(right, tr("Mean time:"));
    lblLongestStreak = figure(right, tr("Longest streak:"));
    lblFinishRate->setToolTip(tr("The games you solved, of those that have ended"));
    figures->addLayout(left);
    // 720 twips between the two columns of figures.
    figures->addSpacing(Twips(720, zoom));
    figures->addLayout(right);
    figures->addStretch(1);
    page->addLayout(figures);

    // The plot beside the last games; the plot takes what the window's size gives.
    auto* middle = new QHBoxLayout;
    serTimes = new QLineSeries;
    serTimes->setName(tr("Finishing time"));
    serTimes->setPointsVisible(true);
    serMedian = new QLineSeries;
    serMedian->setName(tr("Median of the last 10"));
    // The median line is drawn in a fixed colour, its width scaled by the zoom.
    QPen medianPen(QColor(0xD0, 0x40, 0x20));
    medianPen.setWidth(LineWidth(2, zoom));
    serMedian->setPen(medianPen);
    // The chart takes the series, and the view below takes the chart, so both belong to the
    // window.
    auto* chart = new QChart;
    chart->addSeries(serTimes);
    chart->addSeries(serMedian);
    auto* xAxis = new QDateTimeAxis;
    xAxis->setFormat(QStringLiteral("yyyy-MM-dd"));
    xAxis->setTitleText(tr("Finished on"));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(tr("Minutes"));
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    // Both series are attached to both axes so that they share one time scale and one minute
    // scale.
    for (QLineSeries* series : {serTimes, serMedian}) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(xAxis), static_cast<QAbstractAxis*>(yAxis)}) {
        axis->setLabelsFont(ArialFont(zoom * 0.9));
        axis->setTitleFont(ArialFont(zoom));
    }
    chart->legend()->setFont(ArialFont(zoom));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitleFont(bold);
    // No margins, so the chart fills its view.
    chart->setMargins(QMargins());
    chtTimes = new QChartView(chart, this);
    chtTimes->setRenderHint(QPainter::Antialiasing);
    chtTimes->setMinimumSize(Twips(4800, zoom), Twips(3000, zoom));
    // The plot and the table share the row's width 3 to 2.
    middle->addWidget(chtTimes, 3);

    // Starts with no rows; read-only and without selection, since it only shows games.
    tblLastGames = new QTableWidget(0, 4, this);
    tblLastGames->setHorizontalHeaderLabels({tr("Date"), tr("Time"), tr("Helps"), tr("Outcome")});
    tblLastGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblLastGames->setSelectionMode(QAbstractItemView::NoSelection);
    tblLastGames->verticalHeader()->hide();
    tblLastGames->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblLastGames->horizontalHeader()->setStretchLastSection(true);
    middle->addWidget(tblLastGames, 2);
    page->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    btnExport = new QPushButton(tr("&Export..."), this);
    btnClear = new QPushButton(tr("&Clear History..."), this);
    btnBack = new QPushButton(tr("Back"), this);
    btnBack->setDefault(true);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    buttons->addWidget(btnBack);
    page->addLayout(buttons);

    // With direct connections the handlers run inside the call that changes the index, including
    // the Select calls in the constructor, which m_bLoading covers. The layout and difficulty
    // lists all share the handler that only rereads the history, and every connection is made
    // after the lists are filled, so filling them fires nothing.
    connect(cboPuzzleType, &QComboBox::currentIndexChanged, this,
            &Statistics_frm::cboPuzzleType_Click, Qt::DirectConnection);
    for (QComboBox* other : {cboGridSize, cboGridSizeTridoku, cboDifficulty}) {
        connect(other, &QComboBox::currentIndexChanged, this, &Statistics_frm::cboGridSize_Click,
                Qt::DirectConnection);
    }
    connect(btnExport, &QPushButton::clicked, this, &Statistics_frm::btnExport_Click,
            Qt::DirectConnection);
    connect(btnClear, &QPushButton::clicked, this, &Statistics_frm::btnClear_Click,
            Qt::DirectConnection);
    connect(btnBack, &QPushButton::clicked, this, &QDialog::reject, Qt::DirectConnection);
}

// "All" has data -1, so it shows the Sudoku grid list. The hidden list keeps its own selection.
void Statistics_frm::ShowGridListOfType() {
    const bool tridoku = cboPuzzleType->currentData().toInt() == kTridoku;
    cboGridSizeTridoku->setVisible(tridoku);
    cboGridSize->setVisible(!tridoku);
}

// The layout is read only from the list that ChosenFilter takes as shown: the Tridoku list for
// Tridoku, otherwise the Sudoku list, so "All" types filter by a Sudoku layout code.
HistoryFilter Statistics_frm::ChosenFilter() const {
    HistoryFilter filter;
    filter.type = Chosen(*cboPuzzleType);
    filter.layout = Chosen(filter.type == kTridoku ? *cboGridSizeTridoku : *cboGridSize);
    filter.difficulty = Chosen(*cboDifficulty);
    return filter;
}

// The games are cleared before the read, so when it fails the figures, table and plot show an
// empty history. A failure while the window is not yet shown, as in the constructor, is reported
// over the owner instead.
void Statistics_frm::ShowHistory() {
    if (m_bLoading) return;
    games_.clear();
    try {
        // The store is opened read-only for this one read and closed at the end of the block.
        const HistoryStore store(path_, HistoryStore::Access::ReadOnly);
        games_ = store.Games(ChosenFilter());
    } catch (const HistoryError& error) {
        Inform(isVisible() ? this : parentWidget(),
               tr("The game history could not be read: %1.").arg(error.Reason()));
    }
    // Today's local date is passed so that the streaks of days can be counted up to it.
    ShowFigures(ComputeHistoryFigures(games_, LocalToday()));
    ShowLastGames();
    ShowPlot();
}

// An absent figure shows as an en dash. The finish rate is a fraction rounded to whole percent, so
// 0.666 shows as "67%".
void Statistics_frm::ShowFigures(const HistoryFigures& figures) {
    const QString none = QStringLiteral("\u2013");
    lblPlayed->setText(QString::number(figures.played));
    lblFinishedWithoutHelp->setText(QString::number(figures.finishedWithoutHelp));
    lblFinishRate->setText(
        figures.finishRate ? tr("%1%").arg(static_cast<int>(std::lround(*figures.finishRate * 100)))
                           : none);
    lblBest->setText(figures.bestSeconds ? TimeText(static_cast<double>(*figures.bestSeconds))
                                         : none);
    lblMedian->setText(figures.medianSeconds ? TimeText(*figures.medianSeconds) : none);
    lblMean->setText(figures.meanSeconds ? TimeText(*figures.meanSeconds) : none);
    lblCurrentStreak->setText(DaysText(figures.currentStreakDays));
    lblLongestStreak->setText(DaysText(figures.longestStreakDays));
}

// games_ is oldest first, so row r takes the game r places from the end; with 25 games the rows
// show indices 24 down to 5. setRowCount trims rows left from an earlier, longer list.
void Statistics_frm::ShowLastGames() {
    const int shown = std::min(kLastGames, static_cast<int>(games_.size()));
    tblLastGames->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        // Newest first.
        const HistoryGame& game = games_[games_.size() - 1 - static_cast<std::size_t>(row)];
        const auto cell = [&](int column, const QString& text, Qt::Alignment alignment) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(alignment | Qt::AlignVCenter);
            tblLastGames->setItem(row, column, item);
        };
        // The date is when the game started, in local time and the locale's short format.
        cell(0, QLocale().toString(Utc(game.startedAt).toLocalTime(), QLocale::ShortFormat),
             Qt::AlignLeft);
        // A game still in play has no final time yet.
        cell(1,
             game.outcome == GameOutcome::InPlay ? QStringLiteral("\u2013")
                                                 : TimeText(static_cast<double>(game.seconds)),
             Qt::AlignRight);
        cell(2, QString::number(game.helps), Qt::AlignRight);
        cell(3, OutcomeCaption(game.outcome), Qt::AlignLeft);
    }
}

// The x values are milliseconds since the epoch, as QDateTimeAxis expects, from the end second;
// the y values are minutes. Each median point takes the x of the finish at the same index.
void Statistics_frm::ShowPlot() {
    const std::vector<HistoryGame> solved = SolvedGames(games_);
    std::vector<double> minutes;
    QList<QPointF> times;
    for (const HistoryGame& game : solved) {
        const double x = static_cast<double>(game.endedSecond) * 1000.0;
        minutes.push_back(static_cast<double>(game.seconds) / 60.0);
        times.append(QPointF(x, minutes.back()));
    }
    const std::vector<double> medians = RunningMedian(minutes, kMedianWindow);
    QList<QPointF> medianPoints;
    for (std::size_t i = 0; i < medians.size(); ++i) {
        medianPoints.append(QPointF(times[static_cast<qsizetype>(i)].x(), medians[i]));
    }
    // Markers help to count a few games; over hundreds they only hide the line.
    serTimes->setPointsVisible(times.size() <= 200);
    serTimes->replace(times);
    serMedian->replace(medianPoints);

    QChart* chart = chtTimes->chart();
    // The title appears only when there is nothing to plot.
    chart->setTitle(solved.empty() ? tr("No finished games yet") : QString());
    // The first horizontal and vertical axes are the date and minute axes added in CreateControls.
    auto* xAxis = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* yAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    // With no finishes the axes still get a usable range: the last seven days and 0 to 10 minutes.
    if (solved.empty()) {
        const QDateTime now = QDateTime::currentDateTime();
        xAxis->setRange(now.addDays(-7), now);
        yAxis->setRange(0, 10);
        return;
    }
    // A day either side, so that one game or one day still has a width.
    xAxis->setRange(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(times.front().x())).addDays(-1),
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(times.back().x())).addDays(1));
    // The top is 10% above the longest time, rounded up and at least 1: 12.3 minutes gives 14, and
    // 0.5 gives 1. applyNiceNumbers may widen the range further.
    const double top = *std::max_element(minutes.begin(), minutes.end());
    yAxis->setRange(0, std::max(1.0, std::ceil(top * 1.1)));
    yAxis->applyNiceNumbers();
}

// The visibility must change before the reread, since ChosenFilter reads the layout from the list
// that matches the new type.
void Statistics_frm::cboPuzzleType_Click() {
    ShowGridListOfType();
    ShowHistory();
}

void Statistics_frm::cboGridSize_Click() {
    ShowHistory();
}

// Exports only the games now shown, as filtered by the lists, not the whole history. A name typed
// without a suffix gets ".csv".
void Statistics_frm::btnExport_Click() {
    QFileDialog dialog(this, tr("Export the game history"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({tr("CSV files (*.csv)"), tr("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(tr("Tessaly history.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    try {
        WriteWholeFile(path, HistoryCsv(games_));
    } catch (const FileWriteError& failure) {
        Inform(this, tr("The game history could not be exported: %1.").arg(failure.Reason()));
    }
}

// The view is reread even when clearing fails, so it always matches what the store now holds.
void Statistics_frm::btnClear_Click() {
    if (!AskYesNo(this, tr("Are you sure you want to clear the game history? Every finished game "
                           "is removed from it; the hall of fame stays as it is."))) {
        return;
    }
    try {
        HistoryStore store(path_, HistoryStore::Access::ReadWrite);
        store.ClearEndedGames();
    } catch (const HistoryError& error) {
        Inform(this, tr("The game history could not be cleared: %1.").arg(error.Reason()));
    }
    ShowHistory();
}

}  // namespace tessaly
