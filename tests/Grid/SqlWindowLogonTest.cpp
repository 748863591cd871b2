// The SQL window's own session logs on while the window opens, and off when the window goes or
// switches to another connection: the server may take its time, and the window keeps answering
// meanwhile. PostgreSQL and MariaDB reach their servers through a
// relay the test holds; the scripted Oracle client delays the logon itself.
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Editor/SqlEditorCommandIds.h"
#include "FakeOracleClient.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/GridStringIds.h"
#include "Grid/GridSystemCases.h"
#include "Kernel/CursorRun.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Shell/AStatusBar.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <memory>

namespace {

namespace C = SqlEditorCommand;
using GridSystems::SystemCase;

// The stand-in's delay of the window's logon: long enough for the steps a test takes while it is
// held, which end on conditions, not on the delay.
constexpr unsigned OracleLogonMs = 3000;

class SqlWindowLogonTest : public SqlWindowFixture, public ::testing::WithParamInterface<SystemCase> {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        const SystemCase& system = GetParam();
        scope = std::make_unique<GridSystems::SystemScope>(system);
        GridSystems::requireServer(system, *scope);
        if (!scope->available())
            return;
        ServerSettings settings = scope->settings.value_or(ServerSettings{});
        if (relayed()) {
            relay = std::make_unique<CuttableProxy>(settings.host, settings.port.toInt());
            ASSERT_NE(relay->Port(), 0);
            settings.host = QStringLiteral("127.0.0.1");
            settings.port = QString::number(relay->Port());
        }
        login = system.login(settings);
        relayedSettings = settings;
        ScriptedNode* root = tree->add(QStringLiteral("connection"));
        first = root;
        root->SetType(ConnectionKinds::ofDbType(system.dbType)->rootElement);
        QString shown = QStringLiteral("tester");
        root->SetConnection(login.get(), &shown, nullptr, nullptr, nullptr, nullptr);
        tree->select({root});
    }
    void TearDown() override {
        if (relay)
            relay->Hold(false);
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList())
            delete open;
        login.reset();
        other.reset();
        counter.reset();
        relay.reset();
        scope.reset();
        SqlWindowFixture::TearDown();
    }

    bool relayed() const { return GetParam().dbType != DbType::Oracle; }
    // The next logon waits for the server until `letGo` (Oracle: until the stand-in's delay).
    void holdLogon() {
        if (relay)
            relay->Hold(true);
        else
            FakeOracle::delayNextLogon(OracleLogonMs);
    }
    void letGo() {
        if (relay)
            relay->Hold(false);
    }
    // The next logoff waits for the server until `letGo` (Oracle: for the stand-in's delay).
    void holdLogoff() {
        if (relay)
            relay->Hold(true);
        else
            FakeOracle::delayNextLogoff(OracleLogonMs);
    }
    // The sessions the server holds for the test's login, apart from the one that counts them.
    int serverSessions() {
        const int dbType = GetParam().dbType;
        if (dbType == DbType::Oracle) {
            int sessions = 0;
            for (int session = 0; session < FakeOracle::sessionCount(); ++session)
                sessions += FakeOracle::isLoggedOn(session) ? 1 : 0;
            return sessions;
        }
        if (!counter)
            counter = GetParam().login(scope->settings.value_or(ServerSettings{}));
        const CursorRun counted =
            dbType == DbType::PostgreSQL
                ? runStatement<APostgreSQLCursor>(
                      counter.get(),
                      QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE "
                                     "usename = current_user AND pid <> pg_backend_pid()"),
                      1)
                : runStatement<AMySqlCursor>(
                      counter.get(),
                      QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                     "WHERE USER = SUBSTRING_INDEX(USER(), '@', 1) AND "
                                     "ID <> CONNECTION_ID()"),
                      1);
        return counted.rows.isEmpty() ? -1 : counted.rows.first().value(0).trimmed().toInt();
    }
    // Opens a SQL window on the node by the main frame's command; its editor, or null.
    CSampleView* openWindow() {
        const int before = windowCount();
        if (!trigger(CommandId::SqlWindow) || windowCount() != before + 1)
            return nullptr;
        return activeEditor();
    }
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    QString statusText() const { return frame->GetStatusBar()->GetPaneText(); }
    static QString connecting() { return QCoreApplication::translate("CMyGridView", "Connecting ..."); }
    // The stand-in's session of the window (the node's is the first) is logged off again.
    static bool windowSessionClosed() {
        return FakeOracle::sessionCount() >= 2 && !FakeOracle::isLoggedOn(1);
    }

    std::unique_ptr<GridSystems::SystemScope> scope;
    std::unique_ptr<CuttableProxy> relay;
    std::unique_ptr<AConnection> login;
    ServerSettings relayedSettings;
    ScriptedNode* first = nullptr;
    // The login of a second node, for a switch of the window's connection.
    std::unique_ptr<AConnection> other;
    // The test's own session to the server, past the relay.
    std::unique_ptr<AConnection> counter;
};

