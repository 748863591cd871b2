#include "DBUtilities/OracleStatements.h"

#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"

#include <algorithm>
#include <iterator>

namespace OracleStatements {

namespace {

// How one stored-unit kind compiles: ALTER <keyword> owner.name COMPILE <DEBUG><part>.
struct CompileRow {
    int elementType;
    const char* keyword;
    // After the DEBUG place: " SPECIFICATION", " BODY", or nothing.
    const char* part;
    int startLine;
    bool debug;
};

constexpr CompileRow CompileRows[] = {
    {118, "PROCEDURE", "", 340, true},
    {105, "FUNCTION", "", 341, true},
    {114, "PACKAGE", " SPECIFICATION", 342, true},
    {115, "PACKAGE", " BODY", 343, true},
    {132, "TYPE", " SPECIFICATION", 344, true},
    {166, "TYPE", " BODY", 345, true},
    {130, "TRIGGER", "", 346, true},
    {135, "VIEW", nullptr, 347, false},
};

const CompileRow* CompileRowOf(int elementType) {
    const auto* row =
        std::find_if(std::begin(CompileRows), std::end(CompileRows),
                     [elementType](const CompileRow& r) { return r.elementType == elementType; });
    return row == std::end(CompileRows) ? nullptr : row;
}

QString Literal(const QString& value) {
    return SqlLiteral::quoted(value);
}

// A package's or object type's PACKAGE or TYPE row before its BODY row.
const char* const DeclarationFirst = " ORDER BY DECODE(object_type, 'PACKAGE BODY', 2, 'TYPE BODY', 2, 1)";

QString ObjectColumn(const char* column, const QString& owner, const QString& name, const QString& type) {
    QString text = QStringLiteral("SELECT %1 FROM   all_objects WHERE  owner = %2 AND    object_name = %3")
                       .arg(QLatin1StringView(column), Literal(owner), Literal(name));
    if (!type.isEmpty()) {
        return text + QStringLiteral(" AND    object_type = ") + Literal(type);
    }
    return text + QLatin1StringView(DeclarationFirst);
}

} // namespace

std::optional<QString> Compile(int elementType, const QString& owner, const QString& name, bool debug) {
    const CompileRow* row = CompileRowOf(elementType);
    const std::optional<QString> object = SqlIdentifier::oracleQualifiedName(owner, name);
    if (row == nullptr || !object) {
        return std::nullopt;
    }
    QString text = QStringLiteral("ALTER %1 %2 COMPILE").arg(QLatin1StringView(row->keyword), *object);
    if (row->part == nullptr) {
        return text;
    }
    return text + u' ' + QLatin1StringView(debug && row->debug ? "DEBUG" : "") + QLatin1StringView(row->part);
}

int CompileStartLine(int elementType) {
    const CompileRow* row = CompileRowOf(elementType);
    return row != nullptr ? row->startLine : 0;
}

bool CompileTakesDebug(int elementType) {
    const CompileRow* row = CompileRowOf(elementType);
    return row != nullptr && row->debug;
}

std::optional<QString> EnableDisableTrigger(const QString& owner, const QString& name, bool enable) {
    const std::optional<QString> trigger = SqlIdentifier::oracleQualifiedName(owner, name);
    if (!trigger) {
        return std::nullopt;
    }
    return QStringLiteral("ALTER TRIGGER %1 %2")
        .arg(*trigger, enable ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"));
}

std::optional<QString> MarkColumnUnused(const QString& owner, const QString& table, const QString& column) {
    const std::optional<QString> qualified = SqlIdentifier::oracleQualifiedName(owner, table);
    const std::optional<QString> columnName = SqlIdentifier::oracleName(column);
    if (!qualified || !columnName) {
        return std::nullopt;
    }
    return QStringLiteral("ALTER TABLE %1 SET UNUSED COLUMN %2 INVALIDATE").arg(*qualified, *columnName);
}

std::optional<QString> DropUnusedColumns(const QString& owner, const QString& table) {
    const std::optional<QString> qualified = SqlIdentifier::oracleQualifiedName(owner, table);
    if (!qualified) {
        return std::nullopt;
    }
    return QStringLiteral("ALTER TABLE %1 DROP UNUSED COLUMNS").arg(*qualified);
}

std::optional<QString> Drop(const char* prefix, const QString& owner, const QString& name, bool namesSchema) {
    const std::optional<QString> object =
        namesSchema ? SqlIdentifier::oracleQualifiedName(owner, name) : SqlIdentifier::oracleName(name);
    if (prefix == nullptr || !object) {
        return std::nullopt;
    }
    return QLatin1StringView(prefix) + *object;
}

QString RefusedName(std::initializer_list<QString> names) {
    const auto* refused = std::find_if(names.begin(), names.end(),
                                       [](const QString& name) { return !SqlIdentifier::oracleName(name); });
    return refused != names.end() ? *refused : QString();
}

QString ObjectType(const QString& owner, const QString& name) {
    return QStringLiteral(
               "SELECT object_type FROM   sys.all_objects WHERE  owner = %1 AND    object_name = %2")
               .arg(Literal(owner), Literal(name)) +
           QLatin1StringView(DeclarationFirst);
}

QString ObjectId(const QString& owner, const QString& name, const QString& type) {
    return ObjectColumn("object_id", owner, name, type);
}

QString ObjectStatus(const QString& owner, const QString& name, const QString& type) {
    return ObjectColumn("status", owner, name, type);
}

QString StoredUnitSource(const QString& kind, const QString& owner, const QString& name) {
    return QStringLiteral("SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, "
                          "LENGTH(text)-1), text) FROM   sys.all_source WHERE  owner = %1 AND    name = %2 "
                          "AND    type = %3 ORDER BY line")
        .arg(Literal(owner), Literal(name), Literal(kind));
}

QString StoredUnitLineCount(const QString& kind, const QString& owner, const QString& name) {
    return QStringLiteral("SELECT COUNT(1) FROM   sys.all_source WHERE  owner = %1 AND    name = %2 AND    "
                          "type = %3")
        .arg(Literal(owner), Literal(name), Literal(kind));
}

QString TriggerBody(const QString& owner, const QString& name) {
    return QStringLiteral(
               "SELECT trigger_body FROM   sys.all_triggers WHERE  owner = %1 AND    trigger_name = %2")
        .arg(Literal(owner), Literal(name));
}

QString Tablespaces(const QString& user) {
    const bool all = user == QLatin1StringView("SYS") || user == QLatin1StringView("SYSTEM");
    return all ? QStringLiteral("SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY tablespace_name")
               : QStringLiteral(
                     "SELECT tablespace_name FROM   sys.user_tablespaces ORDER BY tablespace_name");
}

QString DynamicParameters() {
    return QStringLiteral("SELECT name, value FROM sys.v_$parameter ORDER BY name");
}

QString SgaStatAccess() {
    return QStringLiteral("SELECT 1 FROM V$SGASTAT WHERE ROWNUM < 2");
}

} // namespace OracleStatements
