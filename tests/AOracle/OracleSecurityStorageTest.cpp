/*
 * Drives the tree's security and storage folders through the main frame against the fake Oracle
 * server. Each test logs on and finds its nodes by their labels; a command on a single node goes
 * through Confirmed, which selects it, queues a Yes, runs the command and waits for the connection
 * to settle. The outcome is then checked from several sides: icon and status, output lines,
 * statements sent and the rows in the dictionary. Expected names and counts rest on the fake
 * server's dictionary, so a change there needs a change here.
 */
#include "AOracle/ATreeOracleIndexes.h"
#include "AOracle/ATreeOracleStorage.h"
#include "AOracle/ATreeOracleTables.h"
#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "OracleTreeFixture.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Compared as a whole list, so the order counts as well as the names. It serves both for the
// "Users" folder and for the dependents of TEMP.
const QStringList AllUsers{"HR", "KORVANE_OLD", "KORVANE_T", "OE", "SCOTT", "SYS", "SYSTEM"};

// The login's security and storage folders against the dictionary's instance rows.
class OracleSecurityStorageTest : public OracleTreeFixture {
protected:
    // Gives null when the node found is of another class, so callers assert on the result before
    // they use it.
    ATreeOracleTablespace* Tablespace(ATreeElement* root, const QString& name) {
        return dynamic_cast<ATreeOracleTablespace*>(At(root, {QStringLiteral("Tablespaces"), name}));
    }

    // The command on the node, its question answered Yes; the output window emptied before.
    void Confirmed(ATreeElement* node, int command) {
        frame->GetOutputBar()->GetOutputEdit()->clear();
        boxes.clear();
        // The command number names no node, so the node must be the current one before the command
        // is sent.
        bar->SelectAndMakeCurrent(node->GetEntry());
        // The answer has to be waiting before OnCommand runs, because the question is asked while
        // the command is being carried out.
        boxes.answer(MessageBox::IdYes);
        // Taken before the command runs: a successful drop removes the node from the tree, and it
        // must not be asked for its connection afterwards.
        const AConnection* connection = node->GetConnection();
        EXPECT_TRUE(frame->OnCommand(command)) << command;
        EXPECT_TRUE(Settled(connection));
    }

    // The statements the test's first session sent that begin so.
    static QStringList Sent(const char* start) {
        QStringList sent;
        // Index 0 is the session that logged on first. The record covers the whole test and is not
        // emptied by Confirmed, so a later check also sees the statements of earlier commands.
        for (const std::string& statement : FakeOracle::executed(0)) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // plain prefix test.
            if (statement.rfind(start, 0) == 0) {
                sent << QString::fromStdString(statement);
            }
        }
        return sent;
    }
};

TEST_F(OracleSecurityStorageTest, ADbaSeesTheNineFoldersInOrderWithTheirCounts) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    Expand(root);
    // SYSTEM has no quota: that folder shows neither a count nor an expand button. It holds the
    // DBA role, and with it every system privilege.
    EXPECT_EQ(Labels(root), QStringList({"Session Privileges [88]", "Resource Limits [9]",
                                         "Tablespace Quotas", "Free Space [3]", "Schemas [5]", "Users [7]",
                                         "Profiles [2]", "Tablespaces [7]", "Rollback Segments [12]"}));
    // A folder that still waits to be expanded has one placeholder child, as the test for HR
    // shows; zero children therefore means no expand button.
    EXPECT_EQ(Child(root, QStringLiteral("Tablespace Quotas"))->GetEntry()->childCount(), 0);
    // In the order of the labels above: the first number belongs to "Session Privileges", the last
    // to "Rollback Segments". A new folder needs an entry in both lists and a higher loop limit.
    const int types[] = {191, 186, 188, 193, 122, 198, 195, 180, 184};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(bar->FindElementByItem(root->GetEntry()->child(i))->GetType(), types[i]) << i;
    }
    // A box that opened would otherwise show up only as a wrong number, so its text is printed
    // with the failure.
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
}