// While the server holds the logon the window answers and says that it is connecting; the
// statement given meanwhile runs once, after the logon, and its rows come whole.
TEST_P(SqlWindowLogonTest, AStatementGivenWhileTheLogonIsHeldRunsOnceAfterItWithTheWindowAnswering) {
    if (!scope->available())
        return;
    holdLogon();
    Heartbeat beat;
    CSampleView* editor = openWindow();
    ASSERT_NE(editor, nullptr);
    CMyGridView* grid = editor->GetGridView();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->IsLoggingOn()) << qPrintable(output());
    EXPECT_EQ(grid->GetConnection(), nullptr);
    EXPECT_EQ(editor->GetBusy(), 1);
    EXPECT_EQ(grid->GetGrid()->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(statusText(), connecting());
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return frame->GetCommandRouter()->GetAction(C::BrowseBreak)->isEnabled(); }, 5000))
        << "Cancel gives the logon up";

    typeInto(editor, GetParam().rows250);
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    ASSERT_TRUE(trigger(C::Browse));
    beat.Restart();
    ASSERT_TRUE(QTest::qWaitFor([&beat] { return beat.Beats() >= 20; }, 10000));
    EXPECT_TRUE(grid->IsLoggingOn()) << "the server still holds the logon";
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_LE(beat.LongestCpuMs(), 50.0);

    letGo();
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
    ASSERT_TRUE(QTest::qWaitFor(
        [grid] { return grid->GetResult() != nullptr && !grid->GetResult()->IsRunning(); }, 20000));
    EXPECT_EQ(finished.count(), 1) << "the statement ran once";
    EXPECT_TRUE(finished.first().first().toBool()) << qPrintable(output());
    EXPECT_NE(grid->GetConnection(), nullptr);
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    EXPECT_EQ(grid->GetGrid()->GetItemText(1, 1), u"1");
    EXPECT_EQ(grid->GetGrid()->GetItemText(100, 2), u"row 100");
    EXPECT_EQ(editor->GetBusy(), 0);
    EXPECT_NE(statusText(), connecting());
    if (!relayed()) {
        const std::vector<std::string> statements = FakeOracle::executed(1);
        EXPECT_EQ(std::count_if(
                      statements.begin(), statements.end(),
                      [](const std::string& text) { return text.find("grid_rows") != std::string::npos; }),
                  1)
            << "the window's session ran the statement once";
    }
}

