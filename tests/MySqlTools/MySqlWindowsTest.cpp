#include "../AMySql/MySqlTestLogins.h"
#include "../Dialogs/Controls/ModalDriver.h"
#include "../Editor/SqlWindowFixture.h"
#include "../Shell/ShellFixture.h"
#include "AMenu/AMenu.h"
#include "AMySql/ATreeMySqlDatabases.h"
#include "AMySql/ATreeMySqlUsers.h"
#include "AMySql/MySqlCatalogSession.h"
#include "DBUtilities/MySqlPrivilegeMatrix.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"
#include "Editor/AShowDDLView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Frames/AChildFrm.h"
#include "Frames/ATabFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/Forms/FormDdl.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "MySqlTools/AMySqlUsermanagerView.h"
#include "Sessionmanagement/AMySqlSessionView.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/AStatusBar.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/TreeListingLane.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/TemplateIds.h"
#include "support/Heartbeat.h"
#include "support/MessageRecorder.h"
#include "support/PopupMenuDriver.h"
#include "support/Screens.h"
#include "support/WindowTabs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mysql.h>
#include <thread>

using namespace MySqlTestLogins;

namespace {

const QString Shop = QStringLiteral("korvane_tmp_shop");

// The started program with MySQL connection nodes in its work bar; the nodes below them are made
// directly, as their folders make them.
class MySqlWindowsTest : public SqlWindowFixture {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        frame->resize(1100, 800);
        bar = frame->GetWorkBar();
        QString* options = AppContext::GetPreferences()->GetDialogOptions();
        options[Option::CheckChild] = QStringLiteral("0");
        options[Option::ShowCount] = QStringLiteral("0");
    }

    void TearDown() override { SqlWindowFixture::TearDown(); }

    // The test base would take these names otherwise.
    static Login Test(const ServerSettings& server) { return MySqlTestLogins::Test(server); }
    static CursorRun Run(AMySqlConnection* session, const QString& statement, int columns = 0) {
        return MySqlTestLogins::Run(session, statement, columns);
    }

    // A node below the parent, as its folder makes it.
    template <class Node> Node* Make(ATreeElement* parent, Node* node, const QString& title = {}) {
        if (!title.isEmpty()) {
            node->SetTitle(title);
        }
        EXPECT_TRUE(bar->CreateAndRegister(node, parent));
        return node;
    }

    template <class View> View* ActiveView() const {
        AChildFrm* window = activeWindow();
        return window != nullptr ? qobject_cast<View*>(window->GetClient()) : nullptr;
    }

    // Opens the window of the kind for the selected node, as the main frame's command does.
    template <class View> View* Open(TemplateKind kind, ATreeElement* node) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        EXPECT_TRUE(app->OpenTemplate(kind));
        return ActiveView<View>();
    }

    QString Output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    void ClearOutput() { frame->GetOutputBar()->GetOutputEdit()->clear(); }
    // Saves the form as its Save object command does, until the save has ended: the form takes
    // input again once its statements have answered.
    static void Save(AFormView* form) {
        form->OnSaveobjects();
        EXPECT_TRUE(WaitFor([form] { return form->isEnabled(); })) << "the save ended";
    }
    // The output window then holds the outcome.
    void SaveAndExpect(AMySqlUserDlg* form, const QString& outcome) {
        ClearOutput();
        Save(form);
        EXPECT_TRUE(Output().contains(outcome)) << qPrintable(Output());
    }

    // The user form of a node of the user below a users folder of the root, opened with Alter
    // and loaded.
    AMySqlUserDlg* OpenForAlter(ATreeMySqlRoot* root, const QString& name);
    // The user form that the main frame's New opens on a users folder of the root, loaded.
    AMySqlUserDlg* OpenNewThroughFrame(ATreeMySqlRoot* root);
    // The user manager of the connection node, listed once the statements have run as the
    // administrator; null when one of them failed.
    AMySqlUsermanagerView* UserManagerAfter(AMySqlConnection* admin, ATreeMySqlRoot* root,
                                            std::initializer_list<const char*> statements);

    CWorkBar* bar = nullptr;
};

// The texts of one row of a report.
QStringList RowTexts(AMySqlReportView& view, int row, int columns) {
    QStringList texts;
    for (int column = 0; column < columns; ++column) {
        texts << view.CellText(row, column);
    }
    return texts;
}

// The row whose cells hold the texts in the columns, or -1.
int FindRow(AMySqlReportView& view, const std::vector<std::pair<int, QString>>& cells) {
    for (int row = 0; row < view.GetReportCtrl().GetItemCount(); ++row) {
        bool all = true;
        for (const auto& [column, text] : cells) {
            all = all && view.CellText(row, column) == text;
        }
        if (all) {
            return row;
        }
    }
    return -1;
}

void SelectRows(AMySqlReportView& view, const QList<int>& rows) {
    CReportCtrl& report = view.GetReportCtrl();
    report.clearSelection();
    for (int row : rows) {
        report.selectionModel()->select(report.model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// The grants the server shows for the account, joined.
QString Grants(AMySqlConnection* admin, const QString& account) {
    const CursorRun run = Run(admin, QStringLiteral("SHOW GRANTS FOR ") + account, 1);
    QStringList lines;
    for (const QStringList& row : run.rows) {
        lines << row.value(0).trimmed();
    }
    return lines.join(u'\n');
}

// The account's grants hold the text, as the server shows them.
void ExpectGranted(AMySqlConnection* admin, const QString& account, const QString& grant) {
    const QString grants = Grants(admin, account);
    EXPECT_TRUE(grants.contains(grant)) << qPrintable(account) << '\n' << qPrintable(grants);
}

TEST_F(MySqlWindowsTest, MaintenanceWindowsShowTheServersRowsUnderTheirTitles) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    ATreeMySqlRoot* root = Connect(bar, server, Test(server), {});
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* table;
        std::function<void(ATreeElement&)> run;
        const char* title;
        const char* operation; // the Op column the server answers with
        const char* text;      // a word of the Msg_text of the last row
    };
    const std::vector<Case> cases{
        {"orders", [](ATreeElement& t) { t.OptimizeTable(); }, "optimize table korvane_tmp_shop.orders",
         "optimize", ""},
        {"orders", [](ATreeElement& t) { t.AnalyzeTable(); }, "analyze table korvane_tmp_shop.orders",
         "analyze", "OK"},
        {"order", [](ATreeElement& t) { t.CheckTable(1); }, "check table korvane_tmp_shop.order (Quick)",
         "check", "OK"},
        {"order", [](ATreeElement& t) { t.CheckTable(2); }, "check table korvane_tmp_shop.order (Fast)",
         "check", ""},
        {"orders", [](ATreeElement& t) { t.CheckTable(3); }, "check table korvane_tmp_shop.orders (Changed)",
         "check", ""},
        {"a b#", [](ATreeElement& t) { t.CheckTable(4); }, "check table korvane_tmp_shop.a b# (Extended)",
         "check", "OK"},
        {"archive", [](ATreeElement& t) { t.RepairTable(1); },
         "repair table korvane_tmp_shop.archive (Quick)", "repair", "OK"},
        {"archive", [](ATreeElement& t) { t.RepairTable(4); },
         "repair table korvane_tmp_shop.archive (Extended)", "repair", "OK"},
        // The storage engine's note comes back as a row.
        {"orders", [](ATreeElement& t) { t.RepairTable(2); }, "repair table korvane_tmp_shop.orders ",
         "repair", "support"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ATreeElement* table =
            Make(root, new ATreeMySqlTable(Shop, QString::fromUtf8(c.table)), QString::fromUtf8(c.table));
        bar->SelectAndMakeCurrent(table->GetEntry());
        ClearOutput();
        const int before = windowCount();
        c.run(*table);
        ASSERT_EQ(windowCount(), before + 1);
        AChildFrm* window = activeWindow();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("MySQL Database - ") + QString::fromUtf8(c.title));
        EXPECT_EQ(WindowTabTitle(*frame, window), Shop + u'.' + QString::fromUtf8(c.table));
        auto* grid = qobject_cast<CMyGridView*>(window->GetClient());
        ASSERT_NE(grid, nullptr);
        // The window's session logs on first, then runs the statement.
        ASSERT_TRUE(WaitFor([grid] { return !grid->IsLoggingOn() && grid->GetThread() == nullptr; }));
        ABrowseGridCtrl* cells = grid->GetGrid();
        ASSERT_GE(cells->GetRowCount(), 2) << qPrintable(Output());
        // Table, Op, Msg_type, Msg_text after the row numbers.
        EXPECT_EQ(cells->GetItemText(0, 1).trimmed(), u"Table");
        EXPECT_EQ(cells->GetItemText(1, 1), Shop + u'.' + QString::fromUtf8(c.table));
        EXPECT_EQ(cells->GetItemText(1, 2), QString::fromUtf8(c.operation));
        const QString lastText = cells->GetItemText(cells->GetRowCount() - 1, 4);
        EXPECT_TRUE(lastText.contains(QString::fromUtf8(c.text))) << qPrintable(lastText);
        EXPECT_TRUE(Output().contains(QStringLiteral("MySQL statement processed ...")))
            << qPrintable(Output());
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    grabToPng(activeWindow(), QStringLiteral("mysql-maintenance"));
}

// A maintenance statement that a lock holds at the server leaves the window answering; it can
// not be closed meanwhile, and Escape in its grid or the menu's Cancel statement stops the
// statement at the server once the user has said yes, as the window has no editor whose Cancel
// would do it.
TEST_F(MySqlWindowsTest, EscapeOrCancelStatementStopsAMaintenanceStatementThatALockHolds) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> locker = Session(server, Admin(server));
    ASSERT_EQ(Run(locker.get(), QStringLiteral("LOCK TABLES korvane_tmp_shop.orders WRITE")).executeResult,
              0);
    const auto unlock = qScopeGuard([&locker] { Run(locker.get(), QStringLiteral("UNLOCK TABLES")); });
    const auto held = [&admin] {
        const QString count =
            QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = "
                           "'OPTIMIZE TABLE `korvane_tmp_shop`.`orders`'");
        return Run(admin.get(), count, 1).rows.value(0).value(0) == u"1";
    };
    ATreeMySqlRoot* root = Connect(bar, server, Test(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* table =
        Make(root, new ATreeMySqlTable(Shop, QStringLiteral("orders")), QStringLiteral("orders"));
    bar->SelectAndMakeCurrent(table->GetEntry());
    bar->GetTreeCtrl()->setFocus();
    const int before = windowCount();
    ASSERT_TRUE(trigger(CommandId::MySqlOptimize));
    ASSERT_EQ(windowCount(), before + 1);
    AChildFrm* window = activeWindow();
    auto* grid = qobject_cast<CMyGridView*>(window->GetClient());
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(WaitFor(held)) << qPrintable(Output());

    Heartbeat beat;
    EXPECT_TRUE(WaitFor([&beat] { return beat.Beats() >= 10; })) << "the window answers";
    boxes->clear();
    window->close();
    EXPECT_EQ(windowCount(), before + 1);
    EXPECT_EQ(boxes->texts(), QStringList(QStringLiteral(
                                  "You can not close the browser during a running SQL statement. Please stop "
                                  "the SQL statement and after that close the browser.")));

    boxes->clear();
    ClearOutput();
    boxes->answer(MessageBox::IdYes);
    QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
    EXPECT_EQ(boxes->texts(),
              QStringList(QStringLiteral("Are you sure, you want to stop the running MySQL query ?")));
    EXPECT_TRUE(WaitFor([grid] { return grid->GetThread() == nullptr; }));
    EXPECT_TRUE(WaitFor([&held] { return !held(); })) << "the statement ended at the server";
    EXPECT_TRUE(Output().contains(QStringLiteral("MySQL query has been stopped."))) << qPrintable(Output());
    window->close();
    EXPECT_TRUE(WaitFor([&] { return windowCount() == before; })) << "the window closes once stopped";

    // The menu's Cancel statement does the same in the next one.
    bar->SelectAndMakeCurrent(table->GetEntry());
    bar->GetTreeCtrl()->setFocus();
    ASSERT_TRUE(trigger(CommandId::MySqlOptimize));
    ASSERT_TRUE(WaitFor(held)) << qPrintable(Output());
    AChildFrm* second = activeWindow();
    auto* secondGrid = qobject_cast<CMyGridView*>(second->GetClient());
    ASSERT_NE(secondGrid, nullptr);
    frame->GetMdiArea()->setActiveSubWindow(second);
    secondGrid->GetGrid()->setFocus();
    boxes->clear();
    boxes->answer(MessageBox::IdYes);
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(trigger(CommandId::CancelStatement));
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_TRUE(WaitFor([secondGrid] { return secondGrid->GetThread() == nullptr; }));
    EXPECT_TRUE(WaitFor([&held] { return !held(); })) << "the statement ended at the server";
}

// The list window's listing and commands have answered: its connection's worker holds none of
// them.
bool Answered(AMySqlReportView* view) {
    return WaitFor([view] { return !ConnectionTurn::Runs(view->GetMySqlConnection(), view); });
}

// Refresh, as the menu gives it, and the new list shown.
bool Relisted(AMySqlReportView* view) {
    view->OnCommand(CommandId::Refresh);
    return Answered(view);
}

// A second session of the administrator blocked in a long statement on a thread of its own; it
// is ended at the latest when the object goes.
class SleepingClient {
public:
    explicit SleepingClient(const ServerSettings& server)
        : m_server(server), m_session(Session(server, Admin(server))) {
        m_id = QString::number(mysql_thread_id(m_session->GetMySqlConnection()));
        m_thread = std::thread([this] {
            m_result = Run(m_session.get(), QStringLiteral("SELECT SLEEP(60)"), 1).executeResult;
            m_done = true;
        });
    }
    ~SleepingClient() {
        if (!m_done) {
            Kill();
        }
        m_thread.join();
    }
    void Kill() {
        const std::unique_ptr<AMySqlConnection> admin = Session(m_server, Admin(m_server));
        Run(admin.get(), QStringLiteral("KILL ") + m_id);
    }
    const QString& Id() const { return m_id; }
    bool Done() const { return m_done; }
    // The server still lists a killed thread for a moment after its client has seen the kill.
    bool GoneFromServer() const {
        const std::unique_ptr<AMySqlConnection> admin = Session(m_server, Admin(m_server));
        const QString count =
            QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ");
        return Run(admin.get(), count + m_id, 1).rows == QList<QStringList>{{QStringLiteral("0")}};
    }
    int Result() const { return m_result; }

private:
    ServerSettings m_server;
    std::unique_ptr<AMySqlConnection> m_session;
    QString m_id;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_result{-1};
};

TEST_F(MySqlWindowsTest, TheProcessManagerListsAndKillsTheServersThreads) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    // Command pictures as one table: only the exact words count.
    for (const auto& [command, image] : std::vector<std::pair<const char*, int>>{
             {"Sleep", 0}, {"Query", 2}, {"Connect", 1}, {"Killed", 1}, {"Binlog Dump", 1}, {"sleep", 1}}) {
        EXPECT_EQ(AMySqlSessionView::ImageOfCommand(QString::fromLatin1(command)), image) << command;
    }
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    SleepingClient sleeper(server);
    const std::unique_ptr<AMySqlConnection> idleSession = Session(server, Admin(server));
    const QString idleId = QString::number(mysql_thread_id(idleSession->GetMySqlConnection()));
    auto* view = Open<AMySqlSessionView>(TemplateKind::MySqlSession, root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(activeWindow()->windowTitle(),
              QStringLiteral("MySQL Server : %1:%2 - korvane_admin ").arg(server.host, server.port));
    EXPECT_EQ(view->GetContainer()->GetShortTitle(), u"MySQL Processes : (default)");
    const auto sleepingRow = [&](const SleepingClient& client) { return FindRow(*view, {{1, client.Id()}}); };
    int sleeping = -1;
    ASSERT_TRUE(WaitFor([&] {
        if (!Relisted(view)) {
            return false;
        }
        sleeping = sleepingRow(sleeper);
        return sleeping >= 0 && view->CellText(sleeping, 8) == u"SELECT SLEEP(60)";
    }));
    EXPECT_EQ(view->CellImage(sleeping, 0), int(AMySqlSessionView::Running));
    EXPECT_EQ(view->CellText(sleeping, 2), u"korvane_admin");
    EXPECT_EQ(view->CellText(sleeping, 5), u"Query");
    const int idle = FindRow(*view, {{1, idleId}});
    ASSERT_GE(idle, 0);
    EXPECT_EQ(view->CellText(idle, 5), u"Sleep");
    EXPECT_EQ(view->CellImage(idle, 0), int(AMySqlSessionView::Idle));
    grabToPng(activeWindow(), QStringLiteral("mysql-processes"));

    // No sends nothing and keeps the list as it is.
    SelectRows(*view, {sleeping});
    boxes->answer(MessageBox::IdNo);
    view->OnCommand(32895);
    EXPECT_EQ(boxes->texts().last(), u"Are you sure you want to kill the selected process ?");
    EXPECT_FALSE(sleeper.Done());
    EXPECT_EQ(sleepingRow(sleeper), sleeping);

    // Yes ends that client's statement with the server's error; once the server has cleared the
    // thread away, the list no longer has it.
    boxes->clear();
    SelectRows(*view, {sleeping});
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(32895);
    ASSERT_TRUE(WaitFor([&] { return sleeper.Done(); }));
    EXPECT_NE(sleeper.Result(), 0);
    EXPECT_TRUE(WaitFor([&] { return Relisted(view) && sleepingRow(sleeper) == -1; }));
    EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));

    // Kill without a selection sends nothing but lists again.
    SleepingClient second(server);
    ASSERT_TRUE(WaitFor([&] { return Relisted(view) && sleepingRow(second) >= 0; }));
    boxes->clear();
    SelectRows(*view, {});
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(32895);
    ASSERT_TRUE(Answered(view));
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_FALSE(second.Done());
    EXPECT_GE(sleepingRow(second), 0);

    // A thread that went meanwhile: the kill's error box.
    SelectRows(*view, {sleepingRow(second)});
    second.Kill();
    ASSERT_TRUE(WaitFor([&] { return second.Done() && second.GoneFromServer(); }));
    boxes->clear();
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(32895);
    ASSERT_TRUE(Answered(view));
    ASSERT_EQ(boxes->count(), 2) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_TRUE(boxes->texts().last().contains(second.Id())) << qPrintable(boxes->texts().last());
}

