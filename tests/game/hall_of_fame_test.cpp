// The hall of fame: HallOfFame.dat in the tests' temporary data folder, RecordTime with its real
// name box and message boxes, and HallOfFame_frm driven by keys and clicks.
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/storage/hall_of_fame_records.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/storage/whole_file_write.h"
#include "game/ui/hall_of_fame_frm.h"
#include "game/ui/record_time.h"
#include "game/widgets/controls.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSecond = 1.0 / 86400.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const std::string kDefaultName = FitHallOfFameName(kDefaultHallOfFameName);

QByteArray Bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray Encoded(const HallOfFameRecord& record) {
    return Bytes(EncodeHallOfFameRecord(record));
}

QString DataFolder() {
    return QFileInfo(HallOfFamePath()).absolutePath();
}

QByteArray FileBytes() {
    QFile file(HallOfFamePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void SetFileBytes(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    QFile file(HallOfFamePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A table of five players at 10, 20, 30, 40 and 50 minutes.
HallOfFameRecord Table(int32_t type, int32_t difficulty, int32_t layout) {
    HallOfFameRecord record{type, difficulty, layout, {}};
    const char* names[] = {"Ada", "Bo", "Cy", "Di", "Ed"};
    for (int i = 1; i <= kHallOfFameEntries; ++i) {
        record.Entry(i) = {10 * i * kMinute, FitHallOfFameName(names[i - 1])};
    }
    return record;
}

std::vector<std::string> TrimmedNames(const HallOfFameRecord& record) {
    std::vector<std::string> names;
    for (const HallOfFameEntry& entry : record.Entries) {
        names.push_back(entry.Name.substr(0, entry.Name.find_last_not_of(' ') + 1));
    }
    return names;
}

std::vector<double> Times(const HallOfFameRecord& record) {
    std::vector<double> times;
    for (const HallOfFameEntry& entry : record.Entries)
        times.push_back(entry.Time);
    return times;
}

// Five lines, each ending in a line break, as the two columns show them.
QString Lines(const std::vector<QString>& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// What a hall-of-fame window showed.
struct WindowSeen {
    bool shown = false;
    QString title;
    QString type;
    QString grid;
    QString tridokuGrid;
    bool tridokuListShown = false;
    QString difficulty;
    QString times;
    QString names;
};

WindowSeen Look(const HallOfFame_frm& window) {
    WindowSeen seen;
    seen.shown = true;
    seen.title = window.windowTitle();
    seen.type = window.cboPuzzleType->currentText();
    seen.grid = window.cboGridSize->currentText();
    seen.tridokuGrid = window.cboGridSizeTridoku->currentText();
    seen.tridokuListShown = window.cboGridSizeTridoku->isVisible();
    seen.difficulty = window.cboDifficulty->currentText();
    seen.times = window.lblTimes->text();
    seen.names = window.lblNames->text();
    return seen;
}

void Close(QWidget& widget) {
    if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->reject();
    } else {
        widget.close();
    }
}

// Types the text into the widget as key presses, one character at a time (any character, not
// only Latin-1 ones).
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Answers the modal windows a command opens, one handler each in the order they come. A window
// beyond the handlers is noted and closed, so that a test fails instead of hanging.
class ModalAnswers {
public:
    using Handler = std::function<void(QWidget&)>;

    explicit ModalAnswers(std::vector<Handler> handlers) : handlers_(std::move(handlers)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    [[nodiscard]] std::size_t Answered() const { return next_; }
    QStringList unexpected;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == last_) return;
        last_ = modal;
        if (next_ < handlers_.size()) {
            handlers_[next_++](*modal);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        unexpected << QString::fromLatin1(modal->metaObject()->className()) +
                          (box != nullptr ? QStringLiteral(": ") + box->text() : QString());
        Close(*modal);
    }

    QTimer timer_;
    std::vector<Handler> handlers_;
    std::size_t next_ = 0;
    QPointer<QWidget> last_;
};

// What the name box showed.
struct NameBoxSeen {
    QString title;
    QString prompt;
    QString text;  // before anything was typed
};

// Types the name into the name box and presses OK, or presses Cancel without typing.
ModalAnswers::Handler AnswerName(const QString& name, bool ok = true, NameBoxSeen* seen = nullptr) {
    return [name, ok, seen](QWidget& modal) {
        auto* box = qobject_cast<QInputDialog*>(&modal);
        if (box == nullptr) {
            ADD_FAILURE() << "expected the name box, came " << modal.metaObject()->className();
            Close(modal);
            return;
        }
        auto* edit = box->findChild<QLineEdit*>();
        auto* buttons = box->findChild<QDialogButtonBox*>();
        if (edit == nullptr || buttons == nullptr) {
            ADD_FAILURE() << "the name box has no text box or buttons";
            Close(modal);
            return;
        }
        if (seen != nullptr) *seen = {box->windowTitle(), box->labelText(), edit->text()};
        if (ok) TypeText(edit, name);
        QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    };
}

// Notes what the hall-of-fame window shows and closes it with its back button.
ModalAnswers::Handler LookAndGoBack(WindowSeen* seen) {
    return [seen](QWidget& modal) {
        auto* window = qobject_cast<HallOfFame_frm*>(&modal);
        if (window == nullptr) {
            ADD_FAILURE() << "expected the hall of fame, came " << modal.metaObject()->className();
            Close(modal);
            return;
        }
        *seen = Look(*window);
        QTest::mouseClick(window->picBack, Qt::LeftButton);
    };
}

struct MessageSeen {
    bool shown = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

ModalAnswers::Handler PressOk(MessageSeen* seen) {
    return [seen](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) {
            ADD_FAILURE() << "expected a message box, came " << modal.metaObject()->className();
            Close(modal);
            return;
        }
        *seen = {true, box->text(), box->icon()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
}

class HallOfFameTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveDataFolder(); }
    void TearDown() override { RemoveDataFolder(); }

    // The data folder goes, or the file that a test put in its place.
    static void RemoveDataFolder() {
        const QString folder = DataFolder();
        if (QFileInfo(folder).isDir()) {
            QDir(folder).removeRecursively();
        } else {
            QFile::remove(folder);
        }
    }

    // RecordTime for a time that enters: the name typed into the box, then the window that
    // follows closed; returns what the window showed.
    WindowSeen Record(int32_t type, int32_t difficulty, int32_t layout, double time,
                      const QString& name) {
        WindowSeen seen;
        ModalAnswers answers({AnswerName(name), LookAndGoBack(&seen)});
        RecordTime(&owner, type, difficulty, layout, time);
        EXPECT_EQ(answers.Answered(), 2u);
        EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join('\n').toStdString();
        return seen;
    }

    QWidget owner;  // stands in for the main window
};

TEST_F(HallOfFameTest, WithoutAFileTheWindowShowsTheDefaultTableAndLeavesAnEmptyFile) {
    ASSERT_FALSE(QFileInfo::exists(HallOfFamePath()));
    WindowSeen seen;
    ModalAnswers answers({LookAndGoBack(&seen)});
    ShowHallOfFame(&owner, Game{});  // before any puzzle: no board exists

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Hall of Fame");
    EXPECT_EQ(seen.type, "Sudoku");
    EXPECT_EQ(seen.grid, "9x9");
    EXPECT_EQ(seen.tridokuGrid, "9x9");
    EXPECT_FALSE(seen.tridokuListShown);
    EXPECT_EQ(seen.difficulty, "Average");
    EXPECT_EQ(seen.times, "00:15:00\n00:25:00\n00:35:00\n00:45:00\n00:55:00\n");
    const QString name = QString::fromStdString(kDefaultName);
    EXPECT_EQ(name.size(), 50);
    EXPECT_EQ(seen.names, Lines({name, name, name, name, name}));

    const QFileInfo file(HallOfFamePath());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);
    EXPECT_EQ(ReadHallOfFame(2, 3, 4), DefaultHallOfFame(2, 3, 4));
}

TEST_F(HallOfFameTest, ATimeEntersBelowEveryEntryThatIsAsFastOrFaster) {
    const std::string T = kDefaultHallOfFameName;
    struct Case {
        const char* what;
        bool stored;  // the table of Ada..Ed at 10..50 minutes, else no file (the default table)
        double time;
        std::vector<std::string> names;  // empty: the time does not enter
        std::vector<double> minutes;
    };
    const Case cases[] = {
        {"faster than all",
         true,
         5 * kMinute,
         {"New", "Ada", "Bo", "Cy", "Di"},
         {5, 10, 20, 30, 40}},
        {"equal to entry 1",
         true,
         10 * kMinute,
         {"Ada", "New", "Bo", "Cy", "Di"},
         {10, 10, 20, 30, 40}},
        {"equal to entry 3",
         true,
         30 * kMinute,
         {"Ada", "Bo", "Cy", "New", "Di"},
         {10, 20, 30, 30, 40}},
        {"just faster than entry 5",
         true,
         50 * kMinute - kSecond,
         {"Ada", "Bo", "Cy", "Di", "New"},
         {10, 20, 30, 40, 50 - 1.0 / 60}},
        {"equal to entry 5", true, 50 * kMinute, {}, {}},
        {"slower than entry 5", true, 3 * 60 * kMinute, {}, {}},
        {"default, 14:59",
         false,
         14 * kMinute + 59 * kSecond,
         {"New", T, T, T, T},
         {14 + 59.0 / 60, 15, 25, 35, 45}},
        {"default, 15:00", false, 15 * kMinute, {T, "New", T, T, T}, {15, 15, 25, 35, 45}},
        {"default, 55:00", false, 55 * kMinute, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveDataFolder();
        if (c.stored) SetFileBytes(Encoded(Table(0, 2, 9)));
        const QByteArray before = FileBytes();

        if (c.names.empty()) {
            ModalAnswers answers({});
            RecordTime(&owner, 0, 2, 9, c.time);
            QTest::qWait(20);  // a box would have been answered by now
            EXPECT_TRUE(answers.unexpected.isEmpty())
                << answers.unexpected.join('\n').toStdString();
            EXPECT_EQ(FileBytes(), before);
            continue;
        }
        const WindowSeen seen = Record(0, 2, 9, c.time, "New");
        const HallOfFameRecord stored = ReadHallOfFame(0, 2, 9);
        EXPECT_EQ(TrimmedNames(stored), c.names);
        std::vector<double> minutes;
        for (const double time : Times(stored))
            minutes.push_back(time / kMinute);
        ASSERT_EQ(minutes.size(), c.minutes.size());
        for (std::size_t i = 0; i < minutes.size(); ++i)
            EXPECT_NEAR(minutes[i], c.minutes[i], 1e-9);
        EXPECT_EQ(FileBytes().size(), 302);
        // The window opened on the table the time entered.
        EXPECT_EQ(seen.type, "Sudoku");
        EXPECT_EQ(seen.grid, "9x9");
        EXPECT_EQ(seen.difficulty, "Hard");
        EXPECT_TRUE(seen.names.contains("New")) << seen.names.toStdString();
    }
}

TEST_F(HallOfFameTest, TheNameBoxAsksAndTheWindowOpensOnTheNewEntry) {
    NameBoxSeen box;
    WindowSeen seen;
    ModalAnswers answers({AnswerName("Ann", true, &box), LookAndGoBack(&seen)});
    RecordTime(&owner, 1, 2, 126, 7 * kMinute + 30 * kSecond);
    ASSERT_EQ(answers.Answered(), 2u);

    EXPECT_EQ(box.title, "Enter your name");
    EXPECT_EQ(box.prompt, "You have made it into the hall of fame. Please enter your name.");
    EXPECT_EQ(box.text, "");

    EXPECT_EQ(seen.type, "Sudoku-X");
    EXPECT_EQ(seen.grid, "12x12 (6x2)");
    EXPECT_EQ(seen.difficulty, "Hard");
    EXPECT_EQ(seen.times, "00:07:30\n00:15:00\n00:25:00\n00:35:00\n00:45:00\n");
    EXPECT_TRUE(seen.names.startsWith(QString("Ann").leftJustified(50) + "\n"));

    // The default entries that were pushed down are stored now, the old fifth is gone.
    const QByteArray file = FileBytes();
    ASSERT_EQ(file.size(), 302);
    HallOfFameRecord expected = DefaultHallOfFame(1, 2, 126);
    expected.Entry(5) = expected.Entry(4);
    expected.Entry(4) = expected.Entry(3);
    expected.Entry(3) = expected.Entry(2);
    expected.Entry(2) = expected.Entry(1);
    expected.Entry(1) = {7 * kMinute + 30 * kSecond, FitHallOfFameName("Ann")};
    EXPECT_EQ(file, Encoded(expected));
}

TEST_F(HallOfFameTest, NamesAreStoredAsFiftyLatin1Characters) {
    const QString sixty = QString("Bartholomew Fitzgerald-Montgomery of the Western Isles, III.");
    ASSERT_EQ(sixty.size(), 60);
    struct Case {
        const char* what;
        QString typed;
        bool ok;
        std::string stored;  // Latin-1, before padding
        QString shown;
    };
    const Case cases[] = {
        {"Cancel", "", false, "", ""},
        {"OK on an empty box", "", true, "", ""},
        // Shown cut: too wide for the column (see the test below).
        {"sixty characters", sixty, true, sixty.left(50).toStdString(), ""},
        {"beyond Latin-1", QString::fromUtf8("Zoë Łukasz"), true, "Zo\xEB ?ukasz",
         QString::fromUtf8("Zoë ?ukasz")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveDataFolder();
        WindowSeen seen;
        ModalAnswers answers({AnswerName(c.typed, c.ok), LookAndGoBack(&seen)});
        RecordTime(&owner, 0, 0, 4, 90 * kSecond);
        EXPECT_EQ(answers.Answered(), 2u);  // the window opens after Cancel too

        const HallOfFameRecord stored = ReadHallOfFame(0, 0, 4);
        EXPECT_EQ(stored.Entry(1).Time, 90 * kSecond);
        EXPECT_EQ(stored.Entry(1).Name, FitHallOfFameName(c.stored));
        EXPECT_EQ(stored.Entry(2).Name, kDefaultName);
        if (c.stored.size() == 50) {
            const QString line = seen.names.section('\n', 0, 0);
            EXPECT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();
            EXPECT_TRUE(sixty.startsWith(line.chopped(1))) << line.toStdString();
        } else {
            EXPECT_TRUE(seen.names.startsWith(c.shown.leftJustified(50) + "\n"))
                << seen.names.toStdString();
        }
    }
}

TEST_F(HallOfFameTest, ANameTooWideIsCutWithAnEllipsisAndShownWholeAsATooltip) {
    const QString wide(50, QLatin1Char('W'));
    const QString real = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff Maximilian Von");
    ASSERT_EQ(real.size(), 50);
    HallOfFameRecord record = Table(0, 1, 9);
    record.Entry(2).Name = FitHallOfFameName(wide.toStdString());
    record.Entry(4).Name = FitHallOfFameName(real.toStdString());
    SetFileBytes(Encoded(record));
    HallOfFame_frm window(&owner, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QLabel& names = *window.lblNames;
    const int margin = names.margin();
    const QRect room = names.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QStringList lines = names.text().split('\n');
    ASSERT_EQ(lines.size(), 6);
    for (const int cut : {1, 3}) {
        const QString& line = lines[cut];
        const QString whole = cut == 1 ? wide : real;
        EXPECT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();
        EXPECT_TRUE(whole.startsWith(line.chopped(1))) << line.toStdString();
        EXPECT_LE(names.fontMetrics().horizontalAdvance(line), room.width());
    }
    EXPECT_EQ(lines[0], QString("Ada").leftJustified(50));
    EXPECT_EQ(lines[2], QString("Cy").leftJustified(50));

    // The tooltip of each line: the whole name where it is cut, none where it shows whole.
    const int spacing = names.fontMetrics().lineSpacing();
    const auto lineAt = [&](int line) {
        return QPoint(room.left() + 20, room.top() + line * spacing + spacing / 2);
    };
    EXPECT_EQ(window.FullNameAt(lineAt(1)), wide);
    EXPECT_EQ(window.FullNameAt(lineAt(3)), real);
    for (const int whole : {0, 2, 4, 5})
        EXPECT_EQ(window.FullNameAt(lineAt(whole)), "") << whole;
    QHelpEvent help(QEvent::ToolTip, lineAt(3), window.lblNames->mapToGlobal(lineAt(3)));
    QApplication::sendEvent(window.lblNames, &help);
    EXPECT_EQ(QToolTip::text(), real);
    QToolTip::hideText();
}

TEST_F(HallOfFameTest, EachCombinationKeepsItsOwnRecord) {
    Record(0, 1, 126, 3 * kMinute, "Six");
    Record(0, 1, 124, 4 * kMinute, "Four");
    ASSERT_EQ(FileBytes().size(), 2 * 302);
    EXPECT_EQ(TrimmedNames(ReadHallOfFame(0, 1, 126))[0], "Six");
    EXPECT_EQ(TrimmedNames(ReadHallOfFame(0, 1, 124))[0], "Four");
    EXPECT_EQ(ReadHallOfFame(1, 1, 126), DefaultHallOfFame(1, 1, 126));

    // A second time for the first combination goes into its record, in place.
    const QByteArray second = FileBytes().mid(302);
    Record(0, 1, 126, 2 * kMinute, "Again");
    const QByteArray file = FileBytes();
    ASSERT_EQ(file.size(), 2 * 302);
    EXPECT_EQ(file.mid(302), second);
    EXPECT_EQ(TrimmedNames(ReadHallOfFame(0, 1, 126)),
              (std::vector<std::string>{"Again", "Six", kDefaultHallOfFameName,
                                        kDefaultHallOfFameName, kDefaultHallOfFameName}));
}

TEST_F(HallOfFameTest, DamagedFilesAreReadByWholeRecordsAndKeptOnWrite) {
    // A record with keys of no combination, a table with times no game gives and names with line
    // breaks and zero bytes, a good table, and half a record.
    const QByteArray junk(302, '\0');
    HallOfFameRecord damaged = Table(0, 1, 9);
    damaged.Entry(1).Time = kNaN;
    damaged.Entry(2).Time = -1 * kMinute;
    damaged.Entry(4).Time = kInfinity;
    damaged.Entry(1).Name = FitHallOfFameName(std::string("Line\nbreak\r", 11));
    damaged.Entry(3).Name = std::string(50, '\0');
    const HallOfFameRecord good = Table(2, 3, 4);
    const QByteArray tail(151, '\xFF');
    SetFileBytes(junk + Encoded(damaged) + Encoded(good) + tail);

    EXPECT_EQ(ReadHallOfFame(0, 0, 9), DefaultHallOfFame(0, 0, 9));  // the zero keys match nothing
    EXPECT_EQ(ReadHallOfFame(2, 3, 4), good);

    {
        HallOfFame_frm window(&owner, {0, 1, 9});
        const WindowSeen seen = Look(window);
        EXPECT_EQ(seen.times, "--:--:--\n--:--:--\n00:30:00\n--:--:--\n00:50:00\n");
        const QStringList names = seen.names.split('\n');
        ASSERT_EQ(names.size(), 6);  // five lines, each ended
        EXPECT_EQ(names[0], QString("Line break ").leftJustified(50));
        EXPECT_EQ(names[2], QString(50, ' '));
        EXPECT_EQ(names[3], QString("Di").leftJustified(50));
    }

    // A new combination goes after the last whole record; the half record is dropped.
    Record(0, 0, 9, 12 * kMinute, "Eve");
    QByteArray file = FileBytes();
    ASSERT_EQ(file.size(), 4 * 302);
    EXPECT_EQ(file.left(3 * 302), junk + Encoded(damaged) + Encoded(good));
    EXPECT_EQ(TrimmedNames(ReadHallOfFame(0, 0, 9))[0], "Eve");

    // A stored combination is written in place; the damaged table takes a time without harm.
    Record(2, 3, 4, 5 * kMinute, "Flo");
    const WindowSeen seen = Record(0, 1, 9, 20 * kMinute, "Gus");
    EXPECT_EQ(seen.names.count("Gus"), 1);
    file = FileBytes();
    ASSERT_EQ(file.size(), 4 * 302);
    EXPECT_EQ(file.left(302), junk);
    EXPECT_EQ(TrimmedNames(ReadHallOfFame(2, 3, 4))[0], "Flo");

    // Less than one record reads as no record at all.
    SetFileBytes(QByteArray(150, 'x'));
    EXPECT_EQ(ReadHallOfFame(0, 0, 9), DefaultHallOfFame(0, 0, 9));
    Record(0, 0, 9, kMinute, "Hal");
    EXPECT_EQ(FileBytes().size(), 302);
}

// A store holds at most five records of every type, layout and difficulty. A file of any size
// is read only that far: the window opens at once on the records of the store within it, and a
// file larger than a store can be is never replaced (which would keep only its first part).
TEST_F(HallOfFameTest, AFileOfAnySizeIsReadOnlyAsFarAsAStoreReaches) {
    // Sudoku and Sudoku-X in nine layouts, Tridoku in two; four difficulties; 302 bytes a record.
    constexpr qint64 kLimit = (9 + 9 + 2) * 4 * 5 * 302;
    const HallOfFameRecord first = Table(0, 2, 9);
    const HallOfFameRecord last = Table(1, 3, 15);
    // The two tables at the two ends of a full store, records of no combination between them.
    const QByteArray store = Encoded(first) + QByteArray(kLimit - 2 * 302, '\0') + Encoded(last);
    ASSERT_EQ(store.size(), kLimit);
    const QString stored = "00:10:00\n00:20:00\n00:30:00\n00:40:00\n00:50:00\n";
    const QString tooLarge = "is larger than a hall of fame can be";
    const struct {
        const char* what;
        qint64 size;  // past the store, zero bytes (a sparse file)
        bool writable;
    } cases[] = {
        {"exactly a full store", kLimit, true},
        {"one byte more", kLimit + 1, false},
        {"4 GiB", qint64{4} << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveDataFolder();
        SetFileBytes(store);
        ASSERT_TRUE(QFile::resize(HallOfFamePath(), c.size));
        for (const HallOfFameRecord& table : {first, last}) {
            HallOfFame_frm window(&owner, {table.PuzzleType, table.Difficulty, table.GridLayout});
            EXPECT_EQ(Look(window).times, stored);
        }

        // A time for a stored table, and one for a table the store has no room for.
        for (const HallOfFameRecord& table : {first, Table(2, 0, 4)}) {
            const bool fits = c.writable && table == first;
            MessageSeen message;
            WindowSeen seen;
            ModalAnswers answers(
                {AnswerName("New"), fits ? LookAndGoBack(&seen) : PressOk(&message)});
            RecordTime(&owner, table.PuzzleType, table.Difficulty, table.GridLayout, kMinute);
            EXPECT_EQ(answers.Answered(), 2u);
            EXPECT_TRUE(answers.unexpected.isEmpty())
                << answers.unexpected.join('\n').toStdString();
            EXPECT_EQ(QFileInfo(HallOfFamePath()).size(), c.size);
            if (fits) {
                EXPECT_EQ(TrimmedNames(ReadHallOfFame(0, 2, 9))[0], "New");
                continue;
            }
            EXPECT_TRUE(
                message.text.startsWith("Your time could not be saved in the hall of fame: "))
                << message.text.toStdString();
            EXPECT_TRUE(message.text.contains(tooLarge)) << message.text.toStdString();
        }
        QFile file(HallOfFamePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.read(kLimit);
        EXPECT_EQ(now.mid(302), store.mid(302));
        if (!c.writable) EXPECT_EQ(now.left(302), store.left(302));
    }
}

// A write killed before its rename leaves a temporary file of the store (or of the kept game)
// beside it; the next write in the folder removes it, and nothing else.
TEST_F(HallOfFameTest, TheNextWriteRemovesStaleTemporaryFilesAndNothingElse) {
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const struct {
        const char* name;
        bool old;
        bool goes;
    } files[] = {
        {"HallOfFame.dat.qWxYzA", true, true},   {"LastGame.tsy.AbCdEf", true, true},
        {"HallOfFame.dat.RsTuVw", false, false},  // perhaps a write under way
        {"HallOfFame.dat.backup", true, false},   // the player's own
        {"HallOfFame.dat.bak", true, false},     {"Notes.txt.qWxYzA", true, false},
    };
    for (const auto& f : files) {
        QFile file(DataFolder() + QLatin1Char('/') + QLatin1String(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        ASSERT_TRUE(file.flush());  // the write's own time first, then the one set here
        if (f.old) ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    Record(0, 0, 9, kMinute, "Ann");
    for (const auto& f : files) {
        EXPECT_EQ(QFileInfo::exists(DataFolder() + QLatin1Char('/') + QLatin1String(f.name)),
                  !f.goes)
            << f.name;
    }
}

TEST_F(HallOfFameTest, ATableOfDamagedTimesStillTakesNewOnes) {
    HallOfFameRecord damaged = Table(0, 2, 9);
    damaged.Entry(1).Time = kNaN;
    damaged.Entry(2).Time = -kInfinity;
    damaged.Entry(3).Time = kInfinity;
    damaged.Entry(4).Time = -1 * kMinute;
    damaged.Entry(5).Time = kNaN;
    SetFileBytes(Encoded(damaged));

    const WindowSeen seen = Record(0, 2, 9, 3 * 3600 * kSecond, "Hal");
    EXPECT_EQ(seen.times, "03:00:00\n--:--:--\n--:--:--\n--:--:--\n--:--:--\n");
    EXPECT_TRUE(seen.names.startsWith(QString("Hal").leftJustified(50) + "\n"));
    const WindowSeen again = Record(0, 2, 9, 4 * 3600 * kSecond, "Ivy");
    EXPECT_EQ(again.times, "03:00:00\n04:00:00\n--:--:--\n--:--:--\n--:--:--\n");
    EXPECT_EQ(TrimmedNames(ReadHallOfFame(0, 2, 9)),
              (std::vector<std::string>{"Hal", "Ivy", "Ada", "Bo", "Cy"}));
}

TEST_F(HallOfFameTest, AFileThatCannotBeSavedIsReportedAndTheGameGoesOn) {
    // A plain file where the data folder should be: nothing can be created in it.
    {
        QFile blocker(DataFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    {
        MessageSeen message;
        ModalAnswers answers({AnswerName("Ann"), PressOk(&message)});
        RecordTime(&owner, 0, 0, 9, kMinute);  // a missing file reads as the default table
        QTest::qWait(20);                      // the window would have come by now
        EXPECT_EQ(answers.Answered(), 2u);
        EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join('\n').toStdString();
        EXPECT_TRUE(message.text.startsWith("Your time could not be saved in the hall of fame: "))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(DataFolder())) << message.text.toStdString();
        EXPECT_EQ(message.icon, QMessageBox::Information);
        EXPECT_TRUE(QFileInfo(DataFolder()).isFile());
    }

    // A file that cannot be read is reported before anything is asked, and left as it is.
    RemoveDataFolder();
    ASSERT_TRUE(QDir().mkpath(HallOfFamePath()));  // a folder in the file's place
    {
        MessageSeen message;
        ModalAnswers answers({PressOk(&message)});
        RecordTime(&owner, 0, 0, 9, kMinute);
        QTest::qWait(20);
        EXPECT_EQ(answers.Answered(), 1u);
        EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join('\n').toStdString();
        EXPECT_TRUE(message.text.startsWith("Your time could not be saved in the hall of fame: "))
            << message.text.toStdString();
        EXPECT_TRUE(QFileInfo(HallOfFamePath()).isDir());
    }

    // The window says so too, and shows empty columns.
    {
        MessageSeen message;
        WindowSeen seen;
        ModalAnswers answers({PressOk(&message), LookAndGoBack(&seen)});
        ShowHallOfFame(&owner, Game{});
        EXPECT_EQ(answers.Answered(), 2u);
        EXPECT_TRUE(message.text.startsWith("The hall of fame could not be read: "))
            << message.text.toStdString();
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.times, "");
        EXPECT_EQ(seen.names, "");
    }
}

// A full disk, for real: this test program runs again as a child with a file-size limit
// (SIGXFSZ ignored, so a write past the limit fails with EFBIG) and enters a time there. The
// buffered bytes fail only when they are flushed, after every write() has succeeded.
constexpr const char* kFullDiskLimitVariable = "TESSALY_TEST_FILE_SIZE_LIMIT";
constexpr const char* kFullDiskDataVariable = "TESSALY_TEST_DATA_HOME";

TEST_F(HallOfFameTest, AFullDiskLeavesTheOldFileByteForByteAndSaysSo) {
    struct Case {
        const char* what;
        int records;  // stored tables; the time enters the first
        int limit;    // bytes any file may hold
    };
    const Case cases[] = {
        {"one record, nothing fits", 1, 0},
        {"one record, a part fits", 1, 100},
        {"forty records, the first 8 KiB fit", 40, 8192},
    };
    const QString folder = DataFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveDataFolder();
        QByteArray before;
        for (int i = 0; i < c.records; ++i) {
            const int32_t layout = kLayoutCodes[static_cast<std::size_t>(i % 9)];
            before += Encoded(Table(i / 36, i / 9 % 4, layout));
        }
        SetFileBytes(before);

        const test::ChildRun child =
            test::RunTestInChild(QStringLiteral("HallOfFameTest.FullDiskChild"),
                                 {{kFullDiskLimitVariable, QString::number(c.limit)},
                                  {kFullDiskDataVariable, qEnvironmentVariable("XDG_DATA_HOME")}});
        EXPECT_TRUE(child.passed) << child.output.toStdString();

        EXPECT_EQ(FileBytes(), before);
        // Nothing is left beside it: the new file was removed, not renamed.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QFileInfo(HallOfFamePath()).fileName()});
    }
}

// The child's side of the test above; skipped in an ordinary run.
TEST_F(HallOfFameTest, FullDiskChild) {
    const QByteArray limitText = qgetenv(kFullDiskLimitVariable);
    if (limitText.isEmpty()) GTEST_SKIP() << "run by AFullDiskLeavesTheOldFileByteForByteAndSaysSo";
    // The parent's data folder, which holds the file; this process's own is back for TearDown,
    // which would otherwise remove the parent's.
    const test::ScopedVariable dataHome("XDG_DATA_HOME", qgetenv(kFullDiskDataVariable));
    const QByteArray before = FileBytes();
    ASSERT_FALSE(before.isEmpty());

    ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = static_cast<rlim_t>(limitText.toLongLong());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    MessageSeen message;
    ModalAnswers answers({AnswerName("Ann"), PressOk(&message)});
    RecordTime(&owner, 0, 0, 4, kMinute);  // faster than everyone at 10 minutes
    QTest::qWait(20);                      // the window would have come by now
    EXPECT_EQ(answers.Answered(), 2u);
    EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join('\n').toStdString();
    EXPECT_TRUE(message.text.startsWith("Your time could not be saved in the hall of fame: "))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(HallOfFamePath())))
        << message.text.toStdString();
    // The system's own reason, also when a part of the file fitted.
    EXPECT_TRUE(message.text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << message.text.toStdString();
    EXPECT_EQ(FileBytes(), before);

    // The lower-level writer throws the same failure for any file.
    const QString other = DataFolder() + QStringLiteral("/other.dat");
    EXPECT_THROW(WriteWholeFile(other, QByteArray(20000, 'x')), FileWriteError);
    EXPECT_FALSE(QFileInfo::exists(other));
}

TEST_F(HallOfFameTest, TheReadMessageShowsOverTheVisibleWindow) {
    ASSERT_TRUE(QDir().mkpath(HallOfFamePath()));  // a folder in the file's place
    owner.setGeometry(500, 400, 640, 480);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    struct Seen {
        QWidget* parent = nullptr;
        QRect geometry;
        MessageSeen message;
    };
    const auto noteAndPressOk = [](Seen* seen) {
        return [seen](QWidget& modal) {
            seen->parent = modal.parentWidget();
            seen->geometry = modal.frameGeometry();
            PressOk (&seen->message)(modal);
        };
    };

    // Opened by the menu: the window reads its first table before it shows.
    Seen opening;
    WindowSeen window;
    {
        ModalAnswers answers({noteAndPressOk(&opening), LookAndGoBack(&window)});
        ShowHallOfFame(&owner, Game{});
        EXPECT_EQ(answers.Answered(), 2u);
    }
    EXPECT_TRUE(opening.message.text.startsWith("The hall of fame could not be read: "));
    EXPECT_EQ(opening.parent, &owner);
    EXPECT_TRUE(owner.frameGeometry().contains(opening.geometry.center()))
        << opening.geometry.x() << "," << opening.geometry.y();

    // Another choice in the lists of the shown window: over that window.
    Seen choosing;
    ModalAnswers answers({noteAndPressOk(&choosing), noteAndPressOk(&choosing)});
    HallOfFame_frm shown(&owner, {});
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    QTest::keyClick(shown.cboDifficulty, Qt::Key_Home);
    EXPECT_EQ(answers.Answered(), 2u);
    EXPECT_EQ(choosing.parent, &shown);
    EXPECT_TRUE(choosing.message.text.startsWith("The hall of fame could not be read: "));
}

TEST_F(HallOfFameTest, TheListsHoldEveryTypeLayoutAndDifficulty) {
    const HallOfFame_frm window(&owner, {});
    const auto entries = [](const QComboBox* list) {
        std::vector<std::pair<std::string, int>> items;
        for (int i = 0; i < list->count(); ++i) {
            items.emplace_back(list->itemText(i).toStdString(), list->itemData(i).toInt());
        }
        return items;
    };
    using Items = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(entries(window.cboPuzzleType),
              (Items{{"Sudoku", 0}, {"Sudoku-X", 1}, {"Tridoku", 2}}));
    EXPECT_EQ(entries(window.cboGridSize), (Items{{"4x4", 4},
                                                  {"6x6", 6},
                                                  {"8x8", 8},
                                                  {"9x9", 9},
                                                  {"10x10", 10},
                                                  {"12x12 (6x2)", 126},
                                                  {"12x12 (4x3)", 124},
                                                  {"14x14", 14},
                                                  {"15x15", 15}}));
    EXPECT_EQ(entries(window.cboGridSizeTridoku), (Items{{"4x4", 4}, {"9x9", 9}}));
    EXPECT_EQ(entries(window.cboDifficulty),
              (Items{{"Easy", 0}, {"Average", 1}, {"Hard", 2}, {"Difficult", 3}}));
    EXPECT_EQ(window.lblPuzzleType->text(), "Puzzle Type");
    EXPECT_EQ(window.lblGridSize->text(), "Grid Layout");
    EXPECT_EQ(window.lblDifficulty->text(), "Difficulty");
    EXPECT_EQ(window.lblTimeHeading->text(), "Time");
    EXPECT_EQ(window.lblWhoHeading->text(), " Who");
}

TEST_F(HallOfFameTest, TheWindowOpensOnThePuzzleInPlay) {
    struct Case {
        PuzzleType type;
        int16_t code;
        int16_t difficulty;
        const char* typeText;
        const char* grid;
        const char* tridokuGrid;
        const char* difficultyText;
    };
    const Case cases[] = {
        {PuzzleType::SudokuX, 124, 2, "Sudoku-X", "12x12 (4x3)", "9x9", "Hard"},
        {PuzzleType::Sudoku, 126, 3, "Sudoku", "12x12 (6x2)", "9x9", "Difficult"},
        {PuzzleType::Sudoku, 15, 0, "Sudoku", "15x15", "9x9", "Easy"},
        {PuzzleType::Tridoku, 4, 1, "Tridoku", "9x9", "4x4", "Average"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        Game game;
        game.puzzle.nPuzzleType = c.type;
        game.puzzle.nDifficulty = c.difficulty;
        ASSERT_TRUE(SetGridLayout(game, c.code));
        HallOfFame_frm window(&owner, HallOfFameKeysOf(game));
        window.show();
        const WindowSeen seen = Look(window);
        EXPECT_EQ(seen.type, c.typeText);
        EXPECT_EQ(seen.grid, c.grid);
        EXPECT_EQ(seen.tridokuGrid, c.tridokuGrid);
        EXPECT_EQ(seen.tridokuListShown, c.type == PuzzleType::Tridoku);
        EXPECT_EQ(window.cboGridSize->isVisible(), c.type != PuzzleType::Tridoku);
        EXPECT_EQ(seen.difficulty, c.difficultyText);
    }
}

TEST_F(HallOfFameTest, ChoosingInTheListsShowsThatTableReadAnew) {
    SetFileBytes(Encoded(Table(2, 1, 9)));
    HallOfFame_frm window(&owner, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Tridoku: its own list in the same place, on 9x9, and the Tridoku 9 table.
    QTest::keyClick(window.cboPuzzleType, Qt::Key_End);
    EXPECT_EQ(window.cboPuzzleType->currentText(), "Tridoku");
    EXPECT_TRUE(window.cboGridSizeTridoku->isVisible());
    EXPECT_FALSE(window.cboGridSize->isVisible());
    EXPECT_EQ(window.cboGridSizeTridoku->geometry(), window.cboGridSize->geometry());
    EXPECT_EQ(window.cboGridSizeTridoku->currentText(), "9x9");
    EXPECT_EQ(window.lblTimes->text(), "00:10:00\n00:20:00\n00:30:00\n00:40:00\n00:50:00\n");
    EXPECT_TRUE(window.lblNames->text().startsWith(QString("Ada").leftJustified(50) + "\n"));

    QTest::keyClick(window.cboGridSizeTridoku, Qt::Key_Home);
    EXPECT_EQ(window.cboGridSizeTridoku->currentText(), "4x4");
    EXPECT_TRUE(window.lblNames->text().startsWith(QString::fromStdString(kDefaultName)));

    QTest::keyClick(window.cboPuzzleType, Qt::Key_Home);
    EXPECT_TRUE(window.cboGridSize->isVisible());
    EXPECT_FALSE(window.cboGridSizeTridoku->isVisible());

    // Each choice reads the file again: a table written meanwhile shows.
    HallOfFameRecord easy = Table(0, 0, 9);
    easy.Entry(1).Name = FitHallOfFameName("Ivy");
    SetFileBytes(Encoded(Table(2, 1, 9)) + Encoded(easy));
    QTest::keyClick(window.cboDifficulty, Qt::Key_Home);
    EXPECT_EQ(window.cboDifficulty->currentText(), "Easy");
    EXPECT_TRUE(window.lblNames->text().startsWith("Ivy "));
    QTest::keyClick(window.cboGridSize, Qt::Key_Home);
    EXPECT_EQ(window.cboGridSize->currentText(), "4x4");
    EXPECT_TRUE(window.lblNames->text().startsWith(QString::fromStdString(kDefaultName)));
}

TEST_F(HallOfFameTest, TimesShowHoursPastADay) {
    HallOfFameRecord record = Table(0, 1, 9);
    record.Entry(1).Time = kMinute / 2;
    record.Entry(2).Time = 59 * kMinute + 59 * kSecond;
    record.Entry(3).Time = 1 - kSecond;
    record.Entry(4).Time = 1 + (2 * 60 + 3) * kMinute + 4 * kSecond;
    record.Entry(5).Time = 100.0 / 24;
    SetFileBytes(Encoded(record));
    const HallOfFame_frm window(&owner, {});
    EXPECT_EQ(window.lblTimes->text(), "00:00:30\n00:59:59\n23:59:59\n26:03:04\n100:00:00\n");
}

TEST_F(HallOfFameTest, EscapeOrTheBackButtonClosesTheWindowAndNoOtherKey) {
    HallOfFame_frm window(&owner, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.cboDifficulty->setFocus();
    QTest::keyClick(window.cboDifficulty, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(window.cboDifficulty, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    HallOfFame_frm again(&owner, {});
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QTest::mouseClick(again.picBack, Qt::LeftButton);
    EXPECT_FALSE(again.isVisible());
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the window on a played table as
// hall-of-fame.png there.
TEST_F(HallOfFameTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    HallOfFameRecord record = DefaultHallOfFame(1, 2, 124);
    record.Entry(1) = {(7 * 60 + 42) * kSecond, FitHallOfFameName("Margaret")};
    record.Entry(2) = {(12 * 60 + 5) * kSecond, FitHallOfFameName("Zo\xEB")};
    record.Entry(3) = {(1 * 3600 + 2 * 60 + 17) * kSecond, FitHallOfFameName("Kit")};
    record.Entry(4) = {(25 * 3600 + 3 * 60) * kSecond, FitHallOfFameName("Ansel Thorne")};
    record.Entry(5) = {(27 * 3600 + 10 * 60 + 9) * kSecond, FitHallOfFameName("")};
    SetFileBytes(Encoded(record));
    HallOfFame_frm window(nullptr, {1, 2, 124});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(folder) + "/hall-of-fame.png"));
}

}  // namespace
}  // namespace tessaly
