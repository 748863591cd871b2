/*
 * Drives a real main frame and the windows opened in it through their widgets, as a user would,
 * with a MariaDB server where statements have to run. The fixture sets up preferences, application
 * state, frame and scripted tree; Connect then adds the selected folder and has to come before
 * Open if the form is to work on a connection. The longest test takes one form from create mode
 * through a save into alter mode and on to a refused statement. The others look at help topics,
 * the limit on tabs, the height of split frames and the DDL view's font and end.
 */
#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Editor/AShowDDLView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/EditorHost.h"
#include "Frames/AFullScreenMode.h"
#include "Frames/ANormalChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/Forms/ADialogController.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/FormOpener.h"
#include "Shell/ShellFixture.h"
#include "TestUserForm.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/gui/ContextHelp.h"
#include "platform/gui/ControlName.h"
#include "support/FormInput.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/ScriptedTree.h"
#include "support/TestServers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTabBar>
#include <QTest>
#include <QWhatsThis>
#include <gtest/gtest.h>

namespace {

// The underscores matter: the expected GRANT and REVOKE texts show them escaped in the database
// name. The user name also has to match the pattern by which the test form lists users,
// "korvane\_tmp\_form%".
const QString Database = QStringLiteral("korvane_tmp_forms");
const QString UserName = QStringLiteral("korvane_tmp_form_user");

// The cursor wants a pointer to a writable string, so the statement is copied into a local,
// declared before the cursor and therefore destroyed after it.
void Execute(AMySqlConnection& connection, const QString& statement) {
    QString text = statement;
    AMySqlCursor cursor(&connection, &text, 0);
    cursor.execute();
}

QStringList Lines(const CCrystalTextBuffer& buffer) {
    QStringList lines;
    for (int line = 0; line < buffer.GetLineCount(); ++line)
        lines << buffer.GetLineString(line);
    return lines;
}

// A main frame with its work bar and output window, a users folder of a MariaDB connection
// selected in the tree, and the window of the test form opened on it.
class FormWindowTest : public ::testing::Test {
protected:
    // Preferences and application state are in place before the main frame is made, and the
    // scripted tree comes last because it is built on the frame's work bar.
    void SetUp() override {
        InstallTestPreferences();
        HandOverState::SetApplication(&state);
        main = std::make_unique<CMainFrame>();
        ASSERT_TRUE(main->Create());
        main->resize(1100, 800);
        main->show();
        tree = std::make_unique<ScriptedTree>(main->GetWorkBar());
    }
    // Takes things down against the order of SetUp: the tree goes before the frame whose work bar
    // it was given.
    void TearDown() override {
        tree.reset();
        main.reset();
        // The watch bar's first entry belongs to the state, which the application would free.
        AOracleUtil::DeleteAllWatchList();
        // The state is a member of the fixture, so the global pointer to it is cleared before the
        // fixture goes.
        HandOverState::SetApplication(nullptr);
        // Tests that never called Connect have no user or database to drop and no connection to do
        // it on.
        if (connection.GetStatus() != 0) {
            Execute(connection, QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(UserName));
            Execute(connection, QStringLiteral("DROP DATABASE IF EXISTS ") + Database);
        }
    }

    void Connect(const ServerSettings& server) {
        // connect takes pointers to its strings, so it gets copies of the constant server
        // settings. It returns false on success.
        QString host = server.host, user = server.user, password = server.password, port = server.port;
        ASSERT_FALSE(connection.connect(&host, &user, &password, &port));
        // A user left behind by a broken-off run would make the form's CREATE USER fail, so it is
        // dropped first. A database left behind does no harm, as it is created only if it does not
        // exist.
        Execute(connection, QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(UserName));
        Execute(connection, QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + Database);
        folder = tree->add(QStringLiteral("Users"), Database);
        folder->SetType(TestUserForm::UsersFolder);
        folder->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
        tree->select({folder});
    }

