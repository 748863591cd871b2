#include "DBUtilities/OracleTablespaceStatements.h"
#include "DBUtilities/TablespaceBar.h"
#include "DBUtilities/TablespaceBlockKinds.h"

#include <gtest/gtest.h>

namespace {

struct BarCase {
    const char* used;
    const char* total;
    int value;
    OracleMonitor::Rgb colour;
};

constexpr OracleMonitor::Rgb Green{0, 128, 0};
constexpr OracleMonitor::Rgb Yellow{215, 215, 0};
constexpr OracleMonitor::Rgb Red{215, 0, 0};

bool operator==(const OracleMonitor::Rgb& a, const OracleMonitor::Rgb& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The level's colour changes at 50 and 75 percent; nothing used or nothing there is 0, green.
const BarCase barCases[] = {
    {"49.9", "100", 49, Green}, {"50", "100", 50, Yellow}, {"74.9", "100", 74, Yellow},
    {"75", "100", 75, Red},     {"0", "100", 0, Green},    {"12.5", "0", 0, Green},
    {"101.5", "100", 101, Red},
};

TEST(TablespaceBarTest, TheLevelGivesTheBarsLengthAndColour) {
    for (const BarCase& c : barCases) {
        const TablespaceBar bar =
            TablespaceBar::FromRow(QStringLiteral("USERS"), QStringLiteral("ONLINE"),
                                   QString::fromLatin1(c.used), QString::fromLatin1(c.total));
        EXPECT_EQ(bar.value, c.value) << c.used << " of " << c.total;
        EXPECT_TRUE(bar.colour == c.colour) << c.used << " of " << c.total;
    }
}

TEST(TablespaceBarTest, LabelsHave25CharactersAndTheToolTipKeepsTheWhole) {
    const TablespaceBar shortName = TablespaceBar::FromRow(QStringLiteral("USERS"), QStringLiteral("ONLINE"),
                                                           QStringLiteral("2.063"), QStringLiteral("4"));
    EXPECT_EQ(shortName.label, QStringLiteral("USERS (2.063 /4 MB)      "));
    const TablespaceBar longName =
        TablespaceBar::FromRow(QStringLiteral("KORVANE_ARCHIVE_HISTORY"), QStringLiteral("READ ONLY"),
                               QStringLiteral("120.5"), QStringLiteral("200"));
    EXPECT_EQ(longName.label, QStringLiteral("KORVANE_ARCHIVE_HISTORY ("));
    EXPECT_EQ(longName.wholeLabel, QStringLiteral("KORVANE_ARCHIVE_HISTORY (120.5 /200 MB)"));
    EXPECT_EQ(shortName.icon, TablespaceBar::Online);
    EXPECT_EQ(longName.icon, TablespaceBar::NotOnline);
}

TEST(OracleTablespaceStatementsTest, NamesAndFileNumbersAreBoundNeverInserted) {
    const QString path = QStringLiteral("/u01/o'brien.dbf");
    const auto files = OracleTablespaceStatements::DataFiles(QStringLiteral("USERS"));
    EXPECT_EQ(files.text,
              QStringLiteral("SELECT file_name FROM   sys.dba_data_files WHERE  tablespace_name = :1"));
    EXPECT_EQ(files.binds, QStringList{QStringLiteral("USERS")});
    for (const auto& byFile :
         {OracleTablespaceStatements::BlockCount(path), OracleTablespaceStatements::FileNumber(path)}) {
        EXPECT_FALSE(byFile.text.contains(QLatin1Char('\'')));
        EXPECT_EQ(byFile.binds, QStringList{path});
    }
    const auto extents = OracleTablespaceStatements::Extents(QStringLiteral("7"));
    ASSERT_TRUE(extents.has_value());
    EXPECT_TRUE(extents->text.contains(QStringLiteral("file_id = :1 UNION")));
    EXPECT_TRUE(extents->text.contains(QStringLiteral("file_id = :2 ORDER BY 4")));
    EXPECT_EQ(extents->binds, (QStringList{QStringLiteral("7"), QStringLiteral("7")}));
    EXPECT_TRUE(
        OracleTablespaceStatements::ExtentCount(QStringLiteral("12"))->text.contains(QLatin1Char('\t')));
    for (const char* notANumber : {"", "7 OR 1=1", "-1", "7.0"}) {
        EXPECT_FALSE(OracleTablespaceStatements::ExtentCount(QString::fromLatin1(notANumber)).has_value())
            << notANumber;
        EXPECT_FALSE(OracleTablespaceStatements::Extents(QString::fromLatin1(notANumber)).has_value());
    }
    // The size chart counts bytes, whatever the block size.
    EXPECT_TRUE(
        OracleTablespaceStatements::SizeChart().contains(QStringLiteral("ROUND(SUM(bytes)/1048576, 3)")));
    EXPECT_FALSE(OracleTablespaceStatements::SizeChart().contains(QStringLiteral("*8")));
}

TEST(TablespaceBlockKindsTest, SegmentTypesAreComparedExactlyAndOthersAreUnknown) {
    struct Case {
        const char* type;
        OracleMonitor::Rgb colour;
        int label;
    };
    const Case cases[] = {{"TABLE", {255, 128, 128}, 1335},  {"FREE", {0, 128, 128}, 1341},
                          {"LOBINDEX", {255, 0, 255}, 1344}, {"NESTED TABLE", {255, 128, 192}, 1342},
                          {"table", {255, 128, 192}, 1342},  {"ROLLBACK", {0, 0, 255}, 1339}};
    for (const Case& c : cases) {
        const TablespaceBlockKind& kind = TablespaceBlockKinds::of(QString::fromLatin1(c.type));
        EXPECT_TRUE(kind.colour == c.colour) << c.type;
        EXPECT_EQ(kind.labelId, c.label) << c.type;
    }
    EXPECT_TRUE(TablespaceBlockKinds::of(QStringLiteral("FREE")).whiteText);
}

} // namespace