TEST_F(MySqlWindowsTest, TheProcessManagerOfAnAccountWithoutTheProcessRightShowsItsOwnThreads) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    ATreeMySqlRoot* root = Connect(bar, server, Test(server), Shop);
    ASSERT_NE(root, nullptr);
    SleepingClient sleeper(server);
    auto* view = Open<AMySqlSessionView>(TemplateKind::MySqlSession, root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetContainer()->GetShortTitle(), QStringLiteral("MySQL Processes : ") + Shop);
    ASSERT_TRUE(Answered(view));
    ASSERT_GT(view->GetReportCtrl().GetItemCount(), 0);
    for (int row = 0; row < view->GetReportCtrl().GetItemCount(); ++row) {
        EXPECT_EQ(view->CellText(row, 2), u"korvane_test") << qPrintable(RowTexts(*view, row, 9).join(u'|'));
    }
    EXPECT_EQ(FindRow(*view, {{1, sleeper.Id()}}), -1);

    // Two selected rows offer only Kill all selected processes; one row Refresh and Kill.
    AMenu several;
    view->FillContextMenu(several, 2);
    ASSERT_EQ(several.actions().size(), 1);
    EXPECT_EQ(several.actions().first()->data().toInt(), 32897);
    EXPECT_EQ(several.actions().first()->text(), u"&Kill all selected processes");
    AMenu single;
    view->FillContextMenu(single, 1);
    EXPECT_NE(single.FindMenuItem(CommandId::Refresh), nullptr);
    EXPECT_NE(single.FindMenuItem(32895), nullptr);

    // Killing the view's own thread (the server allows it) leaves the list empty, without a crash.
    const int own = FindRow(*view, {{8, QStringLiteral("SHOW FULL PROCESSLIST")}});
    ASSERT_GE(own, 0);
    SelectRows(*view, {own});
    boxes->clear();
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(32897);
    EXPECT_EQ(boxes->texts().value(0), u"Are you sure you want to kill all the selected processes ?");
    ASSERT_TRUE(Answered(view));
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
    ASSERT_TRUE(Relisted(view));
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
}

TEST_F(MySqlWindowsTest, TheUserManagerFlagsSavesAndDropsAccountsByTheirLiteralNames) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    auto* view =
        UserManagerAfter(admin.get(), root,
                         {"DROP USER IF EXISTS 'korvane_tmp_um'@'localhost', 'korvane_tmp_um'@'127.0.0.1', "
                          "'korvane_tmp_um2'@'localhost'",
                          "CREATE USER 'korvane_tmp_um'@'localhost' IDENTIFIED BY 'um-pass'",
                          "CREATE USER 'korvane_tmp_um'@'127.0.0.1' IDENTIFIED BY 'um-pass'",
                          "GRANT SELECT, INSERT ON *.* TO 'korvane_tmp_um'@'localhost'",
                          "CREATE USER 'korvane_tmp_um2'@'localhost'"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetContainer()->GetShortTitle(), u"MySQL User : (default)");
    using namespace MySqlPrivilegeMatrix;
    const auto rowOf = [&](const char* user, const char* host) {
        return FindRow(*view, {{UserColumn, QString::fromUtf8(user)}, {HostColumn, QString::fromUtf8(host)}});
    };
    int um = rowOf("korvane_tmp_um", "localhost");
    ASSERT_GE(um, 0);
    EXPECT_EQ(view->CellImage(um, 0), int(UserImage));
    EXPECT_EQ(view->CellImage(um, 3), int(Granted));     // Select
    EXPECT_EQ(view->CellImage(um, 4), int(Granted));     // Insert
    EXPECT_EQ(view->CellImage(um, 5), int(NotGranted));  // Update
    EXPECT_EQ(view->CellImage(um, 13), int(NotGranted)); // Grant
    grabToPng(activeWindow(), QStringLiteral("mysql-usermanager"));

    // Nothing flagged: nothing to save.
    ClearOutput();
    view->OnSaveobjects();
    EXPECT_TRUE(
        Output().contains(QStringLiteral("The user privileges has not been changed. No save necessary.")));

    // The row commands as a table over the images, each after its question.
    struct Case {
        int command;
        const char* question;
        std::array<int, 4> images; // Select, Insert, Update, Grant after the command
    };
    const std::vector<Case> cases{
        {AMySqlUsermanagerView::ToggleCommand,
         "toggle",
         {FlaggedNotGranted, FlaggedNotGranted, FlaggedGranted, FlaggedGranted}},
        {AMySqlUsermanagerView::ToggleCommand,
         "toggle",
         {FlaggedGranted, FlaggedGranted, FlaggedNotGranted, FlaggedNotGranted}},
        {AMySqlUsermanagerView::RevokeAllCommand,
         "delete",
         {FlaggedNotGranted, FlaggedNotGranted, FlaggedNotGranted, FlaggedNotGranted}},
        {AMySqlUsermanagerView::GrantAllCommand,
         "set",
         {FlaggedGranted, FlaggedGranted, FlaggedGranted, FlaggedGranted}},
    };
    for (const Case& c : cases) {
        SelectRows(*view, {um});
        boxes->answer(MessageBox::IdYes);
        view->OnCommand(c.command);
        EXPECT_TRUE(boxes->texts().last().contains(QString::fromUtf8(c.question)))
            << qPrintable(boxes->texts().last());
        const std::array<int, 4> images{view->CellImage(um, 3), view->CellImage(um, 4),
                                        view->CellImage(um, 5), view->CellImage(um, 13)};
        EXPECT_EQ(images, c.images) << c.command;
        EXPECT_EQ(view->CellText(um, UserColumn), u"korvane_tmp_um");
    }
    // No changes nothing.
    SelectRows(*view, {um});
    boxes->answer(MessageBox::IdNo);
    view->OnCommand(AMySqlUsermanagerView::RevokeAllCommand);
    EXPECT_EQ(view->CellImage(um, 3), int(FlaggedGranted));

    // Refresh asks while flags wait; No keeps them, Yes drops them and the next refresh asks again.
    boxes->clear();
    boxes->answer(MessageBox::IdNo);
    view->OnCommand(CommandId::Refresh);
    EXPECT_EQ(boxes->texts().value(0),
              u"Your changes has not been saved. Are you sure, you want to refresh the usermanagement ?");
    EXPECT_EQ(view->CellImage(um, 3), int(FlaggedGranted));
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(CommandId::Refresh);
    ASSERT_TRUE(Answered(view));
    um = rowOf("korvane_tmp_um", "localhost");
    EXPECT_EQ(view->CellImage(um, 3), int(Granted));
    boxes->clear();
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(CommandId::Refresh);
    EXPECT_EQ(boxes->count(), 1);
    ASSERT_TRUE(Answered(view));

    // Save: Update granted, Select revoked, the grant option given, on this account alone; the
    // victim account whose name is a quoted condition is flagged too and changes alone.
    um = rowOf("korvane_tmp_um", "localhost");
    int victim = rowOf("x' OR '1'='1", "localhost");
    ASSERT_GE(victim, 0);
    view->GetReportCtrl().setCurrentIndex(view->GetReportCtrl().model()->index(um, 5));
    SelectRows(*view, {um});
    view->ToggleFocusedCell();
    view->GetReportCtrl().setCurrentIndex(view->GetReportCtrl().model()->index(um, 3));
    SelectRows(*view, {um});
    view->ToggleFocusedCell();
    view->GetReportCtrl().setCurrentIndex(view->GetReportCtrl().model()->index(um, 13));
    SelectRows(*view, {um});
    view->ToggleFocusedCell();
    view->GetReportCtrl().setCurrentIndex(view->GetReportCtrl().model()->index(victim, 6));
    SelectRows(*view, {victim});
    view->ToggleFocusedCell();
    EXPECT_TRUE(view->IsChanged());
    const QString otherBefore = Grants(admin.get(), QStringLiteral("'korvane_tmp_um'@'127.0.0.1'"));
    ClearOutput();
    boxes->clear();
    view->OnSaveobjects();
    ASSERT_TRUE(Answered(view));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_TRUE(Output().contains(QStringLiteral("MySQL privileges has been changed.")))
        << qPrintable(Output());
    const QString grants = Grants(admin.get(), QStringLiteral("'korvane_tmp_um'@'localhost'"));
    EXPECT_TRUE(grants.contains(QStringLiteral("GRANT INSERT, UPDATE ON *.*"))) << qPrintable(grants);
    EXPECT_TRUE(grants.contains(QStringLiteral("WITH GRANT OPTION"))) << qPrintable(grants);
    EXPECT_EQ(Grants(admin.get(), QStringLiteral("'korvane_tmp_um'@'127.0.0.1'")), otherBefore);
    const QString victimGrants = Grants(admin.get(), QStringLiteral("'x\\' OR \\'1\\'=\\'1'@'localhost'"));
    EXPECT_TRUE(victimGrants.contains(QStringLiteral("GRANT DELETE ON *.*"))) << qPrintable(victimGrants);
    EXPECT_FALSE(
        Grants(admin.get(), QStringLiteral("'korvane_test'@'localhost'")).contains(u"DELETE ON *.*"));
    EXPECT_FALSE(view->IsChanged());
    Run(admin.get(), QStringLiteral("REVOKE DELETE ON *.* FROM 'x\\' OR \\'1\\'=\\'1'@'localhost'"));

    // A save the server refuses: its error box for that cell, and no "changed" line.
    {
        ATreeMySqlRoot* grantor =
            Connect(bar, server, {QStringLiteral("korvane_grantor"), server.adminPassword}, {});
        ASSERT_NE(grantor, nullptr);
        auto* limited = Open<AMySqlUsermanagerView>(TemplateKind::MySqlUsermanager, grantor);
        ASSERT_NE(limited, nullptr);
        ASSERT_TRUE(Answered(limited));
        const int row = FindRow(*limited, {{UserColumn, QStringLiteral("korvane_tmp_um2")}});
        ASSERT_GE(row, 0);
        limited->GetReportCtrl().setCurrentIndex(limited->GetReportCtrl().model()->index(row, 7)); // Create
        SelectRows(*limited, {row});
        limited->ToggleFocusedCell();
        ClearOutput();
        boxes->clear();
        limited->OnSaveobjects();
        ASSERT_TRUE(Answered(limited));
        EXPECT_EQ(boxes->count(), 1);
        EXPECT_FALSE(Output().contains(QStringLiteral("MySQL privileges has been changed.")));
        EXPECT_FALSE(
            Grants(admin.get(), QStringLiteral("'korvane_tmp_um2'@'localhost'")).contains(u"CREATE"));
    }

    // Delete: both accounts of a name go with DROP USER, and the name can no longer log in.
    view = Open<AMySqlUsermanagerView>(TemplateKind::MySqlUsermanager, root);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Answered(view));
    SelectRows(*view, {rowOf("korvane_tmp_um", "localhost"), rowOf("korvane_tmp_um", "127.0.0.1")});
    ClearOutput();
    boxes->answer(MessageBox::IdYes);
    view->OnDeleteEntry();
    ASSERT_TRUE(Answered(view));
    EXPECT_TRUE(Output().contains(QStringLiteral("Entries has been deleted."))) << qPrintable(Output());
    EXPECT_EQ(rowOf("korvane_tmp_um", "localhost"), -1);
    EXPECT_EQ(rowOf("korvane_tmp_um", "127.0.0.1"), -1);
    AMySqlConnection login;
    QString host = server.host, user = QStringLiteral("korvane_tmp_um"), password = QStringLiteral("um-pass"),
            port = server.port;
    EXPECT_TRUE(login.connect(&host, &user, &password, &port)) << "connect reports a failure as true";

    // The first failure stops: the server's text, no "deleted" line, the rows after it stay.
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER 'korvane_tmp_um'@'localhost'")).executeResult, 0);
    ASSERT_TRUE(Relisted(view));
    const int gone = rowOf("korvane_tmp_um2", "localhost");
    const int kept = rowOf("korvane_tmp_um", "localhost");
    ASSERT_TRUE(gone >= 0 && kept >= 0);
    Run(admin.get(), QStringLiteral("DROP USER 'korvane_tmp_um2'@'localhost'"));
    SelectRows(*view, {gone, kept});
    ClearOutput();
    boxes->answer(MessageBox::IdYes);
    view->OnDeleteEntry();
    ASSERT_TRUE(Answered(view));
    EXPECT_TRUE(Output().contains(QStringLiteral("DROP USER"))) << qPrintable(Output());
    EXPECT_FALSE(Output().contains(QStringLiteral("Entries has been deleted.")));
    const CursorRun left = Run(admin.get(),
                               QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = "
                                              "'korvane_tmp_um' AND Host = 'localhost'"),
                               1);
    // The rows go top to bottom: the account below the failing one is still there.
    EXPECT_EQ(left.rows.value(0).value(0), gone < kept ? u"1" : u"0");
    Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_um'@'localhost'"));
}

