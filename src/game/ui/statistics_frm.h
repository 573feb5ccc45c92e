// Statistics_frm: the "Statistics" window over the game history. The player chooses a puzzle
// type, grid layout and difficulty (each may be "All") as in the hall of fame, and sees the
// figures (games played and finished, the finish rate, the best, median and mean time, the
// streaks of days), the last 20 games, and a plot of the finishing times over time with the
// median of the last 10 as a line. "Export..." writes the games as CSV, "Clear History..."
// removes the finished games after asking. It never touches the hall of fame.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/storage/history_figures.h"
#include "game/storage/history_store.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;

namespace tessaly {

struct Game;

// The kinds the window opens on for the game in play: its type, layout and difficulty; every
// kind before a board exists.
[[nodiscard]] HistoryFilter StatisticsFilterOf(const Game& game);

// For the menu item "Statistics...": shows the window modally over the owner, its fonts and size
// at the zoom factor, and returns when the player has closed it. The caller pauses a running
// game first.
void ShowStatistics(QWidget* owner, const Game& game, double zoom);

// The games as the export writes them: a header of the history's column names, then one record
// per game, CSV as RFC 4180 has it.
[[nodiscard]] QByteArray HistoryCsv(const std::vector<HistoryGame>& games);

class Statistics_frm : public QDialog {
    Q_OBJECT

public:
    // Creates the window with the lists on the opening kinds and shows the history at `path`.
    Statistics_frm(QWidget* owner, const HistoryFilter& opening, double zoom,
                   const QString& path = HistoryPath());

    // Reads the chosen kinds from the history into the figures, the table and the plot.
    void ShowHistory();
    // The games shown, oldest first.
    [[nodiscard]] const std::vector<HistoryGame>& Games() const { return games_; }

    // Handlers, named for the control and its event.
    void cboPuzzleType_Click();
    void cboGridSize_Click();
    void btnExport_Click();
    void btnClear_Click();

    // Controls.
    QComboBox* cboPuzzleType = nullptr;
    QComboBox* cboGridSize = nullptr;
    QComboBox* cboGridSizeTridoku = nullptr;  // in the place of cboGridSize while Tridoku is chosen
    QComboBox* cboDifficulty = nullptr;
    QLabel* lblPlayed = nullptr;
    QLabel* lblFinishedWithoutHelp = nullptr;
    QLabel* lblFinishRate = nullptr;
    QLabel* lblBest = nullptr;
    QLabel* lblMedian = nullptr;
    QLabel* lblMean = nullptr;
    QLabel* lblCurrentStreak = nullptr;
    QLabel* lblLongestStreak = nullptr;
    QTableWidget* tblLastGames = nullptr;
    QChartView* chtTimes = nullptr;
    QLineSeries* serTimes = nullptr;   // minutes of each finish, at its end
    QLineSeries* serMedian = nullptr;  // the median of the last 10 finishes, at each finish
    QPushButton* btnExport = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnBack = nullptr;

private:
    void CreateControls(double zoom);
    void ShowGridListOfType();
    [[nodiscard]] HistoryFilter ChosenFilter() const;
    void ShowFigures(const HistoryFigures& figures);
    void ShowLastGames();
    void ShowPlot();

    QString path_;
    bool m_bLoading = false;
    std::vector<HistoryGame> games_;
};

}  // namespace tessaly