    TestUserChildFrame* Open() {
        // With no object to modify the form starts in create mode.
        state.SetModifyObject(false);
        EXPECT_TRUE(FormOpener::OpenTabbed(main->GetMdiArea(), [] { return new TestUserChildFrame; }));
        // Takes the first window of the area, so a test should open its form before other windows.
        // An empty list gives null, which is reported here and returned, so callers check the
        // result before using it.
        auto* frame = qobject_cast<TestUserChildFrame*>(main->GetMdiArea()->subWindowList().value(0));
        EXPECT_NE(frame, nullptr);
        QApplication::processEvents();
        // The form's lists arrive from the connection's worker.
        if (TestUserForm* form = frame != nullptr ? FormOf(frame) : nullptr; form != nullptr) {
            FormInput::UntilAnswered(form);
        }
        return frame;
    }

    static TestUserForm* FormOf(ATabFrm* frame) { return dynamic_cast<TestUserForm*>(frame->GetViewAt(0)); }

    // Empty lines are dropped, so positions counted from the end always hit a line with text.
    QStringList OutputLines() const {
        return main->GetOutputBar()->GetOutputEdit()->toPlainText().split(QLatin1Char('\n'),
                                                                          Qt::SkipEmptyParts);
    }

    HandOverState state;
    std::unique_ptr<CMainFrame> main;
    std::unique_ptr<ScriptedTree> tree;
    AMySqlConnection connection;
    // Null until Connect has added the folder to the tree.
    ScriptedNode* folder = nullptr;
    MessageRecorder boxes;
};

TEST_F(FormWindowTest, AFormOnAFolderCreatesShowsItsDdlAndSwitchesIntoAlterMode) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    Connect(server);
    TestUserChildFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    TestUserForm* form = FormOf(frame);
    ASSERT_NE(form, nullptr);

    // The defaults of create mode.
    EXPECT_EQ(form->GetModifyState(), 0);
    EXPECT_EQ(form->GetControlText(TestUserForm::Host), QStringLiteral("localhost"));
    EXPECT_EQ(form->GetControlText(TestUserForm::MaxConnections), QStringLiteral("0"));
    EXPECT_EQ(form->GetEntries(TestUserForm::Available), TestUserForm::Privileges);
    EXPECT_TRUE(form->GetEntries(TestUserForm::Granted).isEmpty());
    // The object's name is still empty, which leaves two blanks in front of the dash, while the
    // last two names show their defaults.
    EXPECT_EQ(frame->windowTitle(),
              QStringLiteral("%1 Database  - (default) browser statement (Defaultuser)").arg(Database));

    // Any edit makes the form savable.
    main->SetSaveObject(false);
    // The flag was cleared just before, so the 1 read below can only come from this edit.
    auto* user = qobject_cast<QComboBox*>(form->GetDlgItem(TestUserForm::User));
    user->setEditText(UserName);
    EXPECT_EQ(main->GetToolState(ToolFlag::SaveObject), 1);
    // The quote inside the password makes the save depend on proper quoting: unescaped, it would
    // end the literal early and the server would refuse the statement.
    qobject_cast<QLineEdit*>(form->GetDlgItem(TestUserForm::Password))->setText(QStringLiteral("se'cret"));
    form->SetCheck(TestUserForm::LimitConnections, 1);
    auto* spin = qobject_cast<ASpinCtrl*>(form->GetDlgItem(TestUserForm::MaxConnectionsSpin));
    // The form gives this spin control a step of 10 in a range of 0 to 1000, so two steps lead
    // from 0 to 20.
    spin->StepUp();
    spin->StepUp();
    EXPECT_EQ(form->GetControlText(TestUserForm::MaxConnections), QStringLiteral("20"));
    auto* available = qobject_cast<QListWidget*>(form->GetDlgItem(TestUserForm::Available));
    available->item(2)->setSelected(true); // SELECT
    qobject_cast<QAbstractButton*>(form->GetDlgItem(TestUserForm::GrantOne))->click();
    EXPECT_EQ(form->GetEntries(TestUserForm::Granted), QStringList({QStringLiteral("SELECT")}));
    grabToPng(frame, QStringLiteral("test-user-form"));