TEST_F(OracleSecurityStorageTest, ADbaListsUsersProfilesTablespacesAndRollbackSegments) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Listed(root, {"Users"}), AllUsers);
    EXPECT_EQ(Listed(root, {"Profiles"}), QStringList({"DEFAULT", "KORVANE_APP"}));
    EXPECT_EQ(Listed(root, {"Profiles", "KORVANE_APP", "Users"}), QStringList({"KORVANE_OLD", "KORVANE_T"}));
    EXPECT_EQ(Listed(root, {"Tablespaces"}), QStringList({"KORVANE_ARCHIVE", "Korvane Ts", "SYSAUX", "SYSTEM",
                                                          "TEMP", "UNDOTBS1", "USERS"}));
    const QStringList segments = Listed(root, {"Rollback Segments"});
    // The same 12 that the folder's label counts. The assertion also guards the look at the first
    // three entries below.
    ASSERT_EQ(segments.size(), 12);
    // The order is by character code: capitals come before the underscore, and "_SYSSMU10_" comes
    // before "_SYSSMU1_" because the digit 0 sorts before the underscore that follows the 1.
    EXPECT_EQ(segments.mid(0, 3), QStringList({"KORVANE_RBS", "SYSTEM", "_SYSSMU10_1000079190$"}));

    // A user below a profile is the same node as below "Users": it may be dropped with others.
    ATreeElement* user = At(root, {"Profiles", "KORVANE_APP", "Users", "KORVANE_T"});
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetType(), 197);
    EXPECT_EQ(user->GetBitMask(), 1);
    EXPECT_EQ(*user->GetObjectA(), QStringLiteral("KORVANE_T"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
}

TEST_F(OracleSecurityStorageTest, ATablespaceShowsItsStatusItsDataFilesAndItsDependents) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    const struct {
        const char* name;
        // 64 is the picture of an online tablespace and 104 that of one that is not; the tests for
        // the offline and online commands see the same two numbers change places.
        int image;
        QStringList files;
    } cases[] = {
        {"USERS", 64, {"/opt/oracle/oradata/ORCL/users01.dbf (5 Mb)"}},
        {"KORVANE_ARCHIVE", 104, {"/opt/oracle/oradata/ORCL/korvane_archive01.dbf (1 Mb)"}},
        // A name in lower case with a blank; a file under half a megabyte shows 0.
        {"Korvane Ts",
         64,
         {"/opt/oracle/oradata/ORCL/korvane_ts01.dbf (3 Mb)",
          "/opt/oracle/oradata/ORCL/korvane_ts02.dbf (0 Mb)"}},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        ATreeOracleTablespace* tablespace = Tablespace(root, name);
        ASSERT_NE(tablespace, nullptr) << c.name;
        EXPECT_EQ(tablespace->GetTheIconNo(), c.image) << c.name;
        // The mask is the same for both pictures, so it does not depend on the status.
        EXPECT_EQ(tablespace->GetBitMask(), 384);
        Expand(tablespace);
        // "Data Files" is the second folder below a tablespace. Its count is taken from the
        // expected files, so "Korvane Ts" with two files must read "Data Files [2]".
        EXPECT_EQ(Labels(tablespace).at(1), QStringLiteral("Data Files [%1]").arg(c.files.size())) << c.name;
        EXPECT_EQ(Listed(tablespace, {"Data Files"}), c.files) << c.name;
    }
    EXPECT_EQ(Listed(Tablespace(root, QStringLiteral("Korvane Ts")), {"Dependent Objects"}),
              QStringList({"KORVANE_RBS"}));

    // A user whose default and temporary tablespaces are both TEMP would be there once; every
    // user has TEMP as the temporary one.
    EXPECT_EQ(Listed(Tablespace(root, QStringLiteral("TEMP")), {"Dependent Objects"}), AllUsers);

    // USERS holds the sample schemas' tables and indexes and is the users' default tablespace.
    const QStringList dependents = Listed(Tablespace(root, QStringLiteral("USERS")), {"Dependent Objects"});
    for (const char* user : {"HR", "OE", "SCOTT", "KORVANE_OLD", "KORVANE_T"}) {
        // Counted rather than merely looked for, so that a user who is listed twice fails the test
        // too.
        EXPECT_EQ(dependents.count(QString::fromLatin1(user)), 1) << user;
    }
    // SYS has TEMP as its temporary tablespace but must not turn up here, which shows that the
    // list follows the tablespace asked for and is not simply the list of users.
    EXPECT_THAT(dependents, Not(Contains(QStringLiteral("SYS"))));
    // The tables and indexes are the ordinary nodes of their kinds; an index knows its type.
    EXPECT_THAT(dependents, Contains(QStringLiteral("HR.EMPLOYEES")));
    EXPECT_THAT(dependents, Contains(QStringLiteral("OE.PRODUCT_INFORMATION")));
    ATreeElement* folder =
        Child(Tablespace(root, QStringLiteral("USERS")), QStringLiteral("Dependent Objects"));
    ASSERT_NE(folder, nullptr);
    // The cast proves that the dependent became an index node, and the type read from it below
    // came with the listing row.
    auto* index = dynamic_cast<ATreeOracleIndex*>(Child(folder, QStringLiteral("HR.EMP_EMAIL_UK")));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GetIndexType(), QStringLiteral("NORMAL"));
    EXPECT_EQ(dynamic_cast<ATreeOracleTable*>(Child(folder, QStringLiteral("HR.EMPLOYEES")))->GetType(), 128);
    ATreeElement* users = Tablespace(root, QStringLiteral("USERS"));
    GrabTree(QStringLiteral("oracle-tablespaces"), {root, Child(root, QStringLiteral("Tablespaces")), users,
                                                    Child(users, QStringLiteral("Data Files"))});
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
}

