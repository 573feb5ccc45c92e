// The update check against a real HTTP server on 127.0.0.1: the window of the menu command and
// its one report, the quiet check at start-up, the schedule, and OpenDocument.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/auxiliary/open_document.h"
#include "game/auxiliary/update_check.h"
#include "game/ui/update_frm.h"
#include "game/auxiliary/update_schedule.h"
#include "game/auxiliary/version_file_request.h"
#include "game/core/settings_store.h"
#include "game/core/web_addresses.h"
#include "game/ui/game_windows.h"
#include "tests/game/test_support.h"
#include "tests/game/url_catcher.h"

namespace tessaly {
namespace {

using test::AnswerNextMessageBox;

// Default path for both the served route and Address(); each test re-serves its own answer under
// it, so one address fits every case.
constexpr const char* kVersionPath = "/CurrentVersion.txt";

// What the server answers for one path. A silent route accepts the connection and never answers.
struct Route {
    // An empty redirect means no Location header is written; status 0 is used only by Silent(),
    // whose answer is never sent.
    Route(int answerStatus, QByteArray answerBody, QByteArray redirect = {})
        : status(answerStatus), body(std::move(answerBody)), location(std::move(redirect)) {}
    // Accept() returns before writing anything for a silent route, so the client's connection
    // stays open until the client gives up by itself.
    static Route Silent() {
        Route route(0, {});
        route.silent = true;
        return route;
    }

    // Written as-is into the status line, so 300, 302, 304 and 500 reach the client exactly as
    // given.
    int status = 200;
    QByteArray body;
    // Sent as a Location header only when non-empty.
    QByteArray location;  // a redirect's target
    bool silent = false;
};

// A small HTTP server on 127.0.0.1 that answers each request by its path; any other path is 404.
class VersionServer {
public:
    // Port 0 lets the system choose a free port, which Address() then reads back. EXPECT rather
    // than ASSERT because a constructor cannot return early.
    VersionServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
    }

    // insert_or_assign replaces an earlier route for the same path, which lets a loop re-serve the
    // version path once per case.
    void Serve(const QByteArray& path, const Route& route) {
        routes_.insert_or_assign(path, route);
    }
    [[nodiscard]] QString Address(const QByteArray& path = kVersionPath) const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) +
               QString::fromLatin1(path);
    }
    // Counts every request whose header block arrived complete, silent and 404 ones included, so a
    // test can see that the network was or was not asked.
    [[nodiscard]] int Requests() const { return requests_; }

private:
    // Drains every queued connection; each socket gets its own buffer, held by a shared_ptr so
    // that the lambda's copies keep adding to one buffer across readyRead calls.
    void Accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                *request += socket->readAll();
                // Headers may arrive in pieces; nothing is answered until the blank line that ends
                // them, and any body is ignored.
                if (!request->contains("\r\n\r\n")) return;
                ++requests_;
                // "GET /CurrentVersion.txt HTTP/1.1" splits on spaces into the method, the path
                // and the version; value(1) yields an empty path when there is none, which then
                // falls through to 404.
                const QByteArray path = request->split(' ').value(1);
                // Emptied so that a later request on the same socket is not parsed together with
                // this one.
                request->clear();
                const auto found = routes_.find(path);
                const Route route =
                    found != routes_.end() ? found->second : Route{404, "Not found"};
                // Returns after the request was counted, so a silent server still shows one
                // request.
                if (route.silent) return;
                QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
                if (!route.location.isEmpty()) answer += "Location: " + route.location + "\r\n";
                // The body length is declared and the connection is closed after it, so each
                // connection carries exactly one answer.
                answer += "Content-Type: text/plain\r\nContent-Length: " +
                          QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n" +
                          route.body;
                socket->write(answer);
                socket->disconnectFromHost();
            });
            // The socket is the context object of both connections, so they end when it is deleted
            // after the peer disconnects.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer server_;
    std::map<QByteArray, Route> routes_;
    int requests_ = 0;
};

// Points the version file's address somewhere else for one test.
class UpdateAddress {
public:
    // Reads the variable before overwriting it; the destructor puts back the value read here, so
    // the address change lasts only for this object's scope. Copying is deleted so that only one
    // object restores it.
    explicit UpdateAddress(const QString& address) : old_(qgetenv(kVersionFileOverride)) {
        qputenv(kVersionFileOverride, address.toUtf8());
    }
    ~UpdateAddress() { qputenv(kVersionFileOverride, old_); }
    UpdateAddress(const UpdateAddress&) = delete;
    UpdateAddress& operator=(const UpdateAddress&) = delete;

private:
    QByteArray old_;
};