// A Delete of several accounts that the server refuses part way: the accounts dropped before the
// refusal leave the list as they left the server, and the flags of the other rows stay.
TEST_F(MySqlWindowsTest, APartlyRefusedDeleteTakesTheDroppedAccountsOutOfTheList) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    auto* view = UserManagerAfter(
        admin.get(), root,
        {"DROP USER IF EXISTS 'korvane_tmp_del1'@'localhost', 'korvane_tmp_del2'@'localhost'",
         "CREATE USER 'korvane_tmp_del1'@'localhost'", "CREATE USER 'korvane_tmp_del2'@'localhost'"});
    ASSERT_NE(view, nullptr);
    using namespace MySqlPrivilegeMatrix;
    const auto rowOf = [&](const QString& user) {
        return FindRow(*view, {{UserColumn, user}, {HostColumn, QStringLiteral("localhost")}});
    };
    const auto onServer = [&](const QString& user) {
        return Run(admin.get(),
                   QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = '%1' AND Host = 'localhost'")
                       .arg(user),
                   1)
                   .rows.value(0)
                   .value(0) == u"1";
    };
    // The rows are dropped top to bottom: the lower one is gone at the server already, so its
    // drop is refused after the upper one's went through.
    const int first = rowOf(QStringLiteral("korvane_tmp_del1"));
    const int second = rowOf(QStringLiteral("korvane_tmp_del2"));
    ASSERT_TRUE(first >= 0 && second >= 0);
    const QString dropped = view->CellText(std::min(first, second), UserColumn);
    const QString refused = view->CellText(std::max(first, second), UserColumn);
    Run(admin.get(), QStringLiteral("DROP USER '%1'@'localhost'").arg(refused));
    // An unsaved flag on another account.
    const int flagged = rowOf(QStringLiteral("korvane_test"));
    ASSERT_GE(flagged, 0);
    view->GetReportCtrl().setCurrentIndex(view->GetReportCtrl().model()->index(flagged, 3));
    SelectRows(*view, {flagged});
    view->ToggleFocusedCell();
    const int flaggedImage = view->CellImage(flagged, 3);

    SelectRows(*view, {first, second});
    ClearOutput();
    boxes->answer(MessageBox::IdYes);
    view->OnCommand(AMySqlUsermanagerView::DeleteEntryCommand);
    ASSERT_TRUE(Answered(view));
    EXPECT_TRUE(Output().contains(QStringLiteral("DROP USER"))) << qPrintable(Output());
    EXPECT_FALSE(onServer(dropped));
    EXPECT_EQ(rowOf(dropped), -1) << "the dropped account left the list";
    EXPECT_GE(rowOf(refused), 0) << "the list is not read again";
    EXPECT_TRUE(view->IsChanged());
    EXPECT_EQ(view->CellImage(rowOf(QStringLiteral("korvane_test")), 3), flaggedImage);
    Run(admin.get(),
        QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_del1'@'localhost', 'korvane_tmp_del2'@'localhost'"));
}

bool LaneIdle(const AConnection* connection) {
    const TreeListingLane* lane = TreeListingLane::Find(connection);
    return lane == nullptr || !lane->Busy();
}

// The user form of the folder (create) or of a user node (alter), opened as the node opens it,
// and loaded once the tree's statements on the connection (the node's database switch) are done.
void OpenUserForm(CWorkBar* bar, ATreeElement* node, bool alter) {
    bar->SelectAndMakeCurrent(node->GetEntry());
    alter ? node->OnAlterObject() : node->OnNewObject();
    QApplication::processEvents();
    EXPECT_TRUE(WaitFor([node] { return LaneIdle(node->GetConnection()); }));
}

AMySqlUserDlg* UserFormOf(AChildFrm* window) {
    auto* frame = qobject_cast<AMySqlUserChildFrame*>(window);
    return frame != nullptr ? dynamic_cast<AMySqlUserDlg*>(frame->GetViewAt(0)) : nullptr;
}

AMySqlUsermanagerView* MySqlWindowsTest::UserManagerAfter(AMySqlConnection* admin, ATreeMySqlRoot* root,
                                                          std::initializer_list<const char*> statements) {
    for (const char* statement : statements) {
        if (Run(admin, QString::fromLatin1(statement)).executeResult != 0) {
            ADD_FAILURE() << statement;
            return nullptr;
        }
    }
    auto* view = Open<AMySqlUsermanagerView>(TemplateKind::MySqlUsermanager, root);
    return view != nullptr && Answered(view) ? view : nullptr;
}

AMySqlUserDlg* MySqlWindowsTest::OpenNewThroughFrame(ATreeMySqlRoot* root) {
    ATreeElement* users = Make(root, new ATreeMySqlUserRoot);
    bar->SelectAndMakeCurrent(users->GetEntry());
    CommandRouter* router = frame->GetCommandRouter();
    router->Refresh();
    if (!router->GetAction(CommandId::NewObject)->isEnabled()) {
        ADD_FAILURE() << "New is not offered on the users folder";
        return nullptr;
    }
    router->GetAction(CommandId::NewObject)->trigger();
    EXPECT_TRUE(WaitFor([users] { return LaneIdle(users->GetConnection()); }));
    return UserFormOf(activeWindow());
}

AMySqlUserDlg* MySqlWindowsTest::OpenForAlter(ATreeMySqlRoot* root, const QString& name) {
    OpenUserForm(bar, Make(Make(root, new ATreeMySqlUserRoot), new ATreeMySqlUser(QString(), name), name),
                 true);
    AMySqlUserDlg* form = UserFormOf(activeWindow());
    EXPECT_TRUE(form == nullptr || WaitFor([form] { return form->GetFormPage()->isEnabled(); }));
    return form;
}

// The host box's text changed to the host, as one keystroke changes it.
void EditHost(AMySqlUserDlg* form, const QString& host) {
    qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::Host))->setEditText(host);
}

// The host edited, and the form's read of it in: a read waits for a listing of the tree on the
// connection (the users folder a create refreshes, say).
void SetHost(AMySqlUserDlg* form, const QString& host) {
    EditHost(form, host);
    EXPECT_TRUE(WaitFor([form] { return LaneIdle(form->GetConnection()); }));
}

void TypePassword(AMySqlUserDlg* form, const QString& password, const QString& confirmation) {
    qobject_cast<QLineEdit*>(form->GetDlgItem(AMySqlUserDlg::Password))->setText(password);
    form->EnableControl(AMySqlUserDlg::Confirm, true);
    qobject_cast<QLineEdit*>(form->GetDlgItem(AMySqlUserDlg::Confirm))->setText(confirmation);
}

int BoxOf(AMySqlUserDlg* form, MySqlUserStatements::Privilege privilege) {
    return form->GetCheck(AMySqlUserDlg::PrivilegeBoxes[std::size_t(privilege)]);
}

// The accounts of a name at 127.0.0.1 (where the tests' logins come from) and at localhost,
// dropped before the test and after it.
class TempAccounts {
public:
    TempAccounts(AMySqlConnection* admin, const char* user)
        : remote(QStringLiteral("'%1'@'127.0.0.1'").arg(QLatin1String(user))),
          local(QStringLiteral("'%1'@'localhost'").arg(QLatin1String(user))), m_admin(admin) {
        Drop();
    }
    ~TempAccounts() { Drop(); }
    void Drop() { Run(m_admin, QStringLiteral("DROP USER IF EXISTS ") + remote + u',' + local); }

    const QString remote;
    const QString local;

private:
    AMySqlConnection* m_admin;
};

// A listing of the tree's lane on the connection that stops in the middle of its rows, the
// connection's result half read, until it is let go.
class HeldListing : public TreeListingLane::Listener {
public:
    explicit HeldListing(AMySqlConnection& connection) : m_connection(connection) {
        const bool started =
            TreeListingLane::Of(&connection)
                .Start(this, std::make_unique<MySqlCatalogSession>(connection),
                       [this](CatalogSession& session, const TreeListingLane::Emit&, QString& error) {
                           return session.run(
                               QStringLiteral("SELECT user FROM mysql.user"), 1,
                               [this](const QStringList&) {
                                   m_reading = true;
                                   while (!m_letGo) {
                                       std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                   }
                                   return true;
                               },
                               error);
                       });
        EXPECT_TRUE(started);
        EXPECT_TRUE(WaitFor([this] { return m_reading.load(); }));
    }
    ~HeldListing() override {
        LetGo();
        TreeListingLane::Of(&m_connection).Forget(this);
    }
    void LetGo() { m_letGo = true; }
    bool Ended() const { return m_ended; }
    void ListingBlock(std::deque<TreeFamilyChild>&) override {}
    void ListingEnded(bool, bool, const QString&) override { m_ended = true; }

private:
    AMySqlConnection& m_connection;
    std::atomic<bool> m_reading{false};
    std::atomic<bool> m_letGo{false};
    bool m_ended = false;
};

