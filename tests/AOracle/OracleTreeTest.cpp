#include "AOracle/ATreeOracleSchemas.h"
#include "AOracle/OracleCatalogSession.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "OracleTreeFixture.h"
#include "Tree/ATreeFolder.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class OracleTreeTest : public OracleTreeFixture {};

TEST_F(OracleTreeTest, TheWorkBarsConnectCommandLogsOnWithTheLabelsOfTheLogin) {
    ATreeOracleRoot* root = Connect("hr", "hr");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Label(root), QStringLiteral("Oracle Database : ORCL - HR"));
    EXPECT_EQ(root->GetType(), 120);
    EXPECT_EQ(root->GetTheIconNo(), 23);
    EXPECT_EQ(FakeOracle::logonOf(0).user, "hr");
    ATreeOracleRoot* second = Connect("HR", "hr");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Label(second), QStringLiteral("Oracle Database : ORCL - HR - 2"));
    ATreeOracleRoot* byDefault = Connect("OE", "oe", "");
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(Label(byDefault), QStringLiteral("Oracle Database : (default) - OE"));
    // A "%1" in the connect string stays as it is beside the number.
    const QString user = QStringLiteral("oe"), password, connect = QStringLiteral("ORCL%1");
    const QString shown = QStringLiteral("Oracle Database : ORCL%1 - OE");
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    bar->InsertNewFolder(&shown);
    EXPECT_EQ(ATreeOracleRoot(&user, &password, &connect).MakeTitle(), shown + QStringLiteral(" - 2"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleTreeTest, WithoutAStoredLoginTheLoginDialogAsksAndItsLoginIsStored) {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SetFieldText(CLoginDlg::User, QStringLiteral("oe"));
        dialog->SetFieldText(CLoginDlg::Password, QStringLiteral("oe"));
        dialog->SetFieldText(CLoginDlg::Connect, QStringLiteral("ORCL"));
        dialog->accept();
    });
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    bar->InsertNewOracleRoot();
    ATreeElement* root = bar->GetCurrentElement();
    ASSERT_NE(dynamic_cast<ATreeOracleRoot*>(root), nullptr);
    EXPECT_EQ(Label(root), QStringLiteral("Oracle Database : ORCL - OE"));
    EXPECT_EQ(root->GetStoredParameters().mid(0, 2), QStringList({"ORCL", "oe"}));
    EXPECT_EQ(Listed(root, {"Schemas"}), QStringList({"HR", "OE", "PUBLIC", "SYS"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleTreeTest, DisconnectingDuringASlowListingEndsItAndTakesTheCopiesAlong) {
    ATreeOracleRoot* root = Connect("OE", "oe");
    ASSERT_NE(root, nullptr);
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    ATreeFolder* folder = bar->InsertNewFolder(nullptr);
    ATreeElement* clone = root->Clone(folder, root->GetConnection());
    bar->RegisterTreeElement(clone, clone->GetEntry());
    ASSERT_EQ(folder->GetEntry()->childCount(), 1);

    FakeOracle::rowDelay(200000);
    bar->SelectAndMakeCurrent(schemas->GetEntry());
    schemas->OnExpanding();
    ASSERT_TRUE(ListingRuns(schemas));
    EXPECT_TRUE(frame->DisconnectElement(root, 0));
    EXPECT_EQ(folder->GetEntry()->childCount(), 0) << "the copy went with its connection";
    // The login goes once the worker is back from the broken listing.
    EXPECT_TRUE(WaitFor([] { return !FakeOracle::isLoggedOn(0); }));
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 1) << "only the folder stays";
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleTreeTest, ALoginLeavesTheWorkBarAfterItsCopiesAndChildren) {
    ATreeOracleRoot* root = Connect("OE", "oe");
    ASSERT_NE(root, nullptr);
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    Expand(schemas);
    ASSERT_FALSE(Labels(schemas).isEmpty());
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    ATreeFolder* folder = bar->InsertNewFolder(nullptr);
    ATreeElement* clone = schemas->Clone(folder, root->GetConnection());
    bar->RegisterTreeElement(clone, clone->GetEntry());
    const AConnection* connection = root->GetConnection();

    bar->UnregisterTreeElement(root);
    EXPECT_EQ(folder->GetEntry()->childCount(), 0) << "the copy went first";
    for (int type : {120, 121, 122}) {
        EXPECT_EQ(bar->FindTreeElement(connection, type), nullptr)
            << "no node of type " << type << " is left";
    }
    EXPECT_FALSE(FakeOracle::isLoggedOn(0));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleTreeTest, RefusedLoginsShowTheServersTextAndMakeNoNode) {
    const struct {
        const char* user;
        const char* password;
        const char* connect;
        QString text;
    } cases[] = {
        {"HR", "wrong", "ORCL", Strings::load(StringId::OraclePasswordWrong)},
        {"SCOTT", "tiger", "ORCL", Strings::load(StringId::OracleAccountLocked)},
        {"KORVANE_OLD", "old", "ORCL", Strings::load(StringId::OraclePasswordWrong)},
        {"HR", "hr", "NOWHERE", QStringLiteral("12154")},
    };
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_EQ(Connect(c.user, c.password, c.connect), nullptr) << c.user;
        ASSERT_EQ(boxes.count(), 1) << c.user;
        EXPECT_TRUE(boxes.texts().first().contains(c.text)) << qPrintable(boxes.texts().first());
        EXPECT_FALSE(boxes.texts().first().contains(QString::fromLatin1(c.password))) << c.user;
    }
    EXPECT_EQ(bar->GetProjectRoot()->GetEntry()->childCount(), 0);
}