    // The DDL tab shows what a save would run, the password masked.
    frame->GetTabCtrl()->setCurrentIndex(1);
    QApplication::processEvents();
    auto* ddl = dynamic_cast<AShowDDLView*>(frame->GetViewAt(1));
    ASSERT_NE(ddl, nullptr);
    EXPECT_EQ(frame->GetActiveView(), ddl);
    const QStringList shown = Lines(*ddl->GetTextBuffer());
    // The 20 set by the spin control appears because the limit box is checked. The underscores in
    // the database name are escaped since GRANT reads a bare one as a wildcard for any character.
    EXPECT_EQ(
        shown,
        QStringList(
            {QStringLiteral("CREATE USER '%1'@'localhost'").arg(UserName),
             QStringLiteral("      IDENTIFIED BY ********"),
             QStringLiteral("      WITH MAX_USER_CONNECTIONS 20"), QStringLiteral("/"),
             QStringLiteral("GRANT SELECT ON `korvane\\_tmp\\_forms`.* TO '%1'@'localhost'").arg(UserName),
             QStringLiteral("/")}))
        << qPrintable(shown.join('\n'));
    EXPECT_TRUE(ddl->GetTextBuffer()->GetReadOnly());
    // The same 4 that the form passes to SetEditType in PrepareDatas.
    EXPECT_EQ(ddl->GetFileType(), 4);
    grabToPng(frame, QStringLiteral("test-user-form-ddl"));

    // Save from the DDL tab saves the form.
    ASSERT_TRUE(ddl->OnCommand(CommandId::SaveObject));
    // The form takes input again once the save's statements have answered.
    ASSERT_TRUE(WaitFor([form] { return form->isEnabled(); }));
    // value() yields an empty string if nothing was written, so the check then fails with a
    // message instead of reading outside the list.
    EXPECT_EQ(OutputLines().value(OutputLines().size() - 1), QStringLiteral("Object has been created."))
        << qPrintable(OutputLines().join('\n'));
    // The folder is refreshed while the save shows the wait cursor.
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Users waiting")}));
    // The save has turned the form from creating to altering: the user's name is now the object's
    // name, and its box is locked because its item is marked as not enabled in alter mode.
    EXPECT_EQ(form->GetModifyState(), 1);
    EXPECT_EQ(form->GetObjectA(), UserName);
    EXPECT_FALSE(form->GetDlgItem(TestUserForm::User)->isEnabled());
    EXPECT_EQ(form->GetEntries(TestUserForm::Granted), QStringList({QStringLiteral("SELECT")}));
    EXPECT_EQ(form->GetControlText(TestUserForm::MaxConnections), QStringLiteral("20"));
    EXPECT_EQ(form->GetContainer()->GetShortTitle(), QStringLiteral("%1.%2").arg(Database, UserName));

    // Back on the form, a change shows in the DDL tab, whose view is made once.
    frame->GetTabCtrl()->setCurrentIndex(0);
    EXPECT_EQ(frame->GetActiveView(), form);
    // Moving SELECT back leaves it in the list remembered at loading but no longer among the
    // granted ones; that difference brings up the REVOKE below.
    QListWidget* granted = qobject_cast<QListWidget*>(form->GetDlgItem(TestUserForm::Granted));
    granted->selectAll();
    qobject_cast<QAbstractButton*>(form->GetDlgItem(TestUserForm::RevokeOne))->click();
    // With an empty password the ALTER statement has no IDENTIFIED BY line.
    qobject_cast<QLineEdit*>(form->GetDlgItem(TestUserForm::Password))->clear();
    frame->GetTabCtrl()->setCurrentIndex(1);
    EXPECT_EQ(frame->GetViewAt(1), ddl);
    // Continuation lines follow the first word's length: five blanks under ALTER, where CREATE had
    // six.
    EXPECT_EQ(
        Lines(*ddl->GetTextBuffer()),
        QStringList(
            {QStringLiteral("ALTER USER '%1'@'localhost'").arg(UserName),
             QStringLiteral("     WITH MAX_USER_CONNECTIONS 20"), QStringLiteral("/"),
             QStringLiteral("REVOKE SELECT ON `korvane\\_tmp\\_forms`.* FROM '%1'@'localhost'").arg(UserName),
             QStringLiteral("/")}));
    // The window's tab still names the form.
    EXPECT_EQ(ddl->GetContainer()->GetShortTitle(), form->GetContainer()->GetShortTitle());