// A kill given while a listing runs on the process manager's connection waits for it on the
// connection's worker: the window answers meanwhile and does not offer the kill twice; once the
// listing has ended the thread is killed, gone from the server, and the list shows it so.
TEST_F(MySqlWindowsTest, AKillGivenDuringAListingOnItsConnectionWaitsForItWhileTheWindowAnswers) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    SleepingClient sleeper(server);
    auto* view = Open<AMySqlSessionView>(TemplateKind::MySqlSession, root);
    ASSERT_NE(view, nullptr);
    const auto sleepingRow = [&] { return FindRow(*view, {{1, sleeper.Id()}}); };
    ASSERT_TRUE(WaitFor([&] { return Relisted(view) && sleepingRow() >= 0; }));
    const auto killOffered = [view] {
        AMenu menu(view);
        view->FillContextMenu(menu, 1);
        const QAction* kill = menu.FindMenuItem(32895);
        return kill != nullptr && kill->isEnabled();
    };
    EXPECT_TRUE(killOffered());
    auto listing = std::make_unique<HeldListing>(*view->GetMySqlConnection());
    SelectRows(*view, {sleepingRow()});
    boxes->answer(MessageBox::IdYes);
    Heartbeat heartbeat;
    view->OnCommand(32895);
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_FALSE(killOffered()) << "not given twice";
    EXPECT_FALSE(sleeper.Done()) << "the kill waits for the listing";
    listing->LetGo();
    ASSERT_TRUE(WaitFor([&] { return sleeper.Done(); }));
    EXPECT_NE(sleeper.Result(), 0);
    EXPECT_TRUE(WaitFor([&] { return sleeper.GoneFromServer(); }));
    ASSERT_TRUE(Answered(view));
    EXPECT_TRUE(killOffered());
    EXPECT_TRUE(WaitFor([&] { return Relisted(view) && sleepingRow() == -1; }));
    EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
}

// The thread ids of the process list, sorted.
QStringList ListedIds(AMySqlSessionView& view) {
    QStringList ids;
    for (int row = 0; row < view.GetReportCtrl().GetItemCount(); ++row) {
        ids << view.CellText(row, 1);
    }
    ids.sort();
    return ids;
}

// The thread ids of the server's own process list as the observer reads it, sorted.
QStringList ServerThreadIds(AMySqlConnection* observer) {
    QStringList ids;
    for (const QStringList& row :
         Run(observer, QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST"), 1).rows) {
        ids << row.value(0);
    }
    ids.sort();
    return ids;
}

// Holds the server's answers back and gives Refresh in the process manager as the main frame's
// action, so that the list is read while the server is late; false when Refresh is not offered.
bool RefreshWhileTheServerIsLate(CommandRouter* router, AMySqlSessionView* view, CuttableProxy& proxy) {
    proxy.Hold(true);
    view->setFocus();
    router->Refresh();
    if (!router->GetAction(CommandId::Refresh)->isEnabled()) {
        return false;
    }
    router->GetAction(CommandId::Refresh)->trigger();
    return true;
}

// The process list waits for the server on the connection's worker: while the server's answer is
// held the window beats on, says it waits and offers no kill; once it comes the list shows the
// threads the server has, as another session reads them. Escape breaks a list the server is late
// with. A server that is gone leaves its text in a box, not an empty list without a word.
TEST_F(MySqlWindowsTest, TheProcessListWaitsForTheServerOnTheWorkerAndShowsItsThreadsOrItsError) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    CuttableProxy proxy(server.host, server.port.toInt());
    ASSERT_NE(proxy.Port(), 0);
    ATreeMySqlRoot* root = ConnectThrough(bar, proxy, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    SleepingClient sleeper(server);
    const std::unique_ptr<AMySqlConnection> checker = Session(server, Admin(server));
    auto* view = Open<AMySqlSessionView>(TemplateKind::MySqlSession, root);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Answered(view));
    const auto killOffered = [view] {
        AMenu menu(view);
        view->FillContextMenu(menu, 1);
        const QAction* kill = menu.FindMenuItem(32895);
        return kill != nullptr && kill->isEnabled();
    };

    CommandRouter* router = frame->GetCommandRouter();
    Heartbeat heartbeat;
    ASSERT_TRUE(RefreshWhileTheServerIsLate(router, view, proxy));
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 20; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_TRUE(ConnectionTurn::Runs(view->GetMySqlConnection(), view));
    EXPECT_TRUE(frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
        << qPrintable(frame->GetStatusBar()->GetPaneText());
    EXPECT_FALSE(killOffered()) << "no kill of a list not yet read";
    proxy.Hold(false);
    ASSERT_TRUE(Answered(view));
    EXPECT_TRUE(killOffered());
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
    EXPECT_GE(FindRow(*view, {{1, sleeper.Id()}, {8, QStringLiteral("SELECT SLEEP(60)")}}), 0);
    // The server's own list, read by another session just before and just after the window's,
    // names the same threads: those in both reads are listed, and nothing listed is in neither
    // (other clients of the server come and go meanwhile).
    const auto serverIds = [&checker] { return ServerThreadIds(checker.get()); };
    QStringList before, shown, after;
    EXPECT_TRUE(WaitFor([&] {
        before = serverIds();
        if (!Relisted(view)) {
            return false;
        }
        shown = ListedIds(*view);
        after = serverIds();
        const auto namedBy = [](const QStringList& ids, const QString& id) { return ids.contains(id); };
        return std::all_of(before.begin(), before.end(),
                           [&](const QString& id) { return !namedBy(after, id) || namedBy(shown, id); }) &&
               std::all_of(shown.begin(), shown.end(),
                           [&](const QString& id) { return namedBy(before, id) || namedBy(after, id); });
    })) << qPrintable(before.join(u' ') + QStringLiteral(" / ") + shown.join(u' ') + QStringLiteral(" / ") +
                      after.join(u' '));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));

    // Escape while the server is late: the window beats on and the kill goes to the server; once
    // the server has answered the wait ends with the threads or the server's text in a box, and
    // the late kill does not reach the list after it.
    ASSERT_TRUE(RefreshWhileTheServerIsLate(router, view, proxy));
    ASSERT_TRUE(WaitFor([&] { return ConnectionTurn::Runs(view->GetMySqlConnection(), view); }));
    router->Refresh();
    EXPECT_FALSE(router->GetAction(CommandId::Refresh)->isEnabled()) << "not given twice";
    // The kills the server has been given, as its status counts them.
    const auto kills = [&checker] {
        return Run(checker.get(), QStringLiteral("SHOW GLOBAL STATUS LIKE 'Com_kill'"), 2)
            .rows.value(0)
            .value(1)
            .toInt();
    };
    const int killsBefore = kills();
    QTest::keyClick(view, Qt::Key_Escape);
    heartbeat.Restart();
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    proxy.Hold(false);
    ASSERT_TRUE(Answered(view));
    EXPECT_TRUE(WaitFor([&] { return kills() > killsBefore; })) << "the break went to the server";
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
    const bool listed = view->GetReportCtrl().GetItemCount() > 0;
    EXPECT_NE(listed, boxes->count() > 0) << qPrintable(boxes->texts().join(u'\n'));
    if (!listed) {
        EXPECT_FALSE(boxes->texts().value(0).isEmpty());
    }
    const int boxesBefore = boxes->count();
    EXPECT_TRUE(WaitFor([&] { return Relisted(view) && ListedIds(*view) == serverIds(); }))
        << qPrintable(ListedIds(*view).join(u' ') + QStringLiteral(" / ") + serverIds().join(u' '));
    EXPECT_EQ(boxes->count(), boxesBefore) << qPrintable(boxes->texts().join(u'\n'));

    proxy.Cut();
    ASSERT_TRUE(Relisted(view));
    EXPECT_EQ(view->GetReportCtrl().GetItemCount(), 0);
    ASSERT_GE(boxes->count(), 1);
    EXPECT_FALSE(boxes->texts().last().isEmpty());
}

// A database or account dropped through the main frame's command while a listing runs on the
// tree's connection waits for it on the connection's worker: the window answers meanwhile and the
// command is not offered twice; once the listing has ended the object is gone from the server
// (read by another session) and its node from the tree.
TEST_F(MySqlWindowsTest, ADropGivenDuringAListingOnItsConnectionWaitsForItWhileTheWindowAnswers) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_dropheld");
    const QString name = QStringLiteral("korvane_tmp_dropheld");
    Run(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS korvane_tmp_dropheld"));
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE DATABASE korvane_tmp_dropheld")).executeResult, 0);
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.remote).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    const struct {
        int command;
        ATreeElement* node;
        const char* count;
    } cases[] = {
        {CommandId::DropMySqlDatabase, Make(root, new ATreeMySqlDatabase(name), name),
         "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'korvane_tmp_dropheld'"},
        {CommandId::DropObject,
         Make(Make(root, new ATreeMySqlUserRoot), new ATreeMySqlUser(QString(), name), name),
         "SELECT COUNT(*) FROM mysql.user WHERE User = 'korvane_tmp_dropheld'"},
    };
    CommandRouter* router = frame->GetCommandRouter();
    for (const auto& c : cases) {
        const auto onServer = [&] {
            return Run(admin.get(), QString::fromLatin1(c.count), 1).rows.value(0).value(0);
        };
        ASSERT_EQ(onServer(), u"1") << c.count;
        bar->SelectAndMakeCurrent(c.node->GetEntry());
        ASSERT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
        router->Refresh();
        ASSERT_TRUE(router->GetAction(c.command)->isEnabled()) << c.count;
        auto listing = std::make_unique<HeldListing>(*static_cast<AMySqlConnection*>(root->GetConnection()));
        boxes->answer(MessageBox::IdYes);
        Heartbeat heartbeat;
        router->GetAction(c.command)->trigger();
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        router->Refresh();
        EXPECT_FALSE(router->GetAction(c.command)->isEnabled()) << "not given twice";
        EXPECT_EQ(onServer(), u"1") << "the drop waits for the listing";
        listing->LetGo();
        ASSERT_TRUE(WaitFor([&] { return bar->FindRegisteredEntry(c.node) == nullptr; })) << c.count;
        EXPECT_EQ(onServer(), u"0") << c.count;
    }
    EXPECT_EQ(boxes->count(), 2) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(MySqlWindowsTest, TheUserFormCreatesAndAltersAccountsWithoutShowingAPassword) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const QString account = QStringLiteral("'korvane_tmp_form'@'127.0.0.1'");
    const QString secret = QStringLiteral("p'w\\1");
    Run(admin.get(),
        QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_form'@'127.0.0.1', 'korvane_tmp_form'@'%'"));
    // The logins below come over TCP from 127.0.0.1, which the server does not take for localhost.
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* users = Make(root, new ATreeMySqlUserRoot);
    const auto formWindow = [&] { return qobject_cast<AMySqlUserChildFrame*>(activeWindow()); };
    const auto formOf = [](AMySqlUserChildFrame* window) { return UserFormOf(window); };
    const auto setHost = SetHost;
    const auto typePassword = TypePassword;

    // Create: an unconfirmed password sends nothing; a confirmed one makes the account.
    OpenUserForm(bar, users, false);
    AMySqlUserChildFrame* window = formWindow();
    AMySqlUserDlg* form = formOf(window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetModifyState(), 0);
    // The two fixed hosts once each, beside those of the (here empty) user's accounts.
    const QStringList hosts = form->GetEntries(AMySqlUserDlg::Host);
    EXPECT_EQ(hosts.count(QStringLiteral("%")), 1) << qPrintable(hosts.join(u' '));
    EXPECT_EQ(hosts.count(QStringLiteral("localhost")), 1) << qPrintable(hosts.join(u' '));
    qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User))
        ->setEditText(QStringLiteral("korvane_tmp_form"));
    setHost(form, QStringLiteral("127.0.0.1"));
    form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[0], 1); // Select
    typePassword(form, secret, QStringLiteral("other"));
    ClearOutput();
    Save(form);
    EXPECT_TRUE(Output().contains(QStringLiteral("Password was not confirmed correctly.")))
        << qPrintable(Output());
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_form has not been created.")));
    EXPECT_TRUE(
        Run(admin.get(), QStringLiteral("SELECT 1 FROM mysql.user WHERE User = 'korvane_tmp_form'"), 1)
            .rows.isEmpty());
    typePassword(form, secret, secret);
    // The DDL tab shows the statement with the password masked.
    EXPECT_EQ(FormDdl::Text(*form, false),
              QStringLiteral("CREATE USER 'korvane_tmp_form'@'127.0.0.1' IDENTIFIED BY '********'\n/\n"
                             "GRANT SELECT ON *.* TO 'korvane_tmp_form'@'127.0.0.1'\n/"));
    window->GetTabCtrl()->setCurrentIndex(1);
    QApplication::processEvents();
    auto* ddl = dynamic_cast<AShowDDLView*>(window->GetViewAt(1));
    ASSERT_NE(ddl, nullptr);
    EXPECT_FALSE(ddl->GetTextBuffer()->GetLineString(0).contains(u"p'w"))
        << qPrintable(ddl->GetTextBuffer()->GetLineString(0));
    grabToPng(window, QStringLiteral("mysql-user-form-ddl"));
    window->GetTabCtrl()->setCurrentIndex(0);
    ClearOutput();
    Save(form);
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_form has been created.")))
        << qPrintable(Output());
    EXPECT_TRUE(Grants(admin.get(), account).contains(QStringLiteral("GRANT SELECT ON *.*")));
    {
        AMySqlConnection login;
        QString host = server.host, user = QStringLiteral("korvane_tmp_form"), password = secret,
                port = server.port;
        EXPECT_FALSE(login.connect(&host, &user, &password, &port)) << qPrintable(login.GetError());
    }
    EXPECT_EQ(form->GetModifyState(), 1);
    grabToPng(window, QStringLiteral("mysql-user-form"));

    // Alter, the password untouched: a hidden EXECUTE stays; clearing the grant option removes it.
    Run(admin.get(),
        QStringLiteral("GRANT EXECUTE ON *.* TO ") + account + QStringLiteral(" WITH GRANT OPTION"));
    setHost(form, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(form->GetCheck(AMySqlUserDlg::PrivilegeBoxes[0]), 1);
    EXPECT_EQ(form->GetCheck(AMySqlUserDlg::GrantOption), 1);
    EXPECT_FALSE(form->GetDlgItem(AMySqlUserDlg::Confirm)->isEnabled());
    form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[1], 1); // Insert
    form->SetCheck(AMySqlUserDlg::GrantOption, 0);
    const QStringList alterDdl = FormDdl::Text(*form, true).split(u'\n');
    EXPECT_EQ(alterDdl.value(0), u"GRANT SELECT, INSERT ON *.* TO 'korvane_tmp_form'@'127.0.0.1'");
    ClearOutput();
    Save(form);
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_form has been altered.")))
        << qPrintable(Output());
    QString grants = Grants(admin.get(), account);
    EXPECT_TRUE(grants.contains(QStringLiteral("GRANT SELECT, INSERT, EXECUTE ON *.*")))
        << qPrintable(grants);
    EXPECT_FALSE(grants.contains(QStringLiteral("WITH GRANT OPTION"))) << qPrintable(grants);
    {
        AMySqlConnection login;
        QString host = server.host, user = QStringLiteral("korvane_tmp_form"), password = secret,
                port = server.port;
        EXPECT_FALSE(login.connect(&host, &user, &password, &port)) << "the password is unchanged";
    }

    // A GRANT beyond the administrator's own rights: the server's text, "not altered", nothing
    // changed; the output window never shows the new password.
    const QString before = Grants(admin.get(), account);
    ATreeMySqlRoot* grantor =
        Connect(bar, server, {QStringLiteral("korvane_grantor"), server.adminPassword}, {});
    ASSERT_NE(grantor, nullptr);
    ATreeElement* user = Make(Make(grantor, new ATreeMySqlUserRoot),
                              new ATreeMySqlUser(QString(), QStringLiteral("korvane_tmp_form")),
                              QStringLiteral("korvane_tmp_form"));
    OpenUserForm(bar, user, true);
    AMySqlUserChildFrame* limitedWindow = formWindow();
    AMySqlUserDlg* limited = formOf(limitedWindow);
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(limited->GetModifyState(), 1);
    // Opened on a user, the form shows no host until one is chosen.
    EXPECT_EQ(limited->GetControlText(AMySqlUserDlg::Host), QString());
    EXPECT_EQ(limited->GetControlText(AMySqlUserDlg::Password), QString());
    setHost(limited, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(limited->GetCheck(AMySqlUserDlg::PrivilegeBoxes[1]), 1);
    limited->SetCheck(AMySqlUserDlg::PrivilegeBoxes[4], 1); // Create
    typePassword(limited, QStringLiteral("n3w'secret"), QStringLiteral("n3w'secret"));
    ClearOutput();
    Save(limited);
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_form has not been altered.")))
        << qPrintable(Output());
    EXPECT_FALSE(Output().contains(QStringLiteral("n3w"))) << qPrintable(Output());
    EXPECT_EQ(Grants(admin.get(), account), before);
    grabToPng(frame, QStringLiteral("mysql-user-form-error"));
    Run(admin.get(), QStringLiteral("DROP USER IF EXISTS ") + account);
}