// Escape while the logon is held gives it up: the window no longer waits, says so, and has no
// session; the one the server answers later is closed again.
TEST_P(SqlWindowLogonTest, EscapeDuringTheHeldLogonGivesItUpAndItsSessionIsClosed) {
    if (!scope->available())
        return;
    holdLogon();
    CSampleView* editor = openWindow();
    ASSERT_NE(editor, nullptr);
    CMyGridView* grid = editor->GetGridView();
    ASSERT_TRUE(grid != nullptr && grid->IsLoggingOn());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return frame->GetCommandRouter()->GetAction(C::BrowseBreak)->isEnabled(); }, 5000));
    editor->setFocus();
    QTest::keyClick(editor->GetArea(), Qt::Key_Escape);
    EXPECT_FALSE(grid->IsLoggingOn());
    EXPECT_EQ(grid->GetConnection(), nullptr);
    EXPECT_EQ(editor->GetBusy(), 0);
    EXPECT_NE(statusText(), connecting());
    EXPECT_TRUE(output().contains(Strings::load(GridStringId::RequestCanceled))) << qPrintable(output());

    letGo();
    if (!relayed())
        EXPECT_TRUE(QTest::qWaitFor(windowSessionClosed, 20000)) << "the given-up session is logged off";
    // A statement given now finds no session, and says so.
    boxes->clear();
    typeInto(editor, GetParam().rows250);
    ASSERT_TRUE(trigger(C::Browse));
    EXPECT_TRUE(QTest::qWaitFor([this] { return boxes->count() > 0; }, 5000));
    EXPECT_EQ(boxes->texts().value(0), Strings::load(StringId::NotConnected));
    EXPECT_EQ(grid->GetConnection(), nullptr);
}

// A window closed while its logon is held goes at once; the answer that comes later is dropped,
// and the next window on the node works.
TEST_P(SqlWindowLogonTest, AWindowClosedDuringTheHeldLogonGoesAndTheNextOneWorks) {
    if (!scope->available())
        return;
    holdLogon();
    ASSERT_NE(openWindow(), nullptr);
    QPointer<AChildFrm> closing = activeWindow();
    closing->close();
    ASSERT_TRUE(QTest::qWaitFor([&closing] { return closing.isNull() || !closing->isVisible(); }, 5000));
    delete closing.data();

    letGo();
    if (!relayed())
        ASSERT_TRUE(QTest::qWaitFor(windowSessionClosed, 20000)) << "the dropped session is logged off";
    CSampleView* editor = openWindow();
    ASSERT_NE(editor, nullptr);
    CMyGridView* grid = loggedOnGrid(editor);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
    typeInto(editor, GetParam().rows250);
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    ASSERT_TRUE(trigger(C::Browse));
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
}

// A logon the server refuses (Oracle) or whose connection breaks (the relay cut) writes the
// client's text; the statement given meanwhile then finds no session and says so, after it.
TEST_P(SqlWindowLogonTest, AFailedLogonWritesItsTextAndTheStatementGivenMeanwhileFindsNoSession) {
    if (!scope->available())
        return;
    QString expected;
    if (relayed()) {
        relay->Hold(true);
    } else {
        // What the client says of the refusal, as a session of the test's own meets it.
        FakeOracle::refuseNextLogon(1017, "ORA-01017: invalid username/password; logon denied");
        AOracleConnection refused;
        ASSERT_NE(refused.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
                  0);
        expected = refused.GetError();
        ASSERT_FALSE(expected.isEmpty());
        FakeOracle::refuseNextLogon(1017, "ORA-01017: invalid username/password; logon denied");
    }
    const qsizetype before = output().size();
    CSampleView* editor = openWindow();
    ASSERT_NE(editor, nullptr);
    CMyGridView* grid = editor->GetGridView();
    ASSERT_NE(grid, nullptr);
    boxes->clear();
    typeInto(editor, GetParam().rows250);
    ASSERT_TRUE(trigger(C::Browse));
    if (relayed())
        relay->Cut();
    ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->IsLoggingOn(); }, 20000));
    EXPECT_EQ(grid->GetConnection(), nullptr);
    const QString written = output().mid(before).trimmed();
    EXPECT_FALSE(written.isEmpty()) << "the failure is written";
    if (!expected.isEmpty())
        EXPECT_TRUE(written.contains(expected.trimmed())) << qPrintable(written);
    EXPECT_TRUE(QTest::qWaitFor([this] { return boxes->count() > 0; }, 5000));
    EXPECT_EQ(boxes->texts().value(0), Strings::load(StringId::NotConnected));
    EXPECT_EQ(editor->GetBusy(), 0);
}

