#include "Charts/SizeChartWnd.h"
#include "Dialogs/OracleDialogs/ASizeOracleDlg.h"
#include "OracleToolFixture.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/Screens.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <string>

namespace {

class OracleSizeChartTest : public OracleToolFixture {
protected:
    static void addTablespace(const std::string& name, const std::string& status, long long segmentBytes,
                              long long freeBytes) {
        std::string error;
        ASSERT_TRUE(FakeOracle::dictionaryStatement(
            "INSERT INTO sys.\"dba_tablespaces\" (tablespace_name, block_size, status) VALUES ('" + name +
                "', 16384, '" + status + "')",
            &error))
            << error;
        ASSERT_TRUE(FakeOracle::dictionaryStatement("INSERT INTO sys.\"dba_segments\" (owner, segment_name, "
                                                    "segment_type, tablespace_name, bytes, blocks) VALUES "
                                                    "('HR', 'T_" +
                                                        name + "', 'TABLE', '" + name + "', " +
                                                        std::to_string(segmentBytes) + ", " +
                                                        std::to_string(segmentBytes / 16384) + ")",
                                                    &error))
            << error;
        ASSERT_TRUE(FakeOracle::dictionaryStatement("INSERT INTO sys.\"dba_free_space\" (tablespace_name, "
                                                    "file_id, block_id, bytes, blocks) VALUES ('" +
                                                        name + "', 99, 1, " + std::to_string(freeBytes) +
                                                        ", " + std::to_string(freeBytes / 16384) + ")",
                                                    &error))
            << error;
    }
    static const CChartItemInfo* barOf(const ASizeChartWnd& chart, const QString& name) {
        for (const CChartItemInfo& item : chart.GetItems())
            if (item.label.startsWith(name + QLatin1Char(' ')))
                return &item;
        return nullptr;
    }
};

TEST_F(OracleSizeChartTest, OneBarPerTablespaceWithItsLevelStatusAndMegabytes) {
    // 16 KB blocks: 24 MB of segments in 32 MB, whatever the block count says.
    addTablespace("DATA16K", "READ ONLY", 24LL * 1048576, 8LL * 1048576);
    ASizeOracleDlg dialog;
    dialog.show();
    ASSERT_TRUE(settled());
    ASizeChartWnd* chart = dialog.GetChart();
    EXPECT_EQ(dialog.GetHeaderText(), QStringLiteral("all Tablespaces"));
    EXPECT_EQ(chart->GetUserColTitle(), QStringLiteral("all Tablespaces"));
    // The tablespaces with segments or free space: SYSTEM, SYSAUX, USERS and the new one.
    ASSERT_EQ(chart->GetItems().size(), 4u);
    const CChartItemInfo* data = barOf(*chart, QStringLiteral("DATA16K"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->label, QStringLiteral("DATA16K (24 /32 MB)      "));
    EXPECT_EQ(data->value, 75);
    EXPECT_EQ(data->colour, QColor(215, 0, 0));
    EXPECT_EQ(data->icon, 1) << "not online: the cross";
    const CChartItemInfo* users = barOf(*chart, QStringLiteral("USERS"));
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->icon, 0) << "online: the tick";
    EXPECT_EQ(users->toolTip, QStringLiteral("USERS (2.063 /4 MB)"));
    EXPECT_EQ(users->colour, QColor(215, 215, 0)) << "51 percent";
    QTest::qWait(20);
    grabToPng(&dialog, QStringLiteral("oracle-tablespace-size"));
}

TEST_F(OracleSizeChartTest, ABarWithNothingUsedIsDrawnTwoPixelsWide) {
    addTablespace("EMPTYSEG", "ONLINE", 0, 4LL * 1048576);
    ASizeOracleDlg dialog;
    dialog.show();
    ASSERT_TRUE(settled());
    QTest::qWait(20);
    ASizeChartWnd* chart = dialog.GetChart();
    for (int row = 0; row < static_cast<int>(chart->GetItems().size()); ++row) {
        if (!chart->GetItems()[static_cast<std::size_t>(row)].label.startsWith(QStringLiteral("EMPTYSEG")))
            continue;
        EXPECT_EQ(chart->GetItems()[static_cast<std::size_t>(row)].value, 0);
        EXPECT_EQ(chart->GetItems()[static_cast<std::size_t>(row)].colour, QColor(0, 128, 0));
        const QRect bar = chart->BarRect(row);
        EXPECT_LT(bar.width(), 1) << "the cube widens it to two pixels when it draws";
        const QImage picture = chart->grab().toImage();
        const int y = bar.center().y();
        EXPECT_NE(picture.pixelColor(bar.left() + 1, y), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(bar.left() + 8, y), QColor(Qt::white));
        return;
    }
    FAIL() << "no bar of EMPTYSEG";
}

TEST_F(OracleSizeChartTest, ManyTablespacesScrollAndTheStatementErrorIsShownOverTheEmptyChart) {
    for (int i = 0; i < 40; ++i)
        addTablespace("TS" + std::to_string(100 + i), "ONLINE", (i + 1) * 1048576LL, 40LL * 1048576);
    {
        ASizeOracleDlg dialog;
        dialog.show();
        ASSERT_TRUE(settled());
        ASSERT_TRUE(settled());
        QTest::qWait(20);
        EXPECT_EQ(dialog.GetChart()->GetItems().size(), 43u);
        EXPECT_TRUE(dialog.GetScrollArea()->verticalScrollBar()->isVisible());
        EXPECT_GT(dialog.GetScrollArea()->verticalScrollBar()->maximum(), 0);
        grabToPng(&dialog, QStringLiteral("oracle-tablespace-size-many"));
    }
    // HR may not read the DBA views: no header, no bars, and the server's text says why.
    logOn(QStringLiteral("hr"), QStringLiteral("hr"));
    ASizeOracleDlg refused;
    refused.show();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(refused.GetChart()->GetItems().empty());
    EXPECT_TRUE(refused.GetHeaderText().isEmpty());
    EXPECT_TRUE(refused.GetFailureLabel()->isVisible());
    EXPECT_TRUE(refused.GetFailureLabel()->text().startsWith(QStringLiteral("ORA-00942")))
        << qPrintable(refused.GetFailureLabel()->text());
    EXPECT_EQ(boxes->count(), 0);
    grabToPng(&refused, QStringLiteral("oracle-tablespace-size-refused"));
}

TEST_F(OracleSizeChartTest, TheToolBarCommandRunsTheDialog) {
    // As the Oracle connection node does when it gets the focus.
    static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::DbSize, true);
    QTimer::singleShot(100, [this] {
        auto* dialog = qobject_cast<ASizeOracleDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(settled());
        EXPECT_FALSE(dialog->GetChart()->GetItems().empty());
        dialog->accept();
    });
    EXPECT_TRUE(execute(CommandId::DatabaseSize));
}