// As a user gives it: New on the users folder through the main frame's action, Save object
// enabled by the edits and triggered through its action.
TEST_F(MySqlWindowsTest, TheUserFormOpensFromItsFolderAndSavesThroughSaveObject) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_route'@'127.0.0.1'"));
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    AMySqlUserDlg* form = OpenNewThroughFrame(root);
    ASSERT_NE(form, nullptr);
    CommandRouter* router = frame->GetCommandRouter();
    router->Refresh();
    EXPECT_FALSE(router->GetAction(CommandId::SaveObject)->isEnabled()) << "nothing to save yet";

    qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User))
        ->setEditText(QStringLiteral("korvane_tmp_route"));
    SetHost(form, QStringLiteral("127.0.0.1"));
    TypePassword(form, QStringLiteral("route"), QStringLiteral("route"));
    router->Refresh();
    ASSERT_TRUE(router->GetAction(CommandId::SaveObject)->isEnabled());
    router->GetAction(CommandId::SaveObject)->trigger();
    EXPECT_TRUE(WaitFor([&admin] {
        return !Run(admin.get(),
                    QStringLiteral(
                        "SELECT 1 FROM mysql.user WHERE User = 'korvane_tmp_route' AND Host = '127.0.0.1'"),
                    1)
                    .rows.isEmpty();
    })) << qPrintable(Output());
    router->Refresh();
    EXPECT_FALSE(router->GetAction(CommandId::SaveObject)->isEnabled()) << "saved";
    Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_route'@'127.0.0.1'"));
}

// The user form opens wide enough for its fields: a user name of the longest kind the server
// keeps shows whole in the User box and in the caption.
TEST_F(MySqlWindowsTest, TheUserFormOpensWideEnoughForALongUserName) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const char* name = "korvane_tmp_wide_account_name_32";
    const TempAccounts accounts(admin.get(), name);
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.local).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    AMySqlUserDlg* form = OpenForAlter(root, QString::fromLatin1(name));
    ASSERT_NE(form, nullptr);
    auto* user = qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User));
    ASSERT_EQ(user->currentText(), QString::fromLatin1(name));
    AChildFrm* window = activeWindow();
    const auto fits = [](const QWidget* widget, const QString& text, int room) {
        return widget->fontMetrics().horizontalAdvance(text) <= room;
    };
    // The box's field, less its picture, holds the whole name.
    QStyleOptionComboBox option;
    option.initFrom(user);
    option.editable = true;
    const int field = user->style()
                          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, user)
                          .width() -
                      user->iconSize().width() - 4;
    EXPECT_TRUE(WaitFor([&] { return fits(user, user->currentText(), field); }))
        << user->fontMetrics().horizontalAdvance(user->currentText()) << " > " << field;
    // The caption shows the account it names beside its picture and its four buttons.
    const QString title = window->windowTitle();
    const QString account = title.left(title.indexOf(u']') + 1);
    ASSERT_TRUE(account.endsWith(QStringLiteral("name_32]"))) << qPrintable(title);
    const int buttons = 4 * window->style()->pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, window) +
                        window->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, window);
    EXPECT_TRUE(fits(window, account, window->width() - buttons))
        << qPrintable(title) << " in " << window->width();
    grabToPng(window, QStringLiteral("mysql-user-form-wide"));
}

// The DDL tab shows what the save sends, and that is the account the server makes: one named
// without a host is the account of every host. Without a name nothing is shown or sent, as the
// server would make the anonymous account, which lets anyone log in.
TEST_F(MySqlWindowsTest, TheUserFormShowsAndMakesTheAccountTheServerMakesAndNoneWithoutAName) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_nohost'@'%'"));
    const QString anonymous = QStringLiteral("SELECT Host FROM mysql.user WHERE User = ''");
    const QList<QStringList> anonymousBefore = Run(admin.get(), anonymous, 1).rows;
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    AMySqlUserDlg* form = OpenNewThroughFrame(root);
    ASSERT_NE(form, nullptr);
    CommandRouter* router = frame->GetCommandRouter();
    const auto save = [this, router, form] {
        ClearOutput();
        router->Refresh();
        ASSERT_TRUE(router->GetAction(CommandId::SaveObject)->isEnabled());
        router->GetAction(CommandId::SaveObject)->trigger();
        EXPECT_TRUE(WaitFor([form] { return form->isEnabled() && LaneIdle(form->GetConnection()); }));
    };

    EXPECT_EQ(FormDdl::Text(*form, false), QString());
    TypePassword(form, QStringLiteral("anyone"), QStringLiteral("anyone"));
    EXPECT_EQ(FormDdl::Text(*form, false), QString());
    save();
    EXPECT_TRUE(Output().contains(QStringLiteral("Please enter a user name."))) << qPrintable(Output());
    EXPECT_EQ(Run(admin.get(), anonymous, 1).rows, anonymousBefore) << "no anonymous account";

    qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User))
        ->setEditText(QStringLiteral("korvane_tmp_nohost"));
    EXPECT_EQ(FormDdl::Text(*form, false),
              QStringLiteral("CREATE USER 'korvane_tmp_nohost'@'%' IDENTIFIED BY '********'\n/\n"
                             "GRANT USAGE ON *.* TO 'korvane_tmp_nohost'@'%'\n/"));
    save();
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_nohost has been created.")))
        << qPrintable(Output());
    EXPECT_EQ(
        Run(admin.get(), QStringLiteral("SELECT Host FROM mysql.user WHERE User = 'korvane_tmp_nohost'"), 1)
            .rows,
        QList<QStringList>{{QStringLiteral("%")}});
    Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_nohost'@'%'"));
}

TEST_F(MySqlWindowsTest, TheUserFormMakesAccountsWithAndWithoutAPasswordOnANewHost) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_nopw");
    const QString& remote = accounts.remote;
    const QString& local = accounts.local;
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    OpenUserForm(bar, Make(root, new ATreeMySqlUserRoot), false);
    AMySqlUserDlg* form = UserFormOf(activeWindow());
    ASSERT_NE(form, nullptr);

    // Create without a password: the account is made, then granted, and logs in without one.
    qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User))
        ->setEditText(QStringLiteral("korvane_tmp_nopw"));
    SetHost(form, QStringLiteral("127.0.0.1"));
    form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[0], 1); // Select
    SaveAndExpect(form, QStringLiteral("User korvane_tmp_nopw has been created."));
    ExpectGranted(admin.get(), remote, QStringLiteral("GRANT SELECT ON *.*"));
    {
        AMySqlConnection login;
        QString host = server.host, user = QStringLiteral("korvane_tmp_nopw"), password, port = server.port;
        EXPECT_FALSE(login.connect(&host, &user, &password, &port)) << qPrintable(login.GetError());
    }

    // Altering towards a host the user has no account for makes that account, with its password.
    ASSERT_EQ(form->GetModifyState(), 1);
    SetHost(form, QStringLiteral("localhost"));
    EXPECT_EQ(BoxOf(form, MySqlUserStatements::Select), 0);
    form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[1], 1); // Insert
    TypePassword(form, QStringLiteral("l0cal'pw"), QStringLiteral("l0cal'pw"));
    SaveAndExpect(form, QStringLiteral("User korvane_tmp_nopw has been altered."));
    EXPECT_FALSE(Output().contains(QStringLiteral("l0cal"))) << qPrintable(Output());
    ExpectGranted(admin.get(), local, QStringLiteral("GRANT INSERT ON *.*"));
    const CursorRun password =
        Run(admin.get(),
            QStringLiteral("SELECT authentication_string = PASSWORD('l0cal''pw') FROM "
                           "mysql.user WHERE User = 'korvane_tmp_nopw' AND Host = 'localhost'"),
            1);
    EXPECT_EQ(password.rows.value(0).value(0), u"1");
    ExpectGranted(admin.get(), remote, QStringLiteral("GRANT SELECT ON *.*"));
}

TEST_F(MySqlWindowsTest, TheUserFormReadsAndSavesInTurnWithAListingOnItsConnection) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    TempAccounts accounts(admin.get(), "korvane_tmp_race");
    const QString& account = accounts.remote;
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    auto* connection = static_cast<AMySqlConnection*>(root->GetConnection());
    ATreeElement* user = Make(Make(root, new ATreeMySqlUserRoot),
                              new ATreeMySqlUser(QString(), QStringLiteral("korvane_tmp_race")),
                              QStringLiteral("korvane_tmp_race"));
    // The user saves while the listing still runs, or once it has ended.
    for (const bool saveWhileListing : {true, false}) {
        SCOPED_TRACE(saveWhileListing ? "saved while the listing runs" : "saved after the listing");
        accounts.Drop();
        ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + account).executeResult, 0);
        ASSERT_EQ(Run(admin.get(), QStringLiteral("GRANT SELECT ON *.* TO ") + account).executeResult, 0);
        OpenUserForm(bar, user, true);
        AMySqlUserDlg* form = UserFormOf(activeWindow());
        ASSERT_NE(form, nullptr);
        // The host typed up to its last key names no account yet.
        SetHost(form, QStringLiteral("127.0.0."));
        EXPECT_EQ(BoxOf(form, MySqlUserStatements::Select), 0);

        ClearOutput();
        auto listing = std::make_unique<HeldListing>(*connection);
        EditHost(form, QStringLiteral("127.0.0.1"));
        if (saveWhileListing) {
            form->OnSaveobjects();
        }
        // The window answers meanwhile; nothing of the form has gone to the connection.
        QApplication::processEvents();
        EXPECT_EQ(Output(), QString());
        listing->LetGo();
        ASSERT_TRUE(WaitFor([&] { return listing->Ended() && LaneIdle(connection); }));
        if (!saveWhileListing) {
            // The host's read came when the listing had ended.
            EXPECT_EQ(BoxOf(form, MySqlUserStatements::Select), 1);
            form->OnSaveobjects();
        }
        EXPECT_TRUE(
            WaitFor([&] { return Output().contains(QStringLiteral("User korvane_tmp_race has been")); }));
        EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_race has been altered.")))
            << qPrintable(Output());
        EXPECT_FALSE(Output().contains(QStringLiteral("out of sync"))) << qPrintable(Output());
        ExpectGranted(admin.get(), account, QStringLiteral("GRANT SELECT ON *.*"));
        activeWindow()->close();
        QApplication::processEvents();
    }
}