// The window's session logs off on its worker, whether the window goes or switches to another
// node's connection: while the server holds the logoff the window answers, the session stays at
// the server, and once the server answers it is gone there; the switched window's next statement
// runs on its new session.
TEST_P(SqlWindowLogonTest, TheOldSessionLogsOffOnItsWorkerWhileTheServerHoldsIt) {
    if (!scope->available())
        return;
    other = GetParam().login(relayedSettings);
    ScriptedNode* second = tree->add(QStringLiteral("second connection"));
    second->SetType(ConnectionKinds::ofDbType(GetParam().dbType)->rootElement);
    QString shown = QStringLiteral("other");
    second->SetConnection(other.get(), &shown, nullptr, nullptr, nullptr, nullptr);
    for (const bool switchIt : {false, true}) {
        SCOPED_TRACE(switchIt ? "switch" : "close");
        tree->select({first});
        CSampleView* editor = openWindow();
        CMyGridView* grid = loggedOnGrid(editor);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
        const int sessions = serverSessions();
        ASSERT_GE(sessions, 3) << "the nodes' sessions and the window's";
        QPointer<AChildFrm> window = activeWindow();
        AConnectionSwitcher* switcher = window->GetConnectionSwitcher();
        ASSERT_NE(switcher, nullptr);
        switcher->showPopup();
        switcher->hidePopup();
        const int otherEntry = int(switcher->GetInternalList().indexOf(QStringLiteral("second connection")));
        ASSERT_GE(otherEntry, 0) << qPrintable(switcher->GetInternalList().join(u'|'));

        holdLogoff();
        Heartbeat beat;
        if (switchIt) {
            switcher->setFocus();
            QTest::keyClick(switcher, otherEntry > switcher->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(switcher->currentIndex(), otherEntry);
        } else {
            window->close();
            ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isNull() || !window->isVisible(); }, 5000));
            delete window.data();
        }
        beat.Restart();
        ASSERT_TRUE(QTest::qWaitFor([&beat] { return beat.Beats() >= 20; }, 10000));
        EXPECT_LE(beat.LongestCpuMs(), 50.0);
        EXPECT_EQ(serverSessions(), sessions) << "the server still holds the logoff";
        if (switchIt) {
            EXPECT_TRUE(grid->IsLoggingOn()) << "the new session waits for the old one's logoff";
            EXPECT_EQ(editor->GetBusy(), 1);
            EXPECT_EQ(statusText(), connecting());
        }

        letGo();
        if (!switchIt) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return serverSessions() == sessions - 1; }, 20000))
                << serverSessions();
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->IsLoggingOn(); }, 20000));
        ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
        EXPECT_EQ(serverSessions(), sessions) << "the old session gone, the new one there";
        typeInto(editor, GetParam().rows250);
        QSignalSpy finished(grid, &CMyGridView::runFinished);
        ASSERT_TRUE(trigger(C::Browse));
        ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000)) << qPrintable(output());
        EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
    }
}

// The program's end while the server holds the window's logoff: the main window closes by its
// command and the program goes as main() ends it, without waiting for the server; the logoff ends
// on its worker once the server answers.
TEST_P(SqlWindowLogonTest, TheProgramsEndWaitsForNoLogoffTheServerHolds) {
    if (!scope->available())
        return;
    CMyGridView* grid = loggedOnGrid(openWindow());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
    const int sessions = serverSessions();
    holdLogoff();
    // The project the test's nodes made is not saved.
    boxes->answer(MessageBox::IdNo);
    ASSERT_TRUE(trigger(CommandId::AppExit));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isVisible(); }, 5000));
    tree.reset();
    boxes.reset();
    app.reset();
    EXPECT_EQ(serverSessions(), sessions) << "the server still holds the logoff";

    // The program again, for what follows.
    SqlWindowFixture::SetUp();
    letGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return serverSessions() == sessions - 1; }, 20000)) << serverSessions();
}

INSTANTIATE_TEST_SUITE_P(Systems, SqlWindowLogonTest,
                         ::testing::Values(GridSystems::systems[0], GridSystems::systems[1],
                                           GridSystems::systems[5]),
                         GridSystems::nameOf);

} // namespace