// Labels of the same length in characters differ in width: the label column holds the widest one
// whole, whichever bar comes first, as the user opens the chart from the tool bar.
TEST_F(OracleSizeChartTest, EveryLabelShowsWholeWhicheverIsWidest) {
    addTablespace("W", "ONLINE", 1048576, 1048576);
    static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::DbSize, true);
    QStringList cut;
    bool seen = false;
    whenModal([this, &cut, &seen](QWidget* modal) {
        auto* dialog = qobject_cast<ASizeOracleDlg*>(modal);
        if (dialog != nullptr && settled() &&
            eventually([dialog] { return !dialog->GetChart()->GetItems().empty(); })) {
            const ASizeChartWnd* chart = dialog->GetChart();
            const QFontMetrics metrics(chart->GetLabelFont());
            for (int row = 0; row < static_cast<int>(chart->GetItems().size()); ++row) {
                const QString shown = chart->GetItems()[static_cast<std::size_t>(row)].label.trimmed();
                if (chart->LabelRect(row).width() < metrics.horizontalAdvance(shown))
                    cut << shown;
            }
            seen = true;
            grabToPng(dialog, QStringLiteral("oracle-tablespace-size-labels"));
        }
        modal->close();
    });
    ASSERT_TRUE(trigger(CommandId::DatabaseSize));
    EXPECT_TRUE(seen);
    EXPECT_EQ(cut, QStringList()) << "labels cut";
}

} // namespace