QString StoredDate() {
    return LoadSetting(QStringLiteral("Settings"), QStringLiteral("DateCheckedForUpdate"),
                       QStringLiteral("<none>"));
}

// Formatted by the same function that stores the date, so the two compare as equal text.
QString Today() {
    return UpdateDateText(QDate::currentDate());
}

const QString kOfferTitle = QStringLiteral("New version available");
const QString kFailureText = QStringLiteral("Unable to access website to check for new version");

// OfferText("5.3") gives "A new version (V5.3) is available for download. Do you want to download
// it now?".
QString OfferText(const QString& version) {
    return QStringLiteral("A new version (V") + version +
           QStringLiteral(") is available for download. Do you want to download it now?");
}

class UpdateCheckTest : public test::WindowTest {
protected:
    // Runs the menu command to its end, answering its report with the button.
    std::shared_ptr<test::Answered> CheckFromMenu(QMessageBox::StandardButton answer) {
        // Armed before the trigger, because the menu command runs through to its report before
        // trigger() returns.
        auto answered = AnswerNextMessageBox(answer);
        window->mnuCheckForUpdate->trigger();
        return answered;
    }

    // A fresh server per test, so routes and request counts never carry over between tests.
    VersionServer server;
};

struct Outcome {
    const char* name;
    Route route;
    QMessageBox::Icon icon;
    QString title;
    QString text;
    // Whether DateCheckedForUpdate holds today's date afterwards; every failing case leaves it
    // unset.
    bool dateWritten;
};