TEST_F(MySqlWindowsTest, AnAccountTheUserFormCouldNotReadLeavesTheFormAsItWasAndIsNotSaved) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_read");
    const QString& remote = accounts.remote;
    const QString& local = accounts.local;
    for (const QString& statement :
         {QStringLiteral("CREATE USER ") + remote, QStringLiteral("CREATE USER ") + local,
          QStringLiteral("GRANT SELECT ON *.* TO ") + remote,
          QStringLiteral("GRANT INSERT ON *.* TO ") + local}) {
        ASSERT_EQ(Run(admin.get(), statement).executeResult, 0) << qPrintable(statement);
    }
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    auto* connection = static_cast<AMySqlConnection*>(root->GetConnection());
    AMySqlUserDlg* form = OpenForAlter(root, QStringLiteral("korvane_tmp_read"));
    ASSERT_NE(form, nullptr);
    SetHost(form, QStringLiteral("127.0.0.1"));
    ASSERT_EQ(BoxOf(form, MySqlUserStatements::Select), 1);
    const QString passwordShown = form->GetControlText(AMySqlUserDlg::Password);

    // The account table is locked by another session: the read of the next host gives up.
    ASSERT_EQ(Run(connection, QStringLiteral("SET SESSION lock_wait_timeout = 1")).executeResult, 0);
    ASSERT_EQ(Run(admin.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
    ClearOutput();
    SetHost(form, QStringLiteral("localhost"));
    ASSERT_EQ(Run(admin.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
    EXPECT_TRUE(Output().contains(
        QStringLiteral("The account korvane_tmp_read@localhost could not be read: the form is unchanged.")))
        << qPrintable(Output());
    EXPECT_EQ(BoxOf(form, MySqlUserStatements::Select), 1);
    EXPECT_EQ(BoxOf(form, MySqlUserStatements::Insert), 0);
    EXPECT_EQ(form->GetControlText(AMySqlUserDlg::Password), passwordShown);

    // Saving would give localhost what 127.0.0.1 has: nothing is sent.
    SaveAndExpect(form, QStringLiteral("Nothing has been saved: the form shows values that could not be read "
                                       "from the server."));
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_read has not been altered.")));
    ExpectGranted(admin.get(), local, QStringLiteral("GRANT INSERT ON *.*"));
    EXPECT_FALSE(Grants(admin.get(), local).contains(QStringLiteral("SELECT")));

    // Choosing the host again reads it, and the form saves once more.
    SetHost(form, QStringLiteral("localhos"));
    SetHost(form, QStringLiteral("localhost"));
    EXPECT_EQ(BoxOf(form, MySqlUserStatements::Insert), 1);
    form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[2], 1); // Update
    SaveAndExpect(form, QStringLiteral("User korvane_tmp_read has been altered."));
    ExpectGranted(admin.get(), local, QStringLiteral("GRANT INSERT, UPDATE ON *.*"));
}

TEST_F(MySqlWindowsTest, TheUserManagerDropsTheChosenAccountsOnceAListingOnItsConnectionHasEnded) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_lane");
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.local).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    auto* view = Open<AMySqlUsermanagerView>(TemplateKind::MySqlUsermanager, root);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Answered(view));
    const auto row = [&] {
        return FindRow(*view, {{MySqlPrivilegeMatrix::UserColumn, QStringLiteral("korvane_tmp_lane")}});
    };
    ASSERT_GE(row(), 0);
    auto listing = std::make_unique<HeldListing>(*static_cast<AMySqlConnection*>(root->GetConnection()));
    SelectRows(*view, {row()});
    ClearOutput();
    boxes->answer(MessageBox::IdYes);
    view->OnDeleteEntry();
    // The rows the user chose stay chosen whatever the list shows meanwhile.
    SelectRows(*view, {});
    QApplication::processEvents();
    EXPECT_EQ(Output(), QString());
    listing->LetGo();
    ASSERT_TRUE(WaitFor([&] { return Output().contains(QStringLiteral("Entries has been deleted.")); }))
        << qPrintable(Output());
    ASSERT_TRUE(Answered(view));
    EXPECT_EQ(
        Run(admin.get(), QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = 'korvane_tmp_lane'"), 1)
            .rows.value(0)
            .value(0),
        u"0");
    EXPECT_EQ(row(), -1);
    EXPECT_EQ(boxes->count(), 1) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(MySqlWindowsTest, AUserFormOpenedDuringAListingTakesNoInputUntilItHasLoaded) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_wait");
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.remote).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* user = Make(Make(root, new ATreeMySqlUserRoot),
                              new ATreeMySqlUser(QString(), QStringLiteral("korvane_tmp_wait")),
                              QStringLiteral("korvane_tmp_wait"));
    bar->SelectAndMakeCurrent(user->GetEntry());
    ASSERT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
    HeldListing listing(*static_cast<AMySqlConnection*>(root->GetConnection()));
    user->OnAlterObject();
    QApplication::processEvents();
    AMySqlUserDlg* form = UserFormOf(activeWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->GetFormPage()->isEnabled());
    EXPECT_EQ(form->GetControlText(AMySqlUserDlg::User), QString());
    grabToPng(activeWindow(), QStringLiteral("mysql-user-form-waiting"));
    // The DDL tab waits as well: its statements quote with the session.
    auto* window = qobject_cast<AMySqlUserChildFrame*>(activeWindow());
    window->GetTabCtrl()->setCurrentIndex(1);
    QApplication::processEvents();
    auto* ddl = dynamic_cast<AShowDDLView*>(window->GetViewAt(1));
    ASSERT_NE(ddl, nullptr);
    ASSERT_EQ(ddl->GetTextBuffer()->GetLineCount(), 1);
    EXPECT_EQ(ddl->GetTextBuffer()->GetLineString(0), QString());
    listing.LetGo();
    ASSERT_TRUE(WaitFor([&] { return form->GetFormPage()->isEnabled(); }));
    EXPECT_EQ(form->GetControlText(AMySqlUserDlg::User), u"korvane_tmp_wait");
    EXPECT_TRUE(form->GetEntries(AMySqlUserDlg::Host).contains(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(ddl->GetTextBuffer()->GetLineString(0).contains(u"'korvane_tmp_wait'"))
        << qPrintable(ddl->GetTextBuffer()->GetLineString(0));
}

// The server's id of the node's session.
unsigned long ServerThreadOf(const ATreeElement& node) {
    return mysql_thread_id(static_cast<AMySqlConnection*>(node.GetConnection())->GetMySqlConnection());
}

// The query the server's process list shows for the session; empty when it runs none.
QString RunningQueryOf(AMySqlConnection* observer, unsigned long session) {
    return Run(observer,
               QStringLiteral("SELECT COALESCE(INFO, '') FROM information_schema.PROCESSLIST WHERE ID = %1")
                   .arg(session),
               1)
        .rows.value(0)
        .value(0);
}

// Closes the window while the server holds the session at the statement: the window goes at
// once, the server ends the statement, and the lane of the window's connection is idle after.
bool ClosedWhileHeld(AChildFrm* window, AMySqlConnection* observer, unsigned long session,
                     const QString& held, const AConnection* connection) {
    const QPointer<AChildFrm> closing = window;
    closing->close();
    const bool gone = WaitFor([&closing] { return closing.isNull() || !closing->isVisible(); });
    EXPECT_TRUE(gone) << "the window goes at once";
    const bool ended = WaitFor([&] { return !RunningQueryOf(observer, session).startsWith(held); });
    EXPECT_TRUE(ended) << "the server ended the statement";
    return gone && ended && WaitFor([connection] { return LaneIdle(connection); });
}

// A drop or a create that a lock of another session holds at the server is broken there by
// Escape in the tree: the process list shows the statement gone, the server keeps what it had
// (the object dropped stays, the database created is not made) and so does the tree, and the
// output window says the command failed.
TEST_F(MySqlWindowsTest, EscapeInTheTreeKillsADropOrCreateThatALockHoldsAtTheServer) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_dropbreak");
    const QString name = QStringLiteral("korvane_tmp_dropbreak");
    const QString created = QStringLiteral("korvane_tmp_createbreak");
    const auto dropDatabases = [&] {
        for (const QString& database : {name, created}) {
            Run(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS ") + database);
        }
    };
    dropDatabases();
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE DATABASE korvane_tmp_dropbreak")).executeResult, 0);
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE TABLE korvane_tmp_dropbreak.t (i INT)")).executeResult,
              0);
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.remote).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    const unsigned long treeSession =
        mysql_thread_id(static_cast<AMySqlConnection*>(root->GetConnection())->GetMySqlConnection());
    const struct {
        int command;
        ATreeElement* node;
        // The name typed into the create dialog; a drop asks to be confirmed instead.
        const char* typed;
        const char* lock;
        const char* held;
        const char* count;
        const char* left;
        const char* said;
    } cases[] = {
        {CommandId::DropMySqlDatabase, Make(root, new ATreeMySqlDatabase(name), name), nullptr,
         "LOCK TABLES korvane_tmp_dropbreak.t READ", "DROP DATABASE",
         "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'korvane_tmp_dropbreak'", "1",
         "hasn not been droped"},
        {CommandId::DropObject,
         Make(Make(root, new ATreeMySqlUserRoot), new ATreeMySqlUser(QString(), name), name), nullptr,
         "LOCK TABLES mysql.global_priv WRITE", "SELECT Host FROM mysql.user",
         "SELECT COUNT(*) FROM mysql.user WHERE User = 'korvane_tmp_dropbreak'", "1", "interrupted"},
        {CommandId::CreateMySqlDatabase, Make(root, new ATreeMySqlDatabaseRoot), "korvane_tmp_createbreak",
         "FLUSH TABLES WITH READ LOCK", "CREATE DATABASE",
         "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'korvane_tmp_createbreak'",
         "0", "Query execution was interrupted"},
    };
    CommandRouter* router = frame->GetCommandRouter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        bar->SelectAndMakeCurrent(c.node->GetEntry());
        ASSERT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
        router->Refresh();
        ASSERT_TRUE(router->GetAction(c.command)->isEnabled());
        ASSERT_EQ(Run(holder.get(), QString::fromLatin1(c.lock)).executeResult, 0);
        const auto unlock = qScopeGuard([&] { Run(holder.get(), QStringLiteral("UNLOCK TABLES")); });
        ClearOutput();
        if (c.typed != nullptr) {
            whenModalOpens<AMySqlCreateDlg>([&c](AMySqlCreateDlg* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("381"))->setText(QString::fromLatin1(c.typed));
                dialog->accept();
            });
        } else {
            boxes->answer(MessageBox::IdYes);
        }
        Heartbeat heartbeat;
        router->GetAction(c.command)->trigger();
        ASSERT_TRUE(WaitFor(
            [&] { return RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String(c.held)); }));
        heartbeat.Restart();
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        router->Refresh();
        EXPECT_FALSE(router->GetAction(c.command)->isEnabled()) << "not given twice";
        QTest::keyClick(bar->GetTreeCtrl(), Qt::Key_Escape);
        ASSERT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
        EXPECT_FALSE(RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String(c.held)))
            << "the server ended the statement";
        ASSERT_EQ(Run(holder.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
        EXPECT_TRUE(Output().contains(QLatin1String(c.said))) << qPrintable(Output());
        EXPECT_NE(bar->FindRegisteredEntry(c.node), nullptr);
        EXPECT_EQ(Run(admin.get(), QString::fromLatin1(c.count), 1).rows.value(0).value(0),
                  QLatin1String(c.left));
    }
    dropDatabases();
}

