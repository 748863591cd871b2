#include "Grid/GridFixture.h"
#include "Grid/GridSystemCases.h"
#include "support/MessageRecorder.h"

#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A row of texts the grid must show exactly as the server holds them: characters beyond Latin-1
// and beyond the basic plane, a U+FEFF at the start (data, not a byte order mark), a binary value
// and a NULL, each in the form the system's cursor gives it.
struct TextsCase {
    const char* system;
    QString query;
    QStringList shown;
};

const QString Accented = QStringLiteral("Gr\u00F6\u00DFe \u6F22\u5B57 \U0001F600");
const QString Bom = QStringLiteral("\uFEFFbom");

const TextsCase cases[] = {
    {"PostgreSQL",
     QStringLiteral("SELECT 'Gr\u00F6\u00DFe \u6F22\u5B57 \U0001F600' AS a, U&'\\FEFFbom' AS b, "
                    "'\\x00ff10'::bytea AS c, NULL::text AS d"),
     {Accented, Bom, QStringLiteral("\\x00ff10"), QString()}},
    {"MySQL",
     QStringLiteral("SELECT 'Gr\u00F6\u00DFe \u6F22\u5B57 \U0001F600' AS a, "
                    "CONVERT(X'EFBBBF626F6D' USING utf8mb4) AS b, X'00FF10' AS c, NULL AS d"),
     {Accented, Bom, QStringLiteral("0x00FF10"), QStringLiteral("(null)")}},
};

const GridSystems::SystemCase& systemNamed(const char* name) {
    for (const GridSystems::SystemCase& system : GridSystems::systems) {
        if (std::strcmp(system.name, name) == 0)
            return system;
    }
    throw std::logic_error(name);
}

} // namespace

TEST(GridTextsTest, TheGridShowsTheServersTextsAsTheyAre) {
    for (const TextsCase& c : cases) {
        SCOPED_TRACE(c.system);
        const GridSystems::SystemCase& system = systemNamed(c.system);
        std::unique_ptr<GridSystems::SystemScope> scope;
        std::unique_ptr<AConnection> login = GridSystems::logIn(system, scope);
        if (!login)
            return;
        MessageRecorder boxes;
        GridWindow window(login.get(), system.dbType);
        ASSERT_TRUE(window.run(c.query)) << qPrintable(window.host.text());
        ASSERT_EQ(window.grid()->GetRowCount(), 2) << qPrintable(window.host.text());
        for (int column = 0; column < c.shown.size(); ++column)
            EXPECT_EQ(window.grid()->GetItemText(1, column + 1), c.shown[column]) << column;
        EXPECT_EQ(boxes.count(), 0);
    }
}
