#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>
#include <vector>

// The statement of the Oracle cluster editor, built from the values of its form and its key
// column grid. CREATE CLUSTER writes the key, SIZE, the physical attributes, TABLESPACE, then
// either INDEX or [SINGLE TABLE] HASHKEYS n [HASH IS expression], then the parallel clause and
// CACHE or NOCACHE, in the order of Oracle's syntax; ALTER CLUSTER writes SIZE (index clusters
// only), the attributes, CACHE or NOCACHE and the parallel clause last. With the display flag
// each clause stands on a line of its own (for "Show DDL"), else clauses are set apart by blanks.
namespace OracleClusterStatements {

// String id of the refusal of a cluster without key columns.
inline constexpr int NoKeyColumns = 9432;

// One row of the key column grid, its texts trimmed; a row without a name is skipped.
struct KeyColumn {
    QString name;
    QString type;
    QString length;
    QString scale;
};

// The texts of the form's controls; an empty text is a field left empty.
struct Form {
    QString schema;
    QString cluster;
    std::vector<KeyColumn> columns;
    bool index = false;
    bool singleTable = false;
    QString tablespace; // empty for "<none>"
    QString pctFree;
    QString pctUsed;
    QString size; // bytes
    QString iniTrans;
    QString maxTrans;
    QString hashKeys;
    // An SQL expression the user writes on purpose: sent as typed.
    QString hashExpression;
    bool noParallel = true;
    QString degree;
    bool cache = false;
};

struct Built {
    QString statement;
    // Set when a value cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

// The key column definitions: name, type and size, joined by ", ".
QString KeyColumns(const std::vector<KeyColumn>& columns);

Built Create(const Form& form, int display);
Built Alter(const Form& form, int display);

} // namespace OracleClusterStatements