    // A statement the server refuses: its text, then the outcome; the folder is not refreshed.
    frame->GetTabCtrl()->setCurrentIndex(0);
    // The field's text goes into MAX_USER_CONNECTIONS unchecked and unquoted, so a word in place
    // of a number makes the server answer with a syntax error.
    form->SetControlText(TestUserForm::MaxConnections, QStringLiteral("many"));
    frame->OnCommand(CommandId::SaveObject);
    ASSERT_TRUE(WaitFor([form] { return form->isEnabled(); }));
    const QStringList output = OutputLines();
    // Guards the access to the last but one line below.
    ASSERT_GE(output.size(), 2);
    EXPECT_TRUE(output[output.size() - 2].contains(QStringLiteral("syntax")))
        << qPrintable(output.join('\n'));
    EXPECT_EQ(output.last(), QStringLiteral("Object has not been altered."));
    // The single entry is the refresh of the first save.
    EXPECT_EQ(tree->log.size(), 1);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join('\n'));
}

// Needs no server: the form opens without Connect, and only the help topics asked for are
// recorded.
TEST_F(FormWindowTest, HelpKeysOpenTheFormsAndTheControlsTopics) {
    QList<int> topics;
    ContextHelp::SetHandler([&topics](int topic) { topics << topic; });
    TestUserChildFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    TestUserForm* form = FormOf(frame);
    QWidget* host = form->GetDlgItem(TestUserForm::Host);
    host->setFocus();
    QTest::keyClick(host, Qt::Key_F1);
    // F1 asks for the form's general topic, the 500 set in PrepareDatas, even though the focus is
    // on the host field.
    EXPECT_EQ(topics, QList<int>({500}));
    QTest::keyClick(host, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // Shift+F1 only enters the What's This mode. The event a click would cause is sent by hand; it
    // ends the mode and asks for the field's own topic, 502 from GetHelpIDs.
    QHelpEvent request(QEvent::WhatsThis, QPoint(2, 2), host->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(host, &request);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(topics, QList<int>({500, 502}));
    // The handler holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    ContextHelp::SetHandler(nullptr);
    EXPECT_EQ(main->GetHelpId(), 5100);
    frame->close();
    // A closed window is deleted through a deferred event, which is delivered here by hand, as the
    // test does not return to an event loop. Only then does the main frame's help id fall back to
    // 0.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->GetHelpId(), 0);
}

TEST_F(FormWindowTest, MoreThanHundredFiftyTabsLeaveAPlainFrame) {
    FormOpener::InstallShowDDLView();
    class ManyTabs : public ATabChildFrm {
    public:
        explicit ManyTabs(int count) {
            for (int tab = 0; tab < count; ++tab)
                AddView(QStringLiteral("Tab %1").arg(tab), [] { return new AShowDDLView; });
            AddGroup(QStringLiteral("Many"), 1, 0);
        }
    };
    ManyTabs most(150);
    ASSERT_TRUE(most.OnCreateClient());
    EXPECT_EQ(most.GetTabCtrl()->count(), 150);
    QString tooltip;
    // The tooltip joins the group's caption and the tab's. Captions count from 0 like the indexes,
    // so index 3 is "Tab 3".
    EXPECT_EQ(most.GetTabTooltip(3, tooltip), 1);
    EXPECT_EQ(tooltip, QStringLiteral("Many : Tab 3"));
    EXPECT_EQ(boxes.count(), 0);
    // The message comes while the constructor adds the views, since it is checked before
    // OnCreateClient is called. At exactly 150 tabs there was none.
    ManyTabs tooMany(151);
    EXPECT_EQ(boxes.texts(),
              QStringList({QStringLiteral("KorvaneSQL only supports 150 Tab for one document")}));
    // Creating the client still succeeds, but with one DDL view as the client and no tab control,
    // so callers of GetTabCtrl must expect null.
    ASSERT_TRUE(tooMany.OnCreateClient());
    EXPECT_EQ(tooMany.GetTabCtrl(), nullptr);
    EXPECT_NE(dynamic_cast<AShowDDLView*>(tooMany.GetClient()), nullptr);
}

TEST_F(FormWindowTest, ASplitFrameIsAsTallWhereverItStands) {
    // A frame with a splitter: the form above another pane.
    class SplitForm : public AFormView {
    public:
        // The page's least height of 200 is what the frame's height is measured against below,
        // once for each of the two panes.
        SplitForm() : AFormView(1) { GetFormPage()->setMinimumSize(300, 200); }
    };
    QList<int> heights;
    // The second place lies 300 lower. A height taken from the room left below the frame would
    // come out smaller there, and the final comparison would fail.
    for (const QPoint& place : {QPoint(0, 0), QPoint(40, 300)}) {
        auto* frame = new ANormalChildFrm;
        frame->SetSplitterEnabled(1);
        auto* form = new SplitForm;
        frame->SetClient(form);
        main->GetMdiArea()->addSubWindow(frame);
        frame->move(place);
        // Run after the move, as the initial update sizes the frame and must leave its position
        // alone.
        form->OnInitialUpdate();
        heights << frame->height();
        EXPECT_EQ(frame->pos(), place);
        EXPECT_GE(frame->height(), 2 * 200);
        frame->close();
    }
    EXPECT_EQ(heights[0], heights[1]);
}

// The main frame's way out of full-screen mode, as the application gives it to the editors.
class FullScreenEditorHost : public EditorHost {
public:
    // Installs itself for as long as it lives, so one local object covers a test, and the
    // destructor leaves no pointer to a dead host behind.
    explicit FullScreenEditorHost(CMainFrame& main) : m_main(main) { EditorHost::Install(this); }
    ~FullScreenEditorHost() override { EditorHost::Install(nullptr); }
    bool GetProfilerState() const override { return false; }
    std::vector<LineTiming> GetProfilerTimings(const QString&) const override { return {}; }
    void SetCaretPosition(const QString&) override {}
    bool GetDebuggerRunning() const override { return false; }
    bool GetDebuggerMode() const override { return false; }
    void SetDebuggerRunning(bool) override {}
    void SetProfiler(bool) override {}
    void ShowOutputLine(const QString&) override {}
    void ClearStatusError() override {}
    // The one call with an effect; the others do nothing or give a neutral answer.
    void FullScreenModeOff() override { m_main.GetFullScreenMode()->FullScreenModeOff(); }
    void InvalidateMainFrame() override {}
    bool PromptSaveFileName(QWidget*, QString&) override { return false; }

private:
    // Held by reference, so the main frame has to outlive the host. In the test the host is a
    // local and the frame goes later, in TearDown.
    CMainFrame& m_main;
};

TEST_F(FormWindowTest, TheDdlViewWritesInTheEditorFontAndEndsFullScreenModeWhenItGoes) {
    FullScreenEditorHost host(*main);
    // The options are set before the frame is created, so the view finds them when it picks its
    // font. The height is kept as text: "17" has to arrive as a point size of 17.
    QString* options = AppContext::GetPreferences()->GetDialogOptions();
    options[Option::EditorFontType] = QStringLiteral("DejaVu Sans Mono");
    options[Option::EditorFontHeight] = QStringLiteral("17");
    class DdlOnly : public ATabChildFrm {
    public:
        DdlOnly() {
            AddShowDDLView();
            AddGroup(QStringLiteral("DDL"), 1, 0);
        }
    };
    FormOpener::InstallShowDDLView();
    auto* frame = new DdlOnly;
    ASSERT_TRUE(frame->OnCreateClient());
    main->GetMdiArea()->addSubWindow(frame);
    frame->show();
    QApplication::processEvents();
    auto* ddl = dynamic_cast<AShowDDLView*>(frame->GetViewAt(0));
    ASSERT_NE(ddl, nullptr);
    EXPECT_EQ(ddl->GetFont().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(ddl->GetFont().pointSize(), 17);
    EXPECT_TRUE(ddl->GetTextBuffer()->GetReadOnly()) << "no form: an empty, read-only text";

    main->GetFullScreenMode()->SetFullScreenMode();
    ASSERT_TRUE(main->GetFullScreenMode()->IsOn());
    // Deleting the frame directly destroys the view at once, where close() would leave that to a
    // later event. The view's end has to reach FullScreenModeOff through the installed host.
    delete frame;
    EXPECT_FALSE(main->GetFullScreenMode()->IsOn());
}

} // namespace
