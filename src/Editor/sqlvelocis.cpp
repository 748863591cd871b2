#include "Editor/ColouringParser.h"

namespace {

// clang-format off
constexpr std::string_view s_keywords[] = {
    "ABS", "ACOS", "ACTIVATE", "ADMIN", "ADMINISTRATOR", "AGE", "AGGREGATE", "ALL", "ALTER", "AND", "ANY",
    "AS", "ASC", "ASCENDING", "ASCII", "ASIN", "ATAN", "ATAN2", "AUTHORIZATION", "AUTO", "AVG", "BEGIN",
    "BETWEEN", "BINARY", "BUT", "BY", "BYTE", "C_DATA", "CALL", "CASCADE", "CEILING", "CHAR", "CHARACTER",
    "CHECK", "CLOSE", "COLUMN", "COMMANDS", "COMMIT", "CONCAT", "CONVERT", "COS", "COT", "COUNT", "CREATE",
    "CURDATE", "CURRENCY", "CURRENT", "CURTIME", "DATA", "DATABASE", "DATE", "DAYOFMONTH", "DAYOFWEEK",
    "DAYOFYEAR", "DB_ADDR", "DEACTIVATE", "DEC", "DECIMAL", "DEFAULT", "DELETE", "DESC", "DESCENDING",
    "DISABLE", "DISPLAY", "DISTINCT", "DOUBLE", "DROP", "ENABLE", "END", "ESCAPE", "EXCLUSIVE", "EXEC",
    "EXECUTE", "EXISTS", "EXP", "EXTENSION", "FALSE", "FILE", "FILTER", "FIRST", "FLOAT", "FLOOR", "FOR",
    "FOREIGN", "FROM", "FUNCTION", "FUNCTIONS", "GRANT", "GROUP", "HAVING", "HOUR", "IF", "IFNULL", "IN",
    "INDEX", "INITIALIZE", "INSERT", "INSTANCE", "INT", "INTEGER", "INTO", "IS", "ISOLATION", "JOIN", "KEY",
    "LAST", "LCASE", "LEFT", "LENGTH", "LIKE", "LOCATE", "LOCK", "LOG", "LOGIN", "LOGOUT", "LONG", "LTRIM",
    "MARK", "MAX", "MEMBER", "MIN", "MINIMUM", "MINUTE", "MOD", "MODE", "MONTH", "NOINIT", "NOINITIALIZE",
    "NOSORT", "NOT", "NOW", "NULL", "NUMERIC", "OF", "OFF", "ON", "ONE", "OPEN", "OPT_LIMIT", "OPT_YIELD",
    "OPTION", "OPTIONAL", "OR", "ORDER", "OUTER", "OUTPUT", "OWNER", "PAGE", "PAGESIZE", "PI", "PRECISION",
    "PRIMARY", "PRIVILEGES", "PROC", "PROCEDURE", "PUBLIC", "QUARTER", "RAND", "READ", "READONLY", "REAL",
    "REFERENCES", "REPEAT", "REPEATABILITY", "REPLACE", "RESTRICT", "REVOKE", "RIGHT", "ROLLBACK", "ROW",
    "ROWID", "RTRIM", "RUN", "SCALAR", "SCHEMA", "SECOND", "SELECT", "SET", "SHARE", "SHARED", "SHORT",
    "SIGN", "SIN", "SMALLINT", "SOME", "SORTED", "SQRT", "STATISTICS", "STATS", "SUBSTRING", "STOGROUP",
    "STRUCT", "SUM", "TABLE", "TABLESPACE", "TAN", "TEMPORARY", "THOUSANDS", "THROUGH", "THRU", "TID",
    "TIME", "TIMEOUT", "TIMESTAMP", "TO", "TODAY", "TRANS", "TRANSACTION", "TRUE", "UCASE", "UNICODE",
    "UNIQUE", "UNLOCK", "UNSIGNED", "UPDATE", "USE", "USER", "VALUES", "VARBINARY", "VARBYTE", "VARCHAR",
    "VARYING", "VIEW", "VIRTUAL", "WCHAR", "WCHARACTER", "WEEK", "WHERE", "WILD", "WITH", "WORK",
    "WVARCHAR", "YEAR",
};
// clang-format on

} // namespace

// Velocis: keywords ignore case.
const ColouringDialect& VelocisDialect() {
    static const KeywordTable keywords(s_keywords, true);
    static const ColouringDialect dialect{ColouringDialect::LineComment::None, true, keywords};
    return dialect;
}
