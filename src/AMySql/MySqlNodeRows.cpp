#include "AMySql/MySqlNodeRows.h"

#include "AMySql/MySqlCatalog.h"
#include "AMySql/MySqlStringIds.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"

#include <array>

namespace MySqlNodeRows {

namespace {

using namespace MySqlCatalog;
using Count = TreeChildCount;
using Tool = ToolFlag;

// Where the nodes keep database and object name among their stored parameters.
constexpr TreeFamilyLayout Unnamed{-1, -1, -1};
constexpr TreeFamilyLayout InDatabase{0, -1, -1};
constexpr TreeFamilyLayout Named{0, 1, -1};

constexpr std::array<const char*, 2> TableFolders{"ATreeMySqlColumnRoot", "ATreeMySqlIndexRoot"};

const TreeFamilyStatement Databases{"SHOW DATABASES ", 1, DatabaseChild};
const TreeFamilyStatement Tables{"SHOW TABLES FROM %1", 1, TableChild};
// The accounts without the roles, which MariaDB keeps in the same table. A server without the
// is_role column (MySQL) finds it in the outer query, where every account reads 'N'. Compared as
// bytes: the column's collation need not be the session's.
const TreeFamilyStatement Users{
    "SELECT DISTINCT a.user FROM (SELECT user, host, 'N' AS is_role FROM mysql.user) a WHERE CAST((SELECT "
    "is_role FROM mysql.user u WHERE u.user = a.user AND u.host = a.host) AS BINARY) <> 'Y'",
    1, UserChild};

constexpr std::array<MySqlMenuEntry, 1> CreateDatabaseMenu{{{MySqlCommands::CreateDatabase, 0}}};
constexpr std::array<MySqlMenuEntry, 1> DropDatabaseMenu{{{MySqlCommands::DropDatabase, 0}}};
constexpr std::array<MySqlMenuEntry, 1> BrowseMenu{{{CommandId::BrowseData, 0}}};
constexpr std::array<MySqlMenuEntry, 1> UserRootMenu{{{CommandId::NewObject, StringId::MySqlInsertUser}}};
constexpr std::array<MySqlMenuEntry, 3> UserMenu{{{CommandId::NewObject, StringId::MySqlInsertUser},
                                                  {CommandId::AlterObject, StringId::MySqlAlterUser},
                                                  {CommandId::DropObject, StringId::MySqlDropUser}}};

constexpr std::array<Tool, 1> RefreshOnly{Tool::Refresh};
constexpr std::array<Tool, 2> DatabaseRootTools{Tool::Refresh, Tool::CreateDB};
constexpr std::array<Tool, 2> DatabaseTools{Tool::Refresh, Tool::DropDB};
constexpr std::array<Tool, 6> TableTools{Tool::Browse,       Tool::MySqlOptimize, Tool::MySqlCheck,
                                         Tool::MySqlAnalyze, Tool::MySqlRepair,   Tool::Refresh};
constexpr std::array<Tool, 2> UserRootTools{Tool::Refresh, Tool::NewObject};
// Extract stays off: nothing is extracted from an account.
constexpr std::array<Tool, 4> UserTools{Tool::Refresh, Tool::NewObject, Tool::AlterObject, Tool::DropObject};

struct Kind {
    const char* className;
    int type;
    long bitMask;
    int iconId;
    int imageIndex;
};

constexpr TreeFamilyRow Family(Kind kind, int title, TreeFamilyLayout layout, Count count,
                               const TreeFamilyStatement* listing = nullptr, const char* childClass = nullptr,
                               std::span<const char* const> folders = {}) {
    return {.className = kind.className,
            .elementType = kind.type,
            .bitMask = kind.bitMask,
            .iconId = kind.iconId,
            .imageIndex = kind.imageIndex,
            .titleString = title,
            .layout = layout,
            .count = count,
            .countStatement = nullptr,
            .listing = listing,
            .followUp = nullptr,
            .childClass = childClass,
            .folders = folders,
            .browse = false};
}

// A node inside a table that only shows what it is: it selects its database and offers Refresh.
constexpr MySqlNodeRow TablePart(TreeFamilyRow family) {
    return {family, {}, false, RefreshOnly, true};
}

} // namespace

const TreeFamilyStatement IndexRows{"SHOW INDEX FROM %1", 12, nullptr};
const TreeFamilyStatement ColumnRows{"DESCRIBE %1", 7, ColumnChild};

const MySqlNodeRow Root{
    Family({"ATreeMySqlRoot", 300, 512, 228, 47}, 0, Unnamed, Count::Never), {}, false, RefreshOnly, false};

const MySqlNodeRow DatabaseRoot{Family({"ATreeMySqlDatabaseRoot", 301, 0, 245, 55}, StringId::MySqlDatabases,
                                       Unnamed, Count::Counted, &Databases, "ATreeMySqlDatabase"),
                                CreateDatabaseMenu, false, DatabaseRootTools, false};
const MySqlNodeRow Database{Family({"ATreeMySqlDatabase", 301, 0, 245, 55}, 0, InDatabase, Count::Counted,
                                   &Tables, "ATreeMySqlTable"),
                            DropDatabaseMenu, true, DatabaseTools, false};
const MySqlNodeRow Table{
    Family({"ATreeMySqlTable", 303, 0, 419, 92}, 0, Named, Count::Always, nullptr, nullptr, TableFolders),
    BrowseMenu, true, TableTools, true};

const MySqlNodeRow ColumnRoot =
    TablePart(Family({"ATreeMySqlColumnRoot", 305, 0, 422, 95}, StringId::MySqlColumns, Named, Count::Counted,
                     &ColumnRows, "ATreeMySqlColumn"));
const MySqlNodeRow Column = TablePart(Family({"ATreeMySqlColumn", 304, 0, 422, 95}, 0, Named, Count::Never));
const MySqlNodeRow IndexRoot =
    TablePart(Family({"ATreeMySqlIndexRoot", 306, 0, 423, 97}, StringId::MySqlIndexes, Named, Count::Counted,
                     &IndexRows, "ATreeMySqlIndex"));
const MySqlNodeRow Index = TablePart(Family({"ATreeMySqlIndex", 307, 0, 423, 97}, 0, Named, Count::Counted));
const MySqlNodeRow IndexColumn =
    TablePart(Family({"ATreeMySqlIndexColumn", 308, 0, 422, 95}, 0, InDatabase, Count::Never));

const MySqlNodeRow UserRoot{Family({"ATreeMySqlUserRoot", 309, 0, 421, 94}, StringId::MySqlUsers, Unnamed,
                                   Count::Counted, &Users, "ATreeMySqlUser"),
                            UserRootMenu, true, UserRootTools, false};
const MySqlNodeRow User{Family({"ATreeMySqlUser", 310, 1, 421, 94}, 0, Named, Count::Never), UserMenu, true,
                        UserTools, false};

} // namespace MySqlNodeRows