TEST_F(UpdateCheckTest, EachVersionFileEndsInItsOneReport) {
    // "5.2" plus 5000 spaces is 5003 bytes, over the 4096 bytes taken, so it fails even though its
    // visible text equals the current version.
    const QByteArray tooLong = "5.2" + QByteArray(5000, ' ');
    // Only the exact text "5.2" counts as no update; any other text offers itself, control bytes
    // are shown as \xNN escapes, 4096 bytes are accepted and shown as 40 characters and an
    // ellipsis, and 4097 bytes are refused.
    const std::vector<Outcome> outcomes = {
        {"the same version",
         {200, "5.2"},
         QMessageBox::Information,
         QStringLiteral("No Update available"),
         QStringLiteral("No new update"),
         true},
        {"a newer version",
         {200, "5.3"},
         QMessageBox::Question,
         kOfferTitle,
         OfferText("5.3"),
         true},
        {"an older version",
         {200, "5.1"},
         QMessageBox::Question,
         kOfferTitle,
         OfferText("5.1"),
         true},
        {"more text after it",
         {200, "5.2 beta"},
         QMessageBox::Question,
         kOfferTitle,
         OfferText("5.2 beta"),
         true},
        {"a line break after it, shown escaped",
         {200, "5.2\n"},
         QMessageBox::Question,
         kOfferTitle,
         OfferText("5.2\\x0A"),
         true},
        {"an escape sequence, shown escaped",
         {200, "5.3\x1b[2J\x07"},
         QMessageBox::Question,
         kOfferTitle,
         OfferText("5.3\\x1B[2J\\x07"),
         true},
        {"a version text of the most bytes taken, shown cut",
         {200, QByteArray(4096, '9')},
         QMessageBox::Question,
         kOfferTitle,
         OfferText(QString(40, u'9') + QStringLiteral("\u2026")),
         true},
        {"one byte more",
         {200, QByteArray(4097, '9')},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"an empty file",
         {200, ""},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"only blanks",
         {200, " \r\n\t "},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"a missing file",
         {404, "5.2"},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"a server error",
         {500, "5.2"},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        // Qt follows neither of these itself, nor reports them as errors.
        {"multiple choices",
         {300, "5.3"},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"not modified",
         {304, "5.3"},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"a redirect elsewhere",
         {302, "", "/Elsewhere.txt"},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
        {"a page far too long",
         {200, tooLong},
         QMessageBox::Information,
         QStringLiteral("Error"),
         kFailureText,
         false},
    };
    // Serves the current version at the redirect's target, so a followed redirect would end in "No
    // new update" rather than the expected error.
    server.Serve("/Elsewhere.txt", {200, "5.2"});
    const UpdateAddress address(server.Address());
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        // Clears the date written by the previous case, so each case's dateWritten is judged on
        // its own.
        test::ClearSettings();
        server.Serve(kVersionPath, outcome.route);
        const auto answered = CheckFromMenu(QMessageBox::No);
        EXPECT_TRUE(answered->shown);
        EXPECT_EQ(answered->icon, outcome.icon);
        EXPECT_EQ(answered->title, outcome.title);
        EXPECT_EQ(answered->text, outcome.text);
        EXPECT_EQ(StoredDate(), outcome.dateWritten ? Today() : QStringLiteral("<none>"));
        // The window has closed after its one report: nothing else is left open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(window->findChild<Update_frm*>(), nullptr);
    }
}

TEST_F(UpdateCheckTest, AddressCaseDoesNotMatterButAnotherPlaceDoes) {
    server.Serve(kVersionPath, {200, "5.2"});
    // Both spellings are served because routes are case-sensitive; the check must reach the
    // lower-case address it was given and read the same version there.
    server.Serve("/currentversion.txt", {200, "5.2"});
    // The server's answer for the same address written in other letters is the version file.
    const UpdateAddress address(server.Address("/currentversion.txt"));
    const auto answered = CheckFromMenu(QMessageBox::Ok);
    EXPECT_EQ(answered->text, QStringLiteral("No new update"));
}

TEST_F(UpdateCheckTest, YesOnTheOfferOpensTheInstallerAddress) {
    server.Serve(kVersionPath, {200, "6.0"});
    const UpdateAddress address(server.Address());
    const test::UrlCatcher catcher;
    // Yes on the offer hands kInstallerAddress to the desktop exactly once, and the date is stored
    // as for any version found.
    const auto answered = CheckFromMenu(QMessageBox::Yes);
    EXPECT_EQ(answered->text, OfferText("6.0"));
    ASSERT_EQ(catcher.opened.size(), 1U);
    EXPECT_EQ(catcher.opened[0], QUrl(QString::fromLatin1(kInstallerAddress)));
    EXPECT_EQ(StoredDate(), Today());
}

TEST_F(UpdateCheckTest, ServerThatNeverAnswersFailsAfterFiveSeconds) {
    server.Serve(kVersionPath, Route::Silent());
    const UpdateAddress address(server.Address());
    QElapsedTimer clock;
    clock.start();
    const auto answered = CheckFromMenu(QMessageBox::Ok);
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(answered->title, QStringLiteral("Error"));
    EXPECT_EQ(answered->text, kFailureText);
    // At least the timeout, less 100 ms of slack; at most 5 s over it, so a check that waited on
    // the socket indefinitely would fail.
    EXPECT_GE(elapsed, kVersionFileTimeoutMs - 100);
    EXPECT_LT(elapsed, kVersionFileTimeoutMs + 5000);
    EXPECT_EQ(StoredDate(), QStringLiteral("<none>"));
    // One request only: the check does not retry after the timeout.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(UpdateCheckTest, NoServerAndAddressesThatAreNotWebAddressesFail) {
    for (const QString& where :
         {QStringLiteral("http://127.0.0.1:1/CurrentVersion.txt"),
          QStringLiteral("file:///etc/hostname"), QStringLiteral("not an address")}) {
        SCOPED_TRACE(where.toStdString());
        const UpdateAddress address(where);
        const auto answered = CheckFromMenu(QMessageBox::Ok);
        EXPECT_EQ(answered->text, kFailureText);
        EXPECT_EQ(StoredDate(), QStringLiteral("<none>"));
    }
}

TEST_F(UpdateCheckTest, MenuCommandPausesTheRunningGame) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    ASSERT_TRUE(session.play.bClockRunning);
    server.Serve(kVersionPath, {200, "5.2"});
    const UpdateAddress address(server.Address());
    const auto answered = CheckFromMenu(QMessageBox::Ok);
    EXPECT_TRUE(answered->shown);
    // The report box comes after the clock has stopped and the game is left to resume into its
    // pause screen.
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
}