TEST_F(OracleSecurityStorageTest, AUserWithoutTheDbaRoleSeesUsersAndItsOwnRowsOnly) {
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    Expand(root);
    // The DBA views cannot be counted: those folders show an expand button and no count.
    EXPECT_EQ(Labels(root), QStringList({"Session Privileges [8]", "Resource Limits [9]",
                                         "Tablespace Quotas [1]", "Free Space [3]", "Schemas [3]",
                                         "Users [7]", "Profiles", "Tablespaces", "Rollback Segments"}));
    EXPECT_EQ(Output(), QString()) << "a failed count says nothing";
    EXPECT_EQ(Listed(root, {"Users"}), AllUsers);
    // Expanding one says why once, and leaves it to be tried again.
    for (const char* folder : {"Profiles", "Tablespaces", "Rollback Segments"}) {
        // Emptied for each folder, so that exactly one line can be expected: a second message, or
        // one left from the folder before, would fail.
        frame->GetOutputBar()->GetOutputEdit()->clear();
        ATreeElement* node = Child(root, QString::fromLatin1(folder));
        ASSERT_NE(node, nullptr);
        ExpandOnce(node);
        EXPECT_THAT(OutputLines(), ElementsAre("ORA-00942: table or view does not exist")) << folder;
        EXPECT_EQ(node->GetAlreadyLoaded(), 0) << folder;
        EXPECT_EQ(node->GetEntry()->childCount(), 1) << "only the expand button";
    }
    const QStringList privileges = Listed(root, {"Session Privileges"});
    // The listing must agree with the count in the folder's label, which comes from a separate
    // count statement: "Session Privileges [8]" and eight rows.
    EXPECT_EQ(privileges.size(), 8);
    EXPECT_EQ(privileges.first(), QStringLiteral("CREATE PROCEDURE"));
    EXPECT_THAT(Listed(root, {"Resource Limits"}), Contains(QStringLiteral("SESSIONS_PER_USER=UNLIMITED")));
    EXPECT_EQ(Listed(root, {"Tablespace Quotas"}), QStringList({"USERS Used=1600K, Max=UNLIMITED"}));
    // The fraction in 1.5K must survive the way from the server to the label; whole numbers are
    // shown without decimals.
    EXPECT_EQ(Listed(root, {"Free Space"}),
              QStringList({"SYSAUX Free = 3072K", "SYSTEM Free = 1.5K", "USERS Free = 2048K"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSecurityStorageTest, AQuotaWithALimitShowsItInKilobytes) {
    ATreeOracleRoot* root = Connect("OE", "oe");
    ASSERT_NE(root, nullptr);
    // The counterpart of HR's quota: OE has a real limit, so the maximum is shown as a number with
    // K instead of UNLIMITED.
    EXPECT_EQ(Listed(root, {"Tablespace Quotas"}), QStringList({"USERS Used=2560K, Max=10240K"}));
}

TEST_F(OracleSecurityStorageTest, ATablespaceGoesOfflineAndOnlineWithItsPictureAndTheServersStatus) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeOracleTablespace* users = Tablespace(root, QStringLiteral("USERS"));
    ASSERT_NE(users, nullptr);
    Confirmed(users, CommandId::TablespaceOffline);
    // Comparing the whole list also proves that no second box followed the question.
    EXPECT_EQ(boxes.texts(), QStringList{Strings::load(StringId::TablespaceOfflineQuestion)});
    EXPECT_EQ(Sent("ALTER TABLESPACE"), QStringList{"ALTER TABLESPACE USERS OFFLINE"});
    EXPECT_EQ(users->GetTheIconNo(), 104);
    EXPECT_THAT(OutputLines(), ElementsAre("Tablespace USERS has been set to offline"));
    // Read from the dictionary rather than from the node, so that a picture changed without an
    // effect on the server would be noticed.
    EXPECT_EQ(
        ReadAsOther(QStringLiteral("SELECT status FROM sys.dba_tablespaces WHERE tablespace_name = 'USERS'")),
        QStringList{"OFFLINE"});

    // A saved project shows the new picture.
    QTemporaryDir directory;
    // The directory is removed when this object goes out of scope, so it has to live until the
    // project has been opened again.
    const QString path = directory.filePath(QStringLiteral("tablespaces.kvn"));
    ASSERT_FALSE(SaveProjectAs(path).isEmpty());
    ATreeElement* reopened = Reopen(path);
    ASSERT_NE(reopened, nullptr);
    // The checks go on with nodes found anew below the reopened root; the pointers from before the
    // save are not used again.
    ATreeElement* folder = Child(reopened, QStringLiteral("Tablespaces"));
    ASSERT_NE(folder, nullptr);
    auto* fromFile = dynamic_cast<ATreeOracleTablespace*>(Child(folder, QStringLiteral("USERS")));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->GetTheIconNo(), 104);
    // Picture and status are checked separately, because the file has to bring back both for the
    // node to be consistent.
    EXPECT_EQ(fromFile->Status(), QStringLiteral("OFFLINE"));

    // Online again; listed anew, it has the status the server keeps.
    Confirmed(fromFile, CommandId::TablespaceOnline);
    EXPECT_EQ(boxes.texts(), QStringList{Strings::load(StringId::TablespaceOnlineQuestion)});
    EXPECT_THAT(OutputLines(), ElementsAre("Tablespace USERS has been set to online"));
    EXPECT_EQ(fromFile->GetTheIconNo(), 64);
    // So far the picture comes from the node's own change after the command. A new listing
    // replaces that with what the server reports.
    folder->RefreshNode();
    // The refresh returns while the listing may still be running, so looking for the child at once
    // could find the folder half filled.
    ASSERT_TRUE(WaitFor([folder] { return !ListingRuns(folder); }));
    // Looked up again by name instead of through fromFile, since the new listing may have put
    // another node in its place.
    EXPECT_EQ(Child(folder, QStringLiteral("USERS"))->GetTheIconNo(), 64);
    // The one box is the question of the online command; Confirmed cleared the earlier ones, and
    // the refresh must add none.
    EXPECT_EQ(boxes.count(), 1) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSecurityStorageTest, ARefusedOfflineSaysWhyAndAQuotedNameIsSentExactly) {
    // The stand-in refuses SYSTEM offline as a server does.
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeOracleTablespace* system = Tablespace(root, QStringLiteral("SYSTEM"));
    ASSERT_NE(system, nullptr);
    Confirmed(system, CommandId::TablespaceOffline);
    // A refusal gives two lines in this order: the program's own sentence, then the server's
    // error.
    EXPECT_THAT(
        OutputLines(),
        ElementsAre("Tablespace SYSTEM has could not be set to offline. An Error has happend.",
                    "ORA-01541: system tablespace cannot be brought offline; shut down if necessary"));
    // The node may change its picture and status only after the server has agreed, so both still
    // say online here.
    EXPECT_EQ(system->GetTheIconNo(), 64);
    EXPECT_EQ(system->Status(), QStringLiteral("ONLINE"));

    ATreeOracleTablespace* lower = Tablespace(root, QStringLiteral("Korvane Ts"));
    ASSERT_NE(lower, nullptr);
    Confirmed(lower, CommandId::TablespaceOffline);
    // The quote in the prefix leaves out the earlier statement for SYSTEM, whose name is sent
    // bare. Joining with a bar makes an unexpected second statement visible in the comparison.
    EXPECT_EQ(Sent("ALTER TABLESPACE \"").join(u'|'),
              QStringLiteral("ALTER TABLESPACE \"Korvane Ts\" OFFLINE"));
    // The message shows the name as the user knows it; the quotes belong to the statement alone.
    EXPECT_THAT(OutputLines(), ElementsAre("Tablespace Korvane Ts has been set to offline"));
    EXPECT_EQ(lower->GetTheIconNo(), 104);
}

TEST_F(OracleSecurityStorageTest, TheUndoAndTheTemporaryTablespaceStayOnlineAndSayWhy) {
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"UNDOTBS1", "ORA-30042: Cannot offline the undo tablespace"},
        {"TEMP", "ORA-03217: invalid option for alter of TEMPORARY TABLESPACE"},
    };
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        ATreeOracleTablespace* tablespace = Tablespace(root, name);
        ASSERT_NE(tablespace, nullptr) << c.name;
        Confirmed(tablespace, CommandId::TablespaceOffline);
        // Confirmed empties the output on every pass, so the two lines must belong to this
        // tablespace and not to the one before.
        EXPECT_THAT(OutputLines(), ElementsAre("Tablespace " + name +
                                                   " has could not be set to offline. An Error has happend.",
                                               QString::fromLatin1(c.error)));
        EXPECT_EQ(tablespace->GetTheIconNo(), 64) << c.name;
        // The picture shows what the node believes, this what the server holds; after a refusal
        // the two must still agree.
        EXPECT_EQ(
            ReadAsOther("SELECT status FROM sys.dba_tablespaces WHERE tablespace_name = '" + name + "'"),
            QStringList{"ONLINE"});
    }
}