TEST_F(OracleTreeTest, APasswordAboutToExpireIsSaidOnceInTheOutput) {
    FakeOracle::warnNextLogon(28002, "ORA-28002: the password will expire within 7 days");
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(OutputLines(), ElementsAre("ORA-28002: the password will expire within 7 days"));
    Expand(root);
    EXPECT_EQ(OutputLines().size(), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(OracleTreeTest, SchemasListTheOwnersOfVisibleObjectsAndPublicWithTheirCount) {
    const struct {
        const char* user;
        const char* password;
        QStringList schemas;
    } cases[] = {
        {"HR", "hr", {"HR", "PUBLIC", "SYS"}},
        {"OE", "oe", {"HR", "OE", "PUBLIC", "SYS"}},
    };
    for (const auto& c : cases) {
        ATreeOracleRoot* root = Connect(c.user, c.password);
        ASSERT_NE(root, nullptr);
        Expand(root);
        // "Schemas" is the fifth of the login's nine folders.
        ASSERT_EQ(Labels(root).size(), 9) << c.user;
        EXPECT_EQ(Labels(root).at(4), QStringLiteral("Schemas [%1]").arg(c.schemas.size())) << c.user;
        EXPECT_EQ(Listed(root, {"Schemas"}), c.schemas) << c.user;
        // Expanding again never doubles the folders.
        Expand(root);
        EXPECT_EQ(Labels(root).size(), 9);
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
}

TEST_F(OracleTreeTest, ARefreshCountsWhatItListedWithoutACountOfItsOwn) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    Expand(schemas);
    ASSERT_EQ(Label(schemas), QStringLiteral("Schemas [5]"));
    // Another administrator's session makes a user with a table.
    ASSERT_EQ(FakeOracle::statementOf("SYSTEM", "CREATE USER KT_NEW IDENTIFIED BY x"), "");
    ASSERT_EQ(FakeOracle::statementOf("SYSTEM", "CREATE TABLE KT_NEW.T (ID NUMBER)"), "");
    const std::size_t sent = FakeOracle::executed(0).size();
    bar->SelectAndMakeCurrent(schemas->GetEntry());
    schemas->RefreshNode();
    ASSERT_TRUE(WaitFor([schemas] { return !ListingRuns(schemas); }));
    EXPECT_EQ(Label(schemas), QStringLiteral("Schemas [6]"));
    EXPECT_TRUE(Labels(schemas).contains(QStringLiteral("KT_NEW")));
    const std::vector<std::string> statements = FakeOracle::executed(0);
    EXPECT_THAT(std::vector<std::string>(statements.begin() + std::ptrdiff_t(sent), statements.end()),
                ElementsAre(SchemaList))
        << "the listing only";
}

TEST_F(OracleTreeTest, OnlySysHasTheDirectoriesFolder) {
    const struct {
        const char* schema;
        const char* folder;
        bool made;
    } cases[] = {
        {"SYS", "ATreeOracleDirectoryRoot", true},
        {"HR", "ATreeOracleDirectoryRoot", false},
        {"sys", "ATreeOracleDirectoryRoot", false},
        {"HR", "ATreeOracleTableRoot", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OracleNodeRows::SchemaHasFolder(QString::fromLatin1(c.schema), c.folder), c.made)
            << c.schema << ' ' << c.folder;
    }
}

TEST_F(OracleTreeTest, AFetchThatFailsEndsTheListingInOneOutputLineAndExpandingAgainRetries) {
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    // A name longer than its column was described: the listing says so instead of showing it cut.
    FakeOracle::everySession()
        .on(SchemaList)
        .columns({{"USERNAME", FakeOracle::Type::Varchar2, 10}})
        .rows({{"HR"}, {std::string(100, 'X')}, {"SYS"}});
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    ExpandOnce(schemas);
    EXPECT_THAT(OutputLines(), ElementsAre("value cut"));
    EXPECT_EQ(schemas->GetAlreadyLoaded(), 0);
    EXPECT_EQ(schemas->GetEntry()->childCount(), 1) << "the placeholder is back";
    EXPECT_EQ(boxes.count(), 0);

    FakeOracle::everySession().on(SchemaList).columns({{"USERNAME"}}).rows({{"HR"}, {"PUBLIC"}});
    ExpandOnce(schemas);
    EXPECT_EQ(Labels(schemas), QStringList({"HR", "PUBLIC"}));
}

// A listing that finds the connection lost logs the node on again in place and lists, with one
// line that says so, and no box.
TEST_F(OracleTreeTest, ALostConnectionLogsOnAgainAndListsWithOneLineAndNoBox) {
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    FakeOracle::loseConnection(FakeOracle::sessionCount() - 1);
    frame->GetOutputBar()->GetOutputEdit()->clear();
    ExpandOnce(schemas);
    ASSERT_TRUE(WaitFor([root] { return !root->CommandRuns(); }));
    ASSERT_TRUE(WaitFor([schemas] { return !ListingRuns(schemas); }));
    EXPECT_EQ(OutputLines(), LoggedInAgain(root));
    EXPECT_EQ(schemas->GetAlreadyLoaded(), 1);
    EXPECT_TRUE(Labels(schemas).contains(QStringLiteral("HR"))) << qPrintable(Labels(schemas).join(u','));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// When the server refuses that logon (the password changed by another session, the account
// locked, no listener), the user is told why as at any failed logon, not that the listing lost
// its session; the folder keeps its expand button, and expanding once the server lets the user
// in again lists.
TEST_F(OracleTreeTest, ALogonAgainTheServerRefusesTellsTheServersReason) {
    const struct {
        int code;
        const char* text;
        QString shown;
    } cases[] = {
        {1017, "invalid username/password; logon denied", Strings::load(StringId::OraclePasswordWrong)},
        {28000, "the account is locked", Strings::load(StringId::OracleAccountLocked)},
        {12541, "TNS:no listener", QStringLiteral("ORA-12541: TNS:no listener\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ATreeOracleRoot* root = Connect("HR", "hr");
        ASSERT_NE(root, nullptr);
        ATreeElement* schemas = At(root, {"Schemas"});
        ASSERT_NE(schemas, nullptr);
        FakeOracle::loseConnection(FakeOracle::sessionCount() - 1);
        FakeOracle::refuseNextLogon(c.code, c.text);
        frame->GetOutputBar()->GetOutputEdit()->clear();
        boxes.clear();
        ExpandOnce(schemas);
        ASSERT_TRUE(WaitFor([root] { return !root->CommandRuns(); }));
        ASSERT_TRUE(WaitFor([schemas] { return !ListingRuns(schemas); }));
        EXPECT_EQ(boxes.texts(), QStringList{c.shown});
        EXPECT_EQ(OutputLines(), QStringList{}) << "nothing of the lost session's error";
        EXPECT_EQ(schemas->GetAlreadyLoaded(), 0);
        ASSERT_EQ(schemas->GetEntry()->childCount(), 1);
        EXPECT_EQ(schemas->GetEntry()->child(0), schemas->GetDummyElement());

        boxes.clear();
        ExpandOnce(schemas);
        EXPECT_TRUE(WaitFor([schemas] { return !ListingRuns(schemas) && schemas->GetAlreadyLoaded() == 1; }));
        EXPECT_TRUE(Labels(schemas).contains(QStringLiteral("HR"))) << qPrintable(Labels(schemas).join(u','));
        EXPECT_EQ(OutputLines(), LoggedInAgain(root));
        EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
        bar->DestroyRegisteredElements();
        qDeleteAll(bar->GetProjectRoot()->GetEntry()->takeChildren());
    }
}

TEST_F(OracleTreeTest, TheFetchCodesThatEndAListing) {
    EXPECT_EQ(OracleCatalogSession::FetchError(24345, QStringLiteral("ORA-24345: A Truncation")),
              QStringLiteral("value cut"));
    EXPECT_EQ(OracleCatalogSession::FetchError(3113, QStringLiteral("ORA-03113: end-of-file")),
              QStringLiteral("ORA-03113: end-of-file"));
}

TEST_F(OracleTreeTest, AProjectReopensSilentlyWithoutStatementsAndKeepsThePasswordProtected) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    // SYSTEM owns no object and drops out of the list a DBA sees.
    const QStringList schemas = Listed(root, {"Schemas"});
    ASSERT_EQ(schemas, QStringList({"HR", "KORVANE_T", "OE", "PUBLIC", "SYS"}));
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("oracle.kvn"));
    const QByteArray file = SaveProjectAs(path);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains("manager"));

    const int sessions = FakeOracle::sessionCount();
    ATreeElement* reopened = Reopen(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(FakeOracle::sessionCount(), sessions + 1) << "a silent logon";
    EXPECT_EQ(FakeOracle::logonOf(sessions).password, "manager");
    // The children come from the file; once it is read, the counted folders only count again.
    // The logon reads the session's user.
    std::vector<std::string> statements = FakeOracle::executed(sessions);
    ASSERT_FALSE(statements.empty());
    EXPECT_EQ(statements.front(), "SELECT USER FROM DUAL");
    statements.erase(statements.begin());
    for (const std::string& statement : statements)
        EXPECT_NE(QString::fromStdString(statement).indexOf(QLatin1String("COUNT("), 0, Qt::CaseInsensitive),
                  -1)
            << statement;
    EXPECT_EQ(Label(reopened), QStringLiteral("Oracle Database : ORCL - SYSTEM"));
    ATreeElement* folder = Child(reopened, QStringLiteral("Schemas"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Labels(folder), schemas);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    GrabTree(QStringLiteral("oracle-tree"), {reopened, folder});

    // A stored login the server refuses keeps the node with its failure picture and one line.
    FakeOracle::refuseNextLogon(1017, "ORA-01017: invalid username/password; logon denied");
    ATreeElement* failed = Reopen(path);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->GetTheIconNo(), 24);
    EXPECT_EQ(failed->GetConnection(), nullptr);
    EXPECT_THAT(OutputLines(), ElementsAre(Strings::load(StringId::OraclePasswordWrong)));
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