// The quiet check at start-up returns at once; what it finds arrives later.
TEST_F(UpdateCheckTest, QuietCheckAsksOnlyWhenAnotherVersionIsFound) {
    // Frequency "0" is due at any day count, even for a date in the future, so the quiet check
    // always goes to the network here.
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("CheckForUpdate"), QStringLiteral("0"));
    const UpdateAddress address(server.Address());

    server.Serve(kVersionPath, {200, "5.3"});
    StartPuzzle(PuzzleType::Sudoku, 4);
    auto answered = AnswerNextMessageBox(QMessageBox::No);
    window->CheckForUpdates();
    // CheckForUpdates returned without showing anything and without pausing the clock; the answer
    // arrives later through the event loop.
    EXPECT_FALSE(answered->shown);
    EXPECT_TRUE(session.play.bClockRunning);
    // Processes events for up to 3000 ms until the offer appears.
    QTRY_VERIFY_WITH_TIMEOUT(answered->shown, 3000);
    EXPECT_EQ(answered->title, kOfferTitle);
    EXPECT_EQ(answered->text, OfferText("5.3"));
    EXPECT_EQ(StoredDate(), Today());
    EXPECT_FALSE(session.play.bClockRunning);  // the question paused the game

    // The same version, or a failure, says nothing; only a version text records the date.
    for (const Route& route : {Route{200, "5.2"}, Route{404, "5.3"}, Route{200, ""}}) {
        SCOPED_TRACE(route.body.toStdString());
        test::ClearSettings();
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("CheckForUpdate"),
                     QStringLiteral("0"));
        server.Serve(kVersionPath, route);
        const int before = server.Requests();
        answered = AnswerNextMessageBox(QMessageBox::No);
        window->CheckForUpdates();
        // Waits until the request has reached the server, then 200 ms more so that the reply is
        // handled before checking that no box was shown.
        QTRY_COMPARE_WITH_TIMEOUT(server.Requests(), before + 1, 3000);
        QTest::qWait(200);
        EXPECT_FALSE(answered->shown);
        EXPECT_EQ(StoredDate(),
                  route.status == 200 && route.body == "5.2" ? Today() : QStringLiteral("<none>"));
    }
}

TEST_F(UpdateCheckTest, QuietCheckAsksNothingOfTheNetworkWhenNotDue) {
    server.Serve(kVersionPath, {200, "5.3"});
    const UpdateAddress address(server.Address());
    // Frequency 2 is due only from 7 days, so a check 3 days ago is not due; the second call uses
    // -1, which is never due.
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("CheckForUpdate"), QStringLiteral("2"));
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("DateCheckedForUpdate"),
                 UpdateDateText(QDate::currentDate().addDays(-3)));
    window->CheckForUpdates();
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("CheckForUpdate"),
                 QStringLiteral("-1"));
    window->CheckForUpdates();
    QTest::qWait(300);
    EXPECT_EQ(server.Requests(), 0);
}

// The program's main window, created for the first puzzle, starts the quiet check itself.
TEST_F(UpdateCheckTest, ProgramMainWindowChecksAtStart) {
    server.Serve(kVersionPath, {200, "5.4"});
    const UpdateAddress address(server.Address());
    // No CheckForUpdates call here: creating the main window starts the quiet check, and its
    // question appears only after MainWindow() has returned.
    GameWindows windows(session);
    const auto answered = AnswerNextMessageBox(QMessageBox::No);
    windows.MainWindow();
    EXPECT_FALSE(answered->shown);
    QTRY_VERIFY_WITH_TIMEOUT(answered->shown, 3000);
    EXPECT_EQ(answered->text, OfferText("5.4"));
}

TEST(UpdateSchedule, EachFrequencyAgainstTheDaysSinceTheLastCheck) {
    const QDate today(2026, 3, 1);
    struct Case {
        int32_t frequency;
        int daysAgo;
        bool due;
    };
    // -1 is never due; 0 is always due; 1 is due from 1 day, 2 from 7 and 3 from 31. The
    // out-of-range 9 and -5 act like 2, and a date in the future is due only under 0.
    const std::vector<Case> cases = {
        {-1, 400, false}, {0, 0, true},   {1, 0, false}, {1, 1, true},   {2, 6, false},
        {2, 7, true},     {3, 30, false}, {3, 31, true}, {9, 6, false},  {9, 7, true},
        {-5, 6, false},   {-5, 7, true},  {0, -3, true}, {1, -3, false},
    };
    for (const Case& c : cases) {
        // Each stored date goes through UpdateDateText, so the cases also cover reading back the
        // written form.
        const QString stored = UpdateDateText(today.addDays(-c.daysAgo));
        EXPECT_EQ(IsUpdateCheckDue(c.frequency, stored, today), c.due)
            << "frequency " << c.frequency << ", last check " << c.daysAgo << " days ago ("
            << stored.toStdString() << ")";
    }
    // A date that cannot be read counts as a year ago: due for every frequency but never.
    for (const QString& garbage : {QString(), QStringLiteral("yesterday"),
                                   QStringLiteral("31 Feb 2026"), QStringLiteral("01 Xyz 2026")}) {
        // An unreadable date counts as a year ago, more than 31 days, so every frequency other
        // than -1 is due, the out-of-range 7 included.
        for (const int32_t frequency : {0, 1, 2, 3, 7}) {
            EXPECT_TRUE(IsUpdateCheckDue(frequency, garbage, today))
                << garbage.toStdString() << ", frequency " << frequency;
        }
        EXPECT_FALSE(IsUpdateCheckDue(-1, garbage, today)) << garbage.toStdString();
    }
}