// The user manager reads its accounts on the connection's worker: while the account tables,
// locked by another session, hold its listing, the window beats on, says it waits and offers
// neither Refresh nor Save again. The lock let go, the list shows the accounts the server has;
// Escape kills the listing at the server and the server's text comes in a box; a window closed
// meanwhile kills it too, goes at once, and its answer is dropped.
TEST_F(MySqlWindowsTest, TheUserManagerListWhoseTablesALockHoldsLeavesTheWindowAnswering) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_umheld");
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.local).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    const unsigned long treeSession =
        mysql_thread_id(static_cast<AMySqlConnection*>(root->GetConnection())->GetMySqlConnection());
    CommandRouter* router = frame->GetCommandRouter();
    enum class End { LockLetGo, Escape, WindowClosed };
    const struct {
        const char* name;
        End end;
    } cases[] = {{"the lock let go", End::LockLetGo},
                 {"Escape", End::Escape},
                 {"the window closed", End::WindowClosed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Open<AMySqlUsermanagerView>(TemplateKind::MySqlUsermanager, root);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Answered(view));
        QPointer<AChildFrm> window = activeWindow();
        const auto listed = [view] {
            return FindRow(*view,
                           {{MySqlPrivilegeMatrix::UserColumn, QStringLiteral("korvane_tmp_umheld")}}) >= 0;
        };
        ASSERT_TRUE(listed());
        ASSERT_EQ(Run(holder.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
        auto unlock = qScopeGuard([&holder] { Run(holder.get(), QStringLiteral("UNLOCK TABLES")); });
        boxes->clear();
        view->setFocus();
        router->Refresh();
        ASSERT_TRUE(router->GetAction(CommandId::Refresh)->isEnabled());
        Heartbeat heartbeat;
        router->GetAction(CommandId::Refresh)->trigger();
        ASSERT_TRUE(WaitFor([&] {
            return RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String("SELECT Host"));
        })) << "the lock holds the listing at the server";
        heartbeat.Restart();
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 20; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0) << "the window waits for no server";
        EXPECT_TRUE(view->Working());
        EXPECT_TRUE(
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
        router->Refresh();
        EXPECT_FALSE(router->GetAction(CommandId::Refresh)->isEnabled()) << "not given twice";
        EXPECT_FALSE(router->GetAction(CommandId::SaveObject)->isEnabled())
            << "no save of a list not yet read";
        EXPECT_FALSE(listed());

        switch (c.end) {
        case End::LockLetGo:
            Run(holder.get(), QStringLiteral("UNLOCK TABLES"));
            ASSERT_TRUE(Answered(view));
            EXPECT_TRUE(listed());
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
            EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
            break;
        case End::Escape:
            QTest::keyClick(view, Qt::Key_Escape);
            ASSERT_TRUE(Answered(view));
            EXPECT_FALSE(RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String("SELECT Host")))
                << "the server ended the statement";
            ASSERT_EQ(boxes->count(), 1);
            EXPECT_TRUE(boxes->texts().first().contains(QLatin1String("interrupted")))
                << qPrintable(boxes->texts().first());
            EXPECT_FALSE(listed());
            break;
        case End::WindowClosed:
            ASSERT_TRUE(ClosedWhileHeld(window, admin.get(), treeSession, QStringLiteral("SELECT Host"),
                                        root->GetConnection()));
            EXPECT_EQ(boxes->count(), 0)
                << "the answer went with the window: " << qPrintable(boxes->texts().join(u'\n'));
            break;
        }
        if (window)
            window->close();
        ASSERT_TRUE(WaitFor([&window] { return window.isNull() || !window->isVisible(); }));
    }
}

// The user manager's Save and Delete send their statements on the connection's worker, one
// after another: while the grant tables, locked by another session, hold the first, the window
// beats on, says it waits and offers neither command again. The lock let go, the server holds
// what the grid shows, as another session reads it; Escape kills the statement at the server, its
// text comes and the statements after it are not sent; a window closed meanwhile kills it too,
// goes at once, and its answer is dropped.
TEST_F(MySqlWindowsTest, TheUserManagersSaveAndDeleteThatALockHoldsLeaveTheWindowAnswering) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    // The tree's session sends the window's statements.
    const unsigned long treeSession = ServerThreadOf(*root);
    TempAccounts accounts(admin.get(), "korvane_tmp_umsave");
    CommandRouter* router = frame->GetCommandRouter();
    using namespace MySqlPrivilegeMatrix;
    enum class Command { Save, Delete };
    enum class End { LockLetGo, Escape, WindowClosed };
    const struct {
        const char* name;
        Command command;
        End end;
        // What the tree's session is held at: Select's revoke goes before Update's grant.
        const char* held;
    } cases[] = {{"save, the lock let go", Command::Save, End::LockLetGo, "REVOKE SELECT"},
                 {"save, Escape", Command::Save, End::Escape, "REVOKE SELECT"},
                 {"save, the window closed", Command::Save, End::WindowClosed, "REVOKE SELECT"},
                 {"delete, the lock let go", Command::Delete, End::LockLetGo, "DROP USER"},
                 {"delete, Escape", Command::Delete, End::Escape, "DROP USER"},
                 {"delete, the window closed", Command::Delete, End::WindowClosed, "DROP USER"}};
    const auto accountCount = [&] {
        return Run(admin.get(),
                   QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = 'korvane_tmp_umsave'"), 1)
            .rows.value(0)
            .value(0);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        accounts.Drop();
        ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.local).executeResult, 0);
        ASSERT_EQ(Run(admin.get(), QStringLiteral("GRANT SELECT ON *.* TO ") + accounts.local).executeResult,
                  0);
        const QString grantsBefore = Grants(admin.get(), accounts.local);
        QPointer<AMySqlUsermanagerView> view =
            Open<AMySqlUsermanagerView>(TemplateKind::MySqlUsermanager, root);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Answered(view));
        QPointer<AChildFrm> window = activeWindow();
        const auto row = [&view] {
            return FindRow(*view, {{UserColumn, QStringLiteral("korvane_tmp_umsave")}});
        };
        ASSERT_GE(row(), 0);
        const auto deleteOffered = [&view] {
            AMenu menu(view);
            view->FillContextMenu(menu, 1);
            const QAction* drop = menu.FindMenuItem(AMySqlUsermanagerView::DeleteEntryCommand);
            return drop != nullptr && drop->isEnabled();
        };
        EXPECT_TRUE(deleteOffered());
        if (c.command == Command::Save) {
            for (const int column : {3, 5}) { // Select revoked, Update granted
                view->GetReportCtrl().setCurrentIndex(view->GetReportCtrl().model()->index(row(), column));
                SelectRows(*view, {row()});
                view->ToggleFocusedCell();
            }
        }
        SelectRows(*view, {row()});
        ASSERT_EQ(Run(holder.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
        auto unlock = qScopeGuard([&holder] { Run(holder.get(), QStringLiteral("UNLOCK TABLES")); });
        ClearOutput();
        boxes->clear();
        Heartbeat heartbeat;
        if (c.command == Command::Save) {
            view->setFocus();
            router->Refresh();
            ASSERT_TRUE(router->GetAction(CommandId::SaveObject)->isEnabled());
            router->GetAction(CommandId::SaveObject)->trigger();
        } else {
            boxes->answer(MessageBox::IdYes);
            DrivePopupMenu(
                [&view] { emit view->GetReportCtrl().ItemContextMenu(view->mapToGlobal(QPoint(40, 40))); },
                [](QMenu& menu) -> QAction* {
                    for (QAction* action : menu.actions()) {
                        if (action->data().toInt() == AMySqlUsermanagerView::DeleteEntryCommand) {
                            return action;
                        }
                    }
                    return nullptr;
                });
        }
        ASSERT_TRUE(WaitFor([&] {
            return RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String(c.held));
        })) << "the lock holds the statement at the server";
        heartbeat.Restart();
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 20; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0) << "the window waits for no server";
        EXPECT_TRUE(view->Working());
        EXPECT_TRUE(WaitFor([this] {
            return frame->GetStatusBar()->GetPaneText().startsWith(
                QStringLiteral("Waiting for the server: "));
        })) << qPrintable(frame->GetStatusBar()->GetPaneText());
        router->Refresh();
        EXPECT_FALSE(router->GetAction(CommandId::SaveObject)->isEnabled()) << "not given twice";
        EXPECT_FALSE(deleteOffered()) << "not given twice";

        switch (c.end) {
        case End::LockLetGo:
            Run(holder.get(), QStringLiteral("UNLOCK TABLES"));
            if (c.command == Command::Save) {
                // The grid lists the accounts again, and shows what the server holds.
                ASSERT_TRUE(WaitFor([&] { return row() >= 0 && view->CellImage(row(), 5) == int(Granted); }));
                EXPECT_EQ(view->CellImage(row(), 3), int(NotGranted));
                const QString grants = Grants(admin.get(), accounts.local);
                EXPECT_TRUE(grants.contains(QStringLiteral("GRANT UPDATE ON *.*"))) << qPrintable(grants);
                EXPECT_TRUE(Output().contains(QStringLiteral("MySQL privileges has been changed.")))
                    << qPrintable(Output());
            } else {
                ASSERT_TRUE(WaitFor([&] {
                    return Output().contains(QStringLiteral("Entries has been deleted."));
                })) << qPrintable(Output());
                EXPECT_EQ(accountCount(), u"0");
                ASSERT_TRUE(Answered(view));
                EXPECT_EQ(row(), -1);
            }
            ASSERT_TRUE(Answered(view));
            EXPECT_EQ(boxes->count(), c.command == Command::Delete ? 1 : 0)
                << qPrintable(boxes->texts().join(u'\n'));
            break;
        case End::Escape:
            QTest::keyClick(view, Qt::Key_Escape);
            if (c.command == Command::Save) {
                ASSERT_TRUE(WaitFor([&] { return boxes->count() == 1; }));
                EXPECT_TRUE(boxes->texts().first().contains(QLatin1String("interrupted")))
                    << qPrintable(boxes->texts().first());
            } else {
                ASSERT_TRUE(WaitFor([&] { return Output().contains(QLatin1String("interrupted")); }))
                    << qPrintable(Output());
                EXPECT_FALSE(Output().contains(QStringLiteral("Entries has been deleted.")));
            }
            EXPECT_FALSE(RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String(c.held)))
                << "the server ended the statement";
            EXPECT_FALSE(RunningQueryOf(admin.get(), treeSession).startsWith(QLatin1String("GRANT")))
                << "nothing sent after the broken statement";
            Run(holder.get(), QStringLiteral("UNLOCK TABLES"));
            ASSERT_TRUE(WaitFor([root] { return LaneIdle(root->GetConnection()); }));
            EXPECT_EQ(Grants(admin.get(), accounts.local), grantsBefore);
            EXPECT_EQ(accountCount(), u"1");
            break;
        case End::WindowClosed:
            ASSERT_TRUE(ClosedWhileHeld(window, admin.get(), treeSession, QString::fromLatin1(c.held),
                                        root->GetConnection()));
            Run(holder.get(), QStringLiteral("UNLOCK TABLES"));
            EXPECT_EQ(boxes->count(), c.command == Command::Delete ? 1 : 0)
                << "the answer went with the window: " << qPrintable(boxes->texts().join(u'\n'));
            EXPECT_FALSE(Output().contains(QLatin1String("interrupted"))) << qPrintable(Output());
            EXPECT_EQ(Grants(admin.get(), accounts.local), grantsBefore);
            EXPECT_EQ(accountCount(), u"1");
            break;
        }
        if (window)
            window->close();
        ASSERT_TRUE(WaitFor([&window] { return window.isNull() || !window->isVisible(); }));
        ASSERT_TRUE(WaitFor([root] { return LaneIdle(root->GetConnection()); }));
    }
}

// The account tables locked by another session hold the form's save; Escape in the form, or
// closing it, kills the statement at the server: the process list shows it gone and no account
// is made. After Escape the output gives the server's text and the form keeps what was typed for
// the next save; a closed form goes once the statement has ended.
TEST_F(MySqlWindowsTest, EscapeOrClosingAUserFormWhoseSaveALockHoldsKillsTheStatementAtTheServer) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    TempAccounts accounts(admin.get(), "korvane_tmp_held");
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* users = Make(root, new ATreeMySqlUserRoot);
    const unsigned long formSession =
        mysql_thread_id(static_cast<AMySqlConnection*>(root->GetConnection())->GetMySqlConnection());
    CommandRouter* router = frame->GetCommandRouter();
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing the form" : "Escape");
        ASSERT_TRUE(WaitFor([users] { return LaneIdle(users->GetConnection()); }));
        OpenUserForm(bar, users, false);
        const QPointer<AChildFrm> window(activeWindow());
        AMySqlUserDlg* form = UserFormOf(window);
        ASSERT_NE(form, nullptr);
        qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User))
            ->setEditText(QStringLiteral("korvane_tmp_held"));
        SetHost(form, QStringLiteral("127.0.0.1"));
        form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[0], 1); // Select
        TypePassword(form, QStringLiteral("held"), QStringLiteral("held"));

        ASSERT_EQ(Run(holder.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
        ClearOutput();
        QString heldQuery;
        QTimer cancel;
        cancel.setInterval(10);
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (!heldQuery.isEmpty()) {
                return;
            }
            heldQuery = RunningQueryOf(admin.get(), formSession);
            if (heldQuery.isEmpty()) {
                return;
            }
            if (closing) {
                // The form still holds what was typed: the user lets it go when the window asks.
                boxes->answer(MessageBox::IdNo);
                window->close();
            } else {
                QTest::keyClick(form, Qt::Key_Escape);
            }
        });
        cancel.start();
        router->Refresh();
        ASSERT_TRUE(router->GetAction(CommandId::SaveObject)->isEnabled());
        const QPointer<AFormView> saving(form);
        router->GetAction(CommandId::SaveObject)->trigger();
        EXPECT_TRUE(WaitFor([&saving] { return saving.isNull() || saving->isEnabled(); }))
            << "the save ended";
        cancel.stop();

        EXPECT_TRUE(heldQuery.startsWith(QStringLiteral("CREATE USER"))) << qPrintable(heldQuery);
        // The folder's refresh that follows may wait for the lock in its turn.
        EXPECT_FALSE(RunningQueryOf(admin.get(), formSession).startsWith(QStringLiteral("CREATE USER")))
            << "the server ended the statement";
        ASSERT_EQ(Run(holder.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
        EXPECT_TRUE(
            Run(admin.get(), QStringLiteral("SELECT 1 FROM mysql.user WHERE User = 'korvane_tmp_held'"), 1)
                .rows.isEmpty());
        if (closing) {
            EXPECT_TRUE(WaitFor([&window] { return window.isNull() || !window->isVisible(); }))
                << "the window went once the save returned";
            continue;
        }
        EXPECT_TRUE(Output().contains(QStringLiteral("Query execution was interrupted")))
            << qPrintable(Output());
        EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_held has not been created.")))
            << qPrintable(Output());
        EXPECT_EQ(form->GetModifyState(), 0) << "still the new account";
        EXPECT_EQ(qobject_cast<QComboBox*>(form->GetDlgItem(AMySqlUserDlg::User))->currentText(),
                  QStringLiteral("korvane_tmp_held"));
        EXPECT_EQ(form->GetControlText(AMySqlUserDlg::Password), QStringLiteral("held"));
        EXPECT_EQ(BoxOf(form, MySqlUserStatements::Select), 1);

        // The lock gone, the same form saves what it kept.
        ClearOutput();
        router->Refresh();
        router->GetAction(CommandId::SaveObject)->trigger();
        EXPECT_TRUE(WaitFor([this] {
            return Output().contains(QStringLiteral("User korvane_tmp_held has been created."));
        })) << qPrintable(Output());
        ExpectGranted(admin.get(), accounts.remote, QStringLiteral("GRANT SELECT ON *.*"));
        accounts.Drop();
        window->close();
        QApplication::processEvents();
    }
}