TEST_F(OracleSecurityStorageTest, SeveralSelectedTablespacesGoOnlineEachWithItsOwnStatement) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeOracleTablespace* archive = Tablespace(root, QStringLiteral("KORVANE_ARCHIVE"));
    ATreeOracleTablespace* lower = Tablespace(root, QStringLiteral("Korvane Ts"));
    ASSERT_TRUE(archive != nullptr && lower != nullptr);
    // This test does not go through Confirmed, so it has to empty the output window itself before
    // it counts lines.
    frame->GetOutputBar()->GetOutputEdit()->clear();
    // Clicked, then Ctrl-clicked, as the user selects them.
    AWorkTree* tree = bar->GetTreeCtrl();
    // The casts give both pointers the common base type, without which the braced list would have
    // no single element type.
    for (ATreeElement* node : {static_cast<ATreeElement*>(archive), static_cast<ATreeElement*>(lower)}) {
        // The click below is aimed at the item's rectangle in the viewport, so the item has to be
        // scrolled into view first.
        tree->scrollToItem(node->GetEntry());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton,
                          node == archive ? Qt::NoModifier : Qt::ControlModifier,
                          tree->visualItemRect(node->GetEntry()).center());
    }
    // If the clicks did not select both nodes, the dialog expected below would not fit the
    // selection, so the test stops here.
    ASSERT_TRUE(tree->HasMultipleSelection());
    QStringList listed;
    // Set up before the command, because a modal dialog holds Execute until it is closed. The
    // handler notes the listed names and then accepts.
    whenModalOpens<AConfirmDlg>([&listed](AConfirmDlg* dialog) {
        for (int row = 0; row < dialog->GetList()->count(); ++row) {
            listed << dialog->GetList()->item(row)->text();
        }
        dialog->accept();
    });
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(CommandId::TablespaceOnline));
    // Both tablespaces hang below the same login, so waiting for one connection covers both
    // statements.
    ASSERT_TRUE(Settled(archive->GetConnection()));
    EXPECT_EQ(listed.size(), 2);
    // "Korvane Ts" is already online and still gets its statement: the command does not skip nodes
    // by their status.
    EXPECT_EQ(Sent("ALTER TABLESPACE"), QStringList({"ALTER TABLESPACE KORVANE_ARCHIVE ONLINE",
                                                     "ALTER TABLESPACE \"Korvane Ts\" ONLINE"}));
    EXPECT_THAT(OutputLines(), ElementsAre("Tablespace KORVANE_ARCHIVE has been set to online",
                                           "Tablespace Korvane Ts has been set to online"));
    EXPECT_EQ(archive->GetTheIconNo(), 64);
}

