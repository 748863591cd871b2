#include "DBUtilities/OracleCallBlockText.h"

#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool IsOneOf(const QString& type, std::initializer_list<const char*> types) {
    for (const char* candidate : types) {
        if (type == QLatin1StringView(candidate)) {
            return true;
        }
    }
    return false;
}

bool IsString(const QString& type) {
    return IsOneOf(type, {"VARCHAR2", "VARCHAR", "CHAR", "NCHAR", "NVARCHAR2"});
}

bool IsNumeric(const QString& type) {
    return IsOneOf(type, {"NUMBER", "INT", "PLS_INTEGER", "LONG", "SHORT", "INTEGER"});
}

// Types ALL_ARGUMENTS names by their kind; the variable takes the name of the declared type.
bool IsComposite(const QString& type) {
    return IsOneOf(type, {"PL/SQL RECORD", "PL/SQL TABLE", "TABLE", "VARRAY", "OBJECT", "REF"});
}

constexpr char RefCursor[] = "REF CURSOR";

} // namespace

QString OracleCallBlockText::Name(const QString& stored) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
    if (plain.match(stored).hasMatch()) {
        return stored.toLower();
    }
    QString inner = stored;
    return QLatin1Char('"') + inner.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString OracleCallBlockText::DeclaredType(const Argument& argument) {
    if (argument.type == QLatin1StringView(RefCursor)) {
        return QStringLiteral("SYS_REFCURSOR");
    }
    if (IsComposite(argument.type) && !argument.typeName.isEmpty()) {
        QStringList parts;
        if (!argument.typeOwner.isEmpty()) {
            parts << Name(argument.typeOwner);
        }
        parts << Name(argument.typeName);
        if (!argument.typeSubname.isEmpty()) {
            parts << Name(argument.typeSubname);
        }
        return parts.join(QLatin1Char('.'));
    }
    if (IsString(argument.type) || argument.type == QLatin1StringView("RAW")) {
        return argument.type + QStringLiteral("(2000)");
    }
    return argument.type;
}

bool OracleCallBlockText::Accepts(const QString& type, const QString& value) {
    if (value.isEmpty()) {
        return true;
    }
    if (IsNumeric(type)) {
        static const QRegularExpression number(
            QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
        return number.match(value).hasMatch();
    }
    if (type == QLatin1StringView("BOOLEAN")) {
        const QString word = value.trimmed().toUpper();
        return word == QLatin1StringView("TRUE") || word == QLatin1StringView("FALSE") ||
               word == QLatin1StringView("NULL");
    }
    return true;
}

std::optional<QString> OracleCallBlockText::InitialValue(const QString& type, const QString& value) {
    if (IsString(type)) {
        return SqlLiteral::quoted(value);
    }
    if (IsNumeric(type)) {
        return value.isEmpty() ? QStringLiteral("0") : value.trimmed();
    }
    if (type == QLatin1StringView("DATE")) {
        if (value.isEmpty()) {
            return QStringLiteral("SYSDATE");
        }
        return QStringLiteral("TO_DATE(") + SqlLiteral::quoted(value) +
               QStringLiteral(", 'MON-DD-YYYY HH24:MI:SS')");
    }
    if (type == QLatin1StringView("BOOLEAN")) {
        return value.isEmpty() ? QStringLiteral("TRUE") : value.trimmed().toUpper();
    }
    return std::nullopt;
}

QStringList OracleCallBlockText::OutputLines(const QString& type, const QString& variable) {
    if (IsComposite(type) || type == QLatin1StringView(RefCursor)) {
        return {};
    }
    // The label is a literal of its own: a quoted name may hold a single quote.
    const auto putLine = [&variable](const QString& indent, const QString& label, const QString& rest) {
        return indent + QStringLiteral("dbms_output.put_line(") + SqlLiteral::quoted(variable + label) +
               rest + QStringLiteral(");");
    };
    if (type == QLatin1StringView("BOOLEAN")) {
        return {QStringLiteral("   IF(") + variable + QStringLiteral(") THEN"),
                putLine(QStringLiteral("      "), QStringLiteral(": TRUE"), QString()),
                QStringLiteral("   ELSE"),
                putLine(QStringLiteral("      "), QStringLiteral(": FALSE"), QString()),
                QStringLiteral("   END IF;")};
    }
    QString conversion = variable;
    if (IsNumeric(type) || type == QLatin1StringView("DATE")) {
        conversion = QStringLiteral("TO_CHAR(") + variable + QLatin1Char(')');
    } else if (IsString(type)) {
        conversion = QStringLiteral("SUBSTR(") + variable + QStringLiteral(", 1, 255)");
    }
    return {putLine(QStringLiteral("   "), QStringLiteral(": "), QStringLiteral(" || ") + conversion)};
}
