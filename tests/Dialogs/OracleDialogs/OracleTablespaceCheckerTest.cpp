#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CCheckerCtrl.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Frames/CMDIClient.h"
#include "OracleToolFixture.h"
#include "TabView/CViewManager.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/Screens.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <algorithm>
#include <string>

namespace {

const QString UsersFile = QStringLiteral("/opt/oracle/oradata/ORCL/users01.dbf");

class OracleTablespaceCheckerTest : public OracleToolFixture {
protected:
    // A tablespace node of the tree, on the connection node's session, selected.
    void selectTablespace(const QString& name) {
        ScriptedNode* node = tree->add(name, {}, name, ~0L, root);
        node->SetConnection(login.get(), &user, nullptr, &database, nullptr, nullptr);
        tree->select({node});
    }
    // The Tools command as a user reaches it with the node selected.
    AOracleTableSpaceChecker* openChecker() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::TablespaceChecker, true);
        execute(CommandId::TablespaceChecker);
        // The map is read on the connection's worker.
        if (!settled())
            return nullptr;
        AChildFrm* window = activeWindow();
        return window != nullptr ? window->findChild<AOracleTableSpaceChecker*>() : nullptr;
    }
    static QStringList items(const AOracleIconListBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    static QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
};

TEST_F(OracleTablespaceCheckerTest, TheNodesTablespaceOpensWithItsFileMappedBlockByBlock) {
    selectTablespace(QStringLiteral("USERS"));
    AOracleTableSpaceChecker* checker = openChecker();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(activeWindow()->windowTitle(),
              QStringLiteral("Oracle Tablespacechecker Database : ORCL - SYSTEM"));

    const QStringList tablespaces = items(checker->GetTablespaceBox());
    ASSERT_FALSE(tablespaces.isEmpty());
    EXPECT_EQ(tablespaces.front(), QStringLiteral("<none>"));
    EXPECT_TRUE(tablespaces.contains(QStringLiteral("KORVANE_ARCHIVE"))) << "a DBA sees every tablespace";
    EXPECT_EQ(checker->GetTablespaceBox()->GetTheItem(), QStringLiteral("USERS"));
    EXPECT_EQ(checker->GetStatusEdit()->text(), QStringLiteral("ONLINE"));
    EXPECT_TRUE(checker->GetStatusEdit()->isReadOnly());
    EXPECT_EQ(items(checker->GetDataFileBox()), QStringList{UsersFile});

    // 640 blocks, ids 0 to 640: extents from 128, free space at 120 and from 392 to the end.
    CCheckerCtrl* map = checker->GetMap();
    ASSERT_EQ(map->GetCellCount(), 641);
    const struct {
        long long block;
        QColor colour;
        const char* kind;
    } cells[] = {
        {0, QColor(), "before the first extent"},
        {119, QColor(), "just before the free run"},
        {120, rgb(0, 128, 128), "free"},
        {127, rgb(0, 128, 128), "free, last"},
        {128, rgb(255, 128, 128), "table"},
        {136, rgb(128, 255, 255), "index"},
        {232, rgb(255, 0, 128), "LOB segment"},
        {248, rgb(255, 0, 255), "LOB index"},
        {256, rgb(255, 128, 192), "nested table: no kind of its own"},
        {391, rgb(255, 128, 128), "the last table block"},
        {392, rgb(0, 128, 128), "free"},
        {639, rgb(0, 128, 128), "the file's last block"},
        {640, QColor(), "past the free space"},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(map->GetBlockColor(cell.block), cell.colour) << cell.kind << " at " << cell.block;

    // The legend: ten labels in the kinds' colours, sunken.
    ASSERT_EQ(checker->GetLegend().size(), 10);
    const CLabel* free = checker->GetLegend()[6];
    EXPECT_EQ(free->text(), QStringLiteral("Free"));
    EXPECT_EQ(free->palette().color(QPalette::Window), rgb(0, 128, 128));
    EXPECT_EQ(free->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(output().trimmed().isEmpty()) << qPrintable(output());
    EXPECT_EQ(boxes->count(), 0);
    grabToPng(activeWindow(), QStringLiteral("oracle-tablespace-checker"));
}

TEST_F(OracleTablespaceCheckerTest, ChoosingATablespaceListsItsFilesAndEachFileLoadsItsOwnMap) {
    selectTablespace(QStringLiteral("USERS"));
    AOracleTableSpaceChecker* checker = openChecker();
    ASSERT_NE(checker, nullptr);
    checker->GetTablespaceBox()->SelectTheItem(QStringLiteral("Korvane Ts"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(items(checker->GetDataFileBox()), (QStringList{"/opt/oracle/oradata/ORCL/korvane_ts01.dbf",
                                                             "/opt/oracle/oradata/ORCL/korvane_ts02.dbf"}));
    EXPECT_EQ(checker->GetMap()->GetCellCount(), 385);
    EXPECT_EQ(checker->GetMap()->GetBlockColor(0), QColor()) << "no extents in that file";

    checker->GetDataFileBox()->setCurrentIndex(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(checker->GetMap()->GetCellCount(), 33);

    checker->GetTablespaceBox()->SelectTheItem(QStringLiteral("KORVANE_ARCHIVE"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(checker->GetStatusEdit()->text(), QStringLiteral("OFFLINE"));
    EXPECT_EQ(output().trimmed(), QString());
}

// A tablespace without a data file (the temporary one keeps temp files), and no tablespace at all,
// show no map: never the blocks of the file mapped before.
TEST_F(OracleTablespaceCheckerTest, ATablespaceWithoutADataFileShowsNoMapOfTheFileBefore) {
    selectTablespace(QStringLiteral("USERS"));
    AOracleTableSpaceChecker* checker = openChecker();
    ASSERT_NE(checker, nullptr);
    ASSERT_EQ(checker->GetMap()->GetCellCount(), 641);
    for (const char* chosen : {"TEMP", "<none>"}) {
        SCOPED_TRACE(chosen);
        checker->GetTablespaceBox()->SelectTheItem(QStringLiteral("USERS"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(checker->GetMap()->GetCellCount(), 641);
        checker->GetTablespaceBox()->SelectTheItem(QString::fromLatin1(chosen));
        ASSERT_TRUE(settled());
        EXPECT_EQ(items(checker->GetDataFileBox()), QStringList());
        EXPECT_EQ(checker->GetMap()->GetCellCount(), 0);
    }
    EXPECT_EQ(output().trimmed(), QString());
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(OracleTablespaceCheckerTest, NamesAreBoundAndAnExtentPastTheMapColoursOnlyItsCells) {
    // A file whose name holds a quote, with an extent that runs past the file's block count.
    const std::string file = "/opt/oracle/oradata/ORCL/o'neil01.dbf";
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.\"dba_data_files\" (file_name, file_id, tablespace_name, bytes, blocks, status) "
        "VALUES ('/opt/oracle/oradata/ORCL/o''neil01.dbf', 11, 'KORVANE_ARCHIVE', 131072, 16, 'AVAILABLE')"));
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.\"dba_extents\" (owner, segment_name, segment_type, tablespace_name, extent_id, "
        "file_id, block_id, bytes, blocks) VALUES ('HR', 'OLD_JOBS', 'TABLE', 'KORVANE_ARCHIVE', 0, 11, 8, "
        "819200, 100)"));
    selectTablespace(QStringLiteral("KORVANE_ARCHIVE"));
    AOracleTableSpaceChecker* checker = openChecker();
    ASSERT_NE(checker, nullptr);
    checker->GetDataFileBox()->SelectTheItem(QString::fromStdString(file));
    ASSERT_TRUE(settled());
    CCheckerCtrl* map = checker->GetMap();
    ASSERT_EQ(map->GetCellCount(), 17);
    EXPECT_EQ(map->GetBlockColor(7), QColor());
    EXPECT_EQ(map->GetBlockColor(8), rgb(255, 128, 128));
    EXPECT_EQ(map->GetBlockColor(16), rgb(255, 128, 128));

    // The name went to the server as a value, never into the statement's text.
    bool bound = false;
    for (const FakeOracle::Event& event : FakeOracle::log(0)) {
        EXPECT_EQ(event.statement.find("neil"), std::string::npos) << event.statement;
        bound = bound || std::find(event.binds.begin(), event.binds.end(), file) != event.binds.end();
    }
    EXPECT_TRUE(bound);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(OracleTablespaceCheckerTest, ANodeThatIsNoTablespaceOpensWithNothingChosenAndQuietly) {
    AOracleTableSpaceChecker* checker = openChecker();
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->GetDataFileBox()->GetTheItem().isEmpty());
    EXPECT_TRUE(checker->GetStatusEdit()->text().isEmpty());
    EXPECT_EQ(checker->GetMap()->GetCellCount(), 0);
    EXPECT_EQ(output().trimmed(), QString());
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(OracleTablespaceCheckerTest, WithoutTheRightsTheServersReasonIsWrittenOnceAndTheMapStaysEmpty) {
    logOn(QStringLiteral("hr"), QStringLiteral("hr"));
    selectTablespace(QStringLiteral("USERS"));
    AOracleTableSpaceChecker* checker = openChecker();
    ASSERT_NE(checker, nullptr);
    const QStringList lines = output().trimmed().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << qPrintable(output());
    EXPECT_TRUE(lines[0].contains(QStringLiteral("ORA-00942"))) << qPrintable(lines[0]);
    EXPECT_EQ(checker->GetMap()->GetCellCount(), 0);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    // Shown again, the window reads nothing again.
    const std::size_t statements = FakeOracle::executed(1).size();
    activeWindow()->showMinimized();
    activeWindow()->showNormal();
    EXPECT_EQ(FakeOracle::executed(1).size(), statements);
}

TEST_F(OracleTablespaceCheckerTest, TheWindowTabBarWaitingForTheFirstWindowComesUpWithTheChecker) {
    CViewManager* tabs = frame->GetMDIClient()->GetViewManager();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetWindowNum(), 0);
    tabs->SetTabBarOn(true);
    tabs->BlockTab();
    tabs->hide();
    selectTablespace(QStringLiteral("USERS"));
    ASSERT_NE(openChecker(), nullptr);
    EXPECT_EQ(tabs->GetWindowNum(), 1);
    EXPECT_FALSE(tabs->isHidden());
    EXPECT_TRUE(tabs->GetBlockTab()) << "it waits again for the next window's document";
}

} // namespace