TEST_F(OracleSecurityStorageTest, AUserWhoIsLoggedOnStaysUntilTheLoginHasGone) {
    // SCOTT owns nothing; unlocked, he logs on.
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "UPDATE sys.dba_users SET account_status = 'OPEN' WHERE username = 'SCOTT'"));
    // SCOTT logs on before SYSTEM and so becomes session 0, the number the wait for his logoff
    // below relies on.
    ATreeOracleRoot* scott = Connect("SCOTT", "tiger");
    ASSERT_NE(scott, nullptr);
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeElement* users = At(root, {QStringLiteral("Users")});
    ASSERT_NE(users, nullptr);
    Expand(users);
    // Asked after both attempts: the row must still be there after the refusal and gone after the
    // drop.
    const QString left = QStringLiteral("SELECT username FROM sys.dba_users WHERE username = 'SCOTT'");
    Confirmed(Child(users, QStringLiteral("SCOTT")), CommandId::DropObject);
    EXPECT_THAT(OutputLines(), ElementsAre("ORA-01940: cannot drop a user that is currently connected"));
    // A refused drop must leave the node where it is; the second attempt looks it up again by its
    // label.
    EXPECT_TRUE(Labels(users).contains(QStringLiteral("SCOTT")));
    EXPECT_EQ(ReadAsOther(left), QStringList{"SCOTT"});

    ASSERT_TRUE(frame->DisconnectElement(scott, 0));
    // Disconnecting may return before the server has let the session go. Without this wait the
    // second drop could meet ORA-01940 again.
    ASSERT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(0); }));
    Confirmed(Child(users, QStringLiteral("SCOTT")), CommandId::DropObject);
    EXPECT_THAT(OutputLines(), ElementsAre("User SCOTT has been droped"));
    EXPECT_EQ(ReadAsOther(left), QStringList());
}

