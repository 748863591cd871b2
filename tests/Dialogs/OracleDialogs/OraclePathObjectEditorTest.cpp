#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Frames/ANormalChildFrm.h"
#include "OracleObjectFormFixture.h"
#include "support/Screens.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class OraclePathObjectEditorTest : public OracleObjectFormTest {
protected:
    void SetUp() override {
        OracleObjectFormTest::SetUp();
        // DATA_DIR belongs to SYS, as every directory, and HR may read it; EXT_LIB is HR's.
        Dictionary(
            {"INSERT INTO sys.dba_directories (owner, directory_name, directory_path) VALUES ('SYS', "
             "'DATA_DIR', '/u01/app/data')",
             "INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, grantor, privilege) VALUES ('HR', "
             "'SYS', 'DATA_DIR', 'SYS', 'READ')",
             "INSERT INTO sys.dba_libraries (owner, library_name, file_spec) VALUES ('HR', 'EXT_LIB', "
             "'/opt/ext/libext.so')"});
    }
};

TEST_F(OraclePathObjectEditorTest, ADirectoryIsMadeAndChangedUnderSysWithItsPathQuoted) {
    // Directories are made by an administrator.
    LogOnAsDba();
    Select(QStringLiteral("Directories"), 104);
    auto* form = OpenForm<ANormalChildFrm, AOracleDirectoryDlg>(TemplateKind::OracleDirectory, false);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->GetEntries(AOracleDirectoryDlg::Directory).contains(QStringLiteral("DATA_DIR")))
        << "the directories are listed under SYS from the start";
    auto* name = qobject_cast<QComboBox*>(form->GetDlgItem(AOracleDirectoryDlg::Directory));
    QTest::keyClicks(name->lineEdit(), QStringLiteral("load_dir"));
    form->SetControlText(AOracleDirectoryDlg::PathName, QStringLiteral("/u02/o'brien data"));
    grabToPng(form->window(), QStringLiteral("oracle-directory-create"));

    Save(form);
    EXPECT_THAT(Ddl(), ElementsAre("CREATE DIRECTORY LOAD_DIR AS '/u02/o''brien data' "));
    EXPECT_EQ(LastLine(), QStringLiteral("Directory LOAD_DIR has been created.")) << qPrintable(LastLine());
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Directories waiting")}));
    EXPECT_TRUE(Title().startsWith(QStringLiteral("Directory : [SYS.LOAD_DIR]"))) << qPrintable(Title());
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(form->LoadedPath(), QStringLiteral("/u02/o'brien data"));

    Save(form);
    EXPECT_EQ(Ddl().size(), 1u);
    EXPECT_EQ(LastLine(), QStringLiteral("Directory LOAD_DIR has not been modified. No save necessary."));

    form->SetControlText(AOracleDirectoryDlg::PathName, QString(4001, u'p'));
    Save(form);
    EXPECT_EQ(Ddl().size(), 1u);
    EXPECT_EQ(LastLine(), QStringLiteral("Path name may hold at most 4000 characters."));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OraclePathObjectEditorTest, ALibraryIsReplacedOnlyWhenItsFileChanged) {
    Select(QStringLiteral("EXT_LIB"), 138, QStringLiteral("EXT_LIB"));
    auto* form = OpenForm<ANormalChildFrm, AOracleLibraryDlg>(TemplateKind::OracleLibrary, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetControlText(AOracleLibraryDlg::Schema), QStringLiteral("HR"));
    EXPECT_EQ(form->GetControlText(AOracleLibraryDlg::Library), QStringLiteral("EXT_LIB"));
    EXPECT_EQ(form->GetControlText(AOracleLibraryDlg::FileSpec), QStringLiteral("/opt/ext/libext.so"));
    EXPECT_FALSE(form->GetDlgItem(AOracleLibraryDlg::Library)->isEnabled());
    grabToPng(form->window(), QStringLiteral("oracle-library-alter"));

    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("Library HR.EXT_LIB has not been modified. No save necessary."));

    FakeOracle::everySession()
        .onPattern("^CREATE OR REPLACE LIBRARY")
        .error(1031, "ORA-01031: insufficient privileges");
    form->SetControlText(AOracleLibraryDlg::FileSpec, QStringLiteral("/opt/ext/lib'ext2.so"));
    Save(form);
    EXPECT_THAT(Ddl(), ElementsAre("CREATE OR REPLACE LIBRARY HR.EXT_LIB AS '/opt/ext/lib''ext2.so'"));
    EXPECT_EQ(LastLine(),
              QStringLiteral(
                  "Library HR.EXT_LIB could not be altered  : 1031 - ORA-01031: insufficient privileges"));
    EXPECT_EQ(form->LoadedPath(), QStringLiteral("/opt/ext/libext.so"));

    FakeOracle::everySession().onPattern("^CREATE OR REPLACE LIBRARY");
    Dictionary(
        {"UPDATE sys.dba_libraries SET file_spec = '/opt/ext/lib''ext2.so' WHERE library_name = 'EXT_LIB'"});
    Save(form);
    EXPECT_EQ(Ddl().size(), 2u);
    EXPECT_EQ(LastLine(), QStringLiteral("Library HR.EXT_LIB has been altered."));
    EXPECT_EQ(form->LoadedPath(), QStringLiteral("/opt/ext/lib'ext2.so"));
}

} // namespace