// The read of the account's row that a user form opened with Alter sends waits for a lock of the
// account tables that another session holds: the window beats on meanwhile and the form takes no
// input. Once the lock goes the form shows the account; a form closed meanwhile has its read
// ended at the server and drops the answer without a word.
TEST_F(MySqlWindowsTest, AUserFormWhoseRowALockHoldsLeavesTheWindowAnsweringAndLoadsOnceTheLockGoes) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_row");
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.remote).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* user = Make(Make(root, new ATreeMySqlUserRoot),
                              new ATreeMySqlUser(QString(), QStringLiteral("korvane_tmp_row")),
                              QStringLiteral("korvane_tmp_row"));
    const unsigned long formSession =
        mysql_thread_id(static_cast<AMySqlConnection*>(root->GetConnection())->GetMySqlConnection());
    // The form's read of the account's row, not the listing of the users that may come first.
    const auto readHeld = [&] {
        return RunningQueryOf(admin.get(), formSession)
            .startsWith(QStringLiteral("SELECT DISTINCT user, password FROM mysql.user"));
    };
    CommandRouter* router = frame->GetCommandRouter();
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing the form" : "the lock let go");
        bar->SelectAndMakeCurrent(user->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        router->Refresh();
        ASSERT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
        ASSERT_EQ(Run(holder.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
        // A check that fails leaves no lock behind.
        const auto unlock = qScopeGuard([&] { Run(holder.get(), QStringLiteral("UNLOCK TABLES")); });
        ASSERT_TRUE(router->GetAction(CommandId::AlterObject)->isEnabled());
        router->GetAction(CommandId::AlterObject)->trigger();
        ASSERT_TRUE(WaitFor(readHeld)) << "the server holds the form's read";
        const Heartbeat heartbeat;
        const QPointer<AChildFrm> window(activeWindow());
        AMySqlUserDlg* form = UserFormOf(window);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_FALSE(form->isEnabled()) << "the form takes no input while it loads";
        EXPECT_TRUE(readHeld()) << "the read is still held";

        if (closing) {
            window->close();
            EXPECT_TRUE(WaitFor([&] { return !readHeld(); })) << "the server ended the read";
            EXPECT_TRUE(WaitFor([&window] { return window.isNull(); })) << "the window went";
        }
        ASSERT_EQ(Run(holder.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
        if (closing) {
            EXPECT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
            continue;
        }
        ASSERT_TRUE(
            WaitFor([&] { return LaneIdle(root->GetConnection()) && form->GetFormPage()->isEnabled(); }));
        EXPECT_EQ(form->GetControlText(AMySqlUserDlg::User), u"korvane_tmp_row");
        EXPECT_TRUE(form->GetEntries(AMySqlUserDlg::Host).contains(QStringLiteral("127.0.0.1")));
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
        window->close();
        EXPECT_TRUE(WaitFor([&window] { return window.isNull() || !window->isVisible(); }));
    }
}

// The reads a user form sends beyond its main row wait for a lock of the account tables that
// another session holds on the connection's worker: the user list of a new account's form, and
// the password and privileges of the account whose host is chosen. Meanwhile the window beats on
// and says it waits for the server. Escape in the form breaks the read at the server, and the
// form says the account could not be read; a form closed meanwhile has its read ended at the
// server, goes, and drops the answer without a word.
TEST_F(MySqlWindowsTest, AUserFormsReadThatALockHoldsLeavesTheWindowAnsweringAndEndsWithEscapeOrClosing) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_reads");
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.remote).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    ATreeElement* users = Make(root, new ATreeMySqlUserRoot);
    ATreeElement* user = Make(users, new ATreeMySqlUser(QString(), QStringLiteral("korvane_tmp_reads")),
                              QStringLiteral("korvane_tmp_reads"));
    auto* connection = static_cast<AMySqlConnection*>(root->GetConnection());
    const unsigned long formSession = mysql_thread_id(connection->GetMySqlConnection());
    // A read on the window's thread would hold it until the lock wait gives up.
    ASSERT_EQ(Run(connection, QStringLiteral("SET SESSION lock_wait_timeout = 10")).executeResult, 0);
    CommandRouter* router = frame->GetCommandRouter();
    const auto give = [&](ATreeElement* node, int command) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        router->Refresh();
        ASSERT_TRUE(router->GetAction(command)->isEnabled());
        router->GetAction(command)->trigger();
    };
    const struct {
        const char* name;
        // The form is opened with the lock held (a new account), or opened first and its host
        // chosen with the lock held.
        bool hostChosen;
        const char* held;
        bool closing;
    } cases[] = {
        {"a new account's user list, Escape", false, "select distinct user from mysql.user", false},
        {"a new account's user list, closed", false, "select distinct user from mysql.user", true},
        {"the chosen host's account, Escape", true, "SELECT password FROM   mysql.user", false},
        {"the chosen host's account, closed", true, "SELECT password FROM   mysql.user", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
        QPointer<AChildFrm> window;
        if (c.hostChosen) {
            give(user, CommandId::AlterObject);
            window = activeWindow();
            ASSERT_NE(UserFormOf(window), nullptr);
            ASSERT_TRUE(WaitFor([&] {
                return LaneIdle(root->GetConnection()) && UserFormOf(window)->GetFormPage()->isEnabled();
            }));
        }
        ASSERT_EQ(Run(holder.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
        const auto unlock = qScopeGuard([&] { Run(holder.get(), QStringLiteral("UNLOCK TABLES")); });
        ClearOutput();
        const int boxesBefore = boxes->count();
        if (c.hostChosen) {
            EditHost(UserFormOf(window), QStringLiteral("127.0.0.1"));
        } else {
            give(users, CommandId::NewObject);
            window = activeWindow();
        }
        AMySqlUserDlg* form = UserFormOf(window);
        ASSERT_NE(form, nullptr);
        const auto readHeld = [&] {
            return RunningQueryOf(admin.get(), formSession).startsWith(QLatin1String(c.held));
        };
        ASSERT_TRUE(WaitFor(readHeld)) << "the server holds the form's read";
        Heartbeat heartbeat;
        ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        // The status bar names the form's window.
        EXPECT_TRUE(WaitFor([&] {
            return frame->GetStatusBar()->GetPaneText() == TreeListingLane::BusyText(window->windowTitle());
        })) << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_TRUE(readHeld()) << "the read is still held";
        if (!c.hostChosen) {
            EXPECT_FALSE(form->isEnabled()) << "the form takes no input before its lists are in";
            router->Refresh();
            EXPECT_FALSE(router->GetAction(CommandId::SaveObject)->isEnabled());
            if (!c.closing) {
                grabToPng(frame, QStringLiteral("mysql-user-form-lists-held"));
            }
        }

        if (c.closing) {
            // The chosen host is a change: the user lets it go when the window asks.
            if (c.hostChosen) {
                boxes->answer(MessageBox::IdNo);
            }
            window->close();
            const int boxesAsked = boxes->count();
            EXPECT_TRUE(WaitFor([&] { return !readHeld(); })) << "the server ended the read";
            EXPECT_TRUE(WaitFor([&window] { return window.isNull(); })) << "the window went";
            ASSERT_EQ(Run(holder.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
            EXPECT_TRUE(WaitFor([&] { return LaneIdle(root->GetConnection()); }));
            QApplication::processEvents();
            EXPECT_EQ(boxes->count(), boxesAsked) << qPrintable(boxes->texts().join(u'\n'));
            EXPECT_FALSE(Output().contains(QStringLiteral("could not be read"))) << qPrintable(Output());
            continue;
        }
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_TRUE(
            WaitFor([&] { return LaneIdle(root->GetConnection()) && form->GetFormPage()->isEnabled(); }));
        EXPECT_FALSE(readHeld()) << "the server ended the read";
        EXPECT_EQ(RunningQueryOf(admin.get(), formSession), QString()) << "and the form sent no more";
        ASSERT_EQ(Run(holder.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
        // The server's text: the list's in its box, the account's in the output window.
        const QString said = Output() + boxes->texts().mid(boxesBefore).join(u'\n');
        EXPECT_TRUE(said.contains(QStringLiteral("Query execution was interrupted"))) << qPrintable(said);
        EXPECT_TRUE(Output().contains(QStringLiteral("could not be read: the form is unchanged.")))
            << qPrintable(Output());
        EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
        if (c.hostChosen) {
            boxes->answer(MessageBox::IdNo);
        }
        window->close();
        EXPECT_TRUE(WaitFor([&window] { return window.isNull() || !window->isVisible(); }));
    }
}

// An alter first asks the server whether the account is there; a lock of the account tables that
// another session holds holds that read on the connection's worker, the window beating on. Escape
// in the form breaks it at the server: the output gives the server's text, nothing is altered
// (the grants read by another session stay), and the form saves once the lock has gone.
TEST_F(MySqlWindowsTest, EscapeInAUserFormWhoseAlterALockHoldsBreaksItsAccountReadAtTheServer) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    const std::unique_ptr<AMySqlConnection> admin = Session(server, Admin(server));
    const std::unique_ptr<AMySqlConnection> holder = Session(server, Admin(server));
    const TempAccounts accounts(admin.get(), "korvane_tmp_alterheld");
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER ") + accounts.remote).executeResult, 0);
    ASSERT_EQ(Run(admin.get(), QStringLiteral("GRANT SELECT ON *.* TO ") + accounts.remote).executeResult, 0);
    ATreeMySqlRoot* root = Connect(bar, server, Admin(server), {});
    ASSERT_NE(root, nullptr);
    auto* connection = static_cast<AMySqlConnection*>(root->GetConnection());
    const unsigned long formSession = mysql_thread_id(connection->GetMySqlConnection());
    ASSERT_EQ(Run(connection, QStringLiteral("SET SESSION lock_wait_timeout = 10")).executeResult, 0);
    AMySqlUserDlg* form = OpenForAlter(root, QStringLiteral("korvane_tmp_alterheld"));
    ASSERT_NE(form, nullptr);
    SetHost(form, QStringLiteral("127.0.0.1"));
    ASSERT_EQ(BoxOf(form, MySqlUserStatements::Select), 1);
    form->SetCheck(AMySqlUserDlg::PrivilegeBoxes[1], 1); // Insert

    ASSERT_EQ(Run(holder.get(), QStringLiteral("LOCK TABLES mysql.global_priv WRITE")).executeResult, 0);
    const auto unlock = qScopeGuard([&] { Run(holder.get(), QStringLiteral("UNLOCK TABLES")); });
    ClearOutput();
    CommandRouter* router = frame->GetCommandRouter();
    router->Refresh();
    ASSERT_TRUE(router->GetAction(CommandId::SaveObject)->isEnabled());
    router->GetAction(CommandId::SaveObject)->trigger();
    const auto readHeld = [&] {
        return RunningQueryOf(admin.get(), formSession)
            .startsWith(QStringLiteral("SELECT 1 FROM   mysql.user"));
    };
    ASSERT_TRUE(WaitFor(readHeld)) << "the server holds the alter's read";
    const Heartbeat heartbeat;
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_FALSE(form->isEnabled()) << "the save is not given twice";
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([form] { return form->isEnabled(); })) << "the save ended";
    EXPECT_FALSE(readHeld()) << "the server ended the read";
    ASSERT_EQ(Run(holder.get(), QStringLiteral("UNLOCK TABLES")).executeResult, 0);
    EXPECT_TRUE(Output().contains(QStringLiteral("Query execution was interrupted"))) << qPrintable(Output());
    EXPECT_TRUE(Output().contains(QStringLiteral("User korvane_tmp_alterheld has not been altered.")))
        << qPrintable(Output());
    EXPECT_FALSE(Grants(admin.get(), accounts.remote).contains(QStringLiteral("INSERT")))
        << qPrintable(Grants(admin.get(), accounts.remote));

    // The lock gone, the same form saves what it kept.
    ASSERT_TRUE(WaitFor([&] { return LaneIdle(connection); }));
    SaveAndExpect(form, QStringLiteral("User korvane_tmp_alterheld has been altered."));
    ExpectGranted(admin.get(), accounts.remote, QStringLiteral("GRANT SELECT, INSERT ON *.*"));
}

} // namespace