TEST(UpdateSchedule, DateIsWrittenDayMonthYearAndReadBack) {
    // Copies the current default locale; setDefault affects the whole process, so it is put back
    // at the end for later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(UpdateDateText(QDate(2026, 3, 5)), QStringLiteral("05 Mar 2026"));
    EXPECT_EQ(ReadUpdateDate(QStringLiteral("05 Mar 2026")), QDate(2026, 3, 5));
    // A day written without its leading zero reads just as well.
    EXPECT_EQ(ReadUpdateDate(QStringLiteral("5 Mar 2026")), QDate(2026, 3, 5));
    // The month is the user's language; an English date still reads in another language.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString french = UpdateDateText(QDate(2026, 2, 5));
    // Under French the month name differs from the English abbreviation, yet both forms read back
    // to the same date below.
    EXPECT_NE(french, QStringLiteral("05 Feb 2026"));
    EXPECT_EQ(ReadUpdateDate(french), QDate(2026, 2, 5)) << french.toStdString();
    EXPECT_EQ(ReadUpdateDate(QStringLiteral("05 Feb 2026")), QDate(2026, 2, 5));
    QLocale::setDefault(previous);
}

TEST(UpdateSchedule, StoredSettingsDecide) {
    test::ClearSettings();
    const QDate today = QDate::currentDate();
    // Nothing stored: weekly, last checked a year ago.
    EXPECT_TRUE(UpdateCheckDue(today));
    RecordUpdateCheck(today.addDays(-3));
    // Three days under the weekly default is not yet due; switching to "1" (daily) makes the same
    // date due.
    EXPECT_FALSE(UpdateCheckDue(today));
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("CheckForUpdate"), QStringLiteral("1"));
    EXPECT_TRUE(UpdateCheckDue(today));
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("DateCheckedForUpdate"),
                 QStringLiteral("garbage"));
    StoreSetting(QStringLiteral("Settings"), QStringLiteral("CheckForUpdate"), QStringLiteral("3"));
    // An unreadable date under frequency "3" still counts as a year ago and is due.
    EXPECT_TRUE(UpdateCheckDue(today));
    test::ClearSettings();
}

TEST(OpenDocument, HandsOnlyWebAddressesToTheDesktop) {
    const test::UrlCatcher catcher;
    // The catcher also handles file, mailto and ftp, so any of these refused addresses reaching
    // the desktop would show up in opened.
    for (const char* refused :
         {"file:///etc/passwd", "/etc/passwd", "mailto:support@example.org", "ftp://example.org/x",
          "javascript:alert(1)", "http://", "https:relative", ""}) {
        EXPECT_FALSE(OpenDocument(QStringLiteral("open"), QString::fromLatin1(refused))) << refused;
    }
    // A verb other than "open" is refused even for a valid web address.
    EXPECT_FALSE(OpenDocument(QStringLiteral("print"), QStringLiteral("https://example.org/")));
    EXPECT_TRUE(catcher.opened.empty());
    EXPECT_TRUE(OpenDocument(QStringLiteral("open"), QStringLiteral("https://www.example.org/a")));
    // The scheme is matched regardless of letter case.
    EXPECT_TRUE(OpenDocument(QStringLiteral("open"), QStringLiteral("HTTP://www.example.org/")));
    ASSERT_EQ(catcher.opened.size(), 2U);
    // The address reaches the desktop unchanged.
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.example.org/a")));
}

}  // namespace
}  // namespace tessaly