TEST_F(OracleSecurityStorageTest, AUserWithoutObjectsIsDroppedAndAnAssignedProfileOrAnOwnerStays) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeElement* users = At(root, {QStringLiteral("Users")});
    ASSERT_NE(users, nullptr);
    Expand(users);
    Confirmed(Child(users, QStringLiteral("SCOTT")), CommandId::DropObject);
    // The question for a drop names the object, so the expected text is filled with SCOTT before
    // it is compared.
    EXPECT_EQ(boxes.texts(), QStringList{Strings::fill(Strings::load(5092), {QStringLiteral("SCOTT")})});
    EXPECT_THAT(OutputLines(), ElementsAre("User SCOTT has been droped"));
    EXPECT_FALSE(Labels(users).contains(QStringLiteral("SCOTT")));
    // The count falls from 7 to 6 with the removed node, without a refresh of the folder by the
    // test.
    EXPECT_EQ(Label(users), QStringLiteral("Users [6]"));
    EXPECT_EQ(ReadAsOther(QStringLiteral("SELECT username FROM sys.dba_users WHERE username = 'SCOTT'")),
              QStringList());

    // No CASCADE: a user who owns objects and a profile still assigned stay, and say why.
    Confirmed(Child(users, QStringLiteral("HR")), CommandId::DropObject);
    EXPECT_THAT(OutputLines(), ElementsAre("ORA-01922: CASCADE must be specified to drop 'HR'"));
    EXPECT_TRUE(Labels(users).contains(QStringLiteral("HR")));
    // Still 6 after the refusal: the count may fall only when a node really goes.
    EXPECT_EQ(Label(users), QStringLiteral("Users [6]"));
    ATreeElement* profile = At(root, {QStringLiteral("Profiles"), QStringLiteral("KORVANE_APP")});
    ASSERT_NE(profile, nullptr);
    Confirmed(profile, CommandId::DropObject);
    EXPECT_THAT(
        OutputLines(),
        ElementsAre("ORA-02382: profile KORVANE_APP has users assigned, cannot drop without CASCADE"));
    // Asks the tree itself whether it still knows the profile's node, which must survive the
    // refused drop.
    EXPECT_NE(bar->FindRegisteredEntry(profile), nullptr);
    // The full list proves that nothing was added to the statements, and that a refused drop was
    // not sent a second time.
    EXPECT_EQ(Sent("DROP"), QStringList({"DROP USER SCOTT", "DROP USER HR", "DROP PROFILE KORVANE_APP"}));
}

} // namespace
