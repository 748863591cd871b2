#include "AOracle/ATreeOracleStorage.h"
#include "OracleTreeFixture.h"
#include "Tree/CObjRegistry.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

const QStringList AllUsers{"HR", "KORVANE_OLD", "KORVANE_T", "OE", "SCOTT", "SYS", "SYSTEM"};

// The login's security and storage folders against the dictionary's instance rows.
class OracleSecurityStorageTest : public OracleTreeFixture {
protected:
    ATreeOracleTablespace* Tablespace(ATreeElement* root, const QString& name) {
        return dynamic_cast<ATreeOracleTablespace*>(At(root, {QStringLiteral("Tablespaces"), name}));
    }
};

TEST_F(OracleSecurityStorageTest, ADbaSeesTheNineFoldersInOrderWithTheirCounts) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    Expand(root);
    // SYSTEM has no quota: that folder shows neither a count nor an expand button.
    EXPECT_EQ(Labels(root), QStringList({"Session Privileges [8]", "Resource Limits [9]", "Tablespace Quotas",
                                         "Free Space [3]", "Schemas [5]", "Users [7]", "Profiles [2]",
                                         "Tablespaces [7]", "Rollback Segments [12]"}));
    EXPECT_EQ(Child(root, QStringLiteral("Tablespace Quotas"))->GetEntry()->childCount(), 0);
    const int types[] = {191, 186, 188, 193, 122, 198, 195, 180, 184};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(bar->FindElementByItem(root->GetEntry()->child(i))->GetType(), types[i]) << i;
    }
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
    ASSERT_EQ(segments.size(), 12);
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
        EXPECT_EQ(tablespace->GetBitMask(), 384);
        Expand(tablespace);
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
        EXPECT_EQ(dependents.count(QString::fromLatin1(user)), 1) << user;
    }
    EXPECT_THAT(dependents, Not(Contains(QStringLiteral("SYS"))));
    const ATreeRuntimeClass* table = nullptr;
    if (CObjRegistry::GetRuntimeClass(QStringLiteral("ATreeOracleTable"), table)) {
        EXPECT_THAT(dependents, Contains(QStringLiteral("HR.EMPLOYEES")));
        EXPECT_THAT(dependents, Contains(QStringLiteral("OE.PRODUCT_INFORMATION")));
    }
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
        frame->GetOutputBar()->GetOutputEdit()->clear();
        ATreeElement* node = Child(root, QString::fromLatin1(folder));
        ASSERT_NE(node, nullptr);
        ExpandOnce(node);
        EXPECT_THAT(OutputLines(), ElementsAre("ORA-00942: table or view does not exist")) << folder;
        EXPECT_EQ(node->GetAlreadyLoaded(), 0) << folder;
        EXPECT_EQ(node->GetEntry()->childCount(), 1) << "only the expand button";
    }
    const QStringList privileges = Listed(root, {"Session Privileges"});
    EXPECT_EQ(privileges.size(), 8);
    EXPECT_EQ(privileges.first(), QStringLiteral("CREATE PROCEDURE"));
    EXPECT_THAT(Listed(root, {"Resource Limits"}), Contains(QStringLiteral("SESSIONS_PER_USER=UNLIMITED")));
    EXPECT_EQ(Listed(root, {"Tablespace Quotas"}), QStringList({"USERS Used=1600K, Max=UNLIMITED"}));
    EXPECT_EQ(Listed(root, {"Free Space"}),
              QStringList({"SYSAUX Free = 3072K", "SYSTEM Free = 1.5K", "USERS Free = 2048K"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleSecurityStorageTest, AQuotaWithALimitShowsItInKilobytes) {
    ATreeOracleRoot* root = Connect("OE", "oe");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Listed(root, {"Tablespace Quotas"}), QStringList({"USERS Used=2560K, Max=10240K"}));
}

} // namespace
