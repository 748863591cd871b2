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

// How a typed value is written as the variable's first value. Every form but Text checks the
// value against what the kind reads, so a value never becomes code of its own.
enum class Form { Text, Number, Date, Timestamp, ZonedTimestamp, Boolean, Raw, YearToMonth, DayToSecond };

struct Kind {
    const char* type;
    Form form;
    // What an empty entry gives; none where the variable then keeps its NULL.
    const char* empty;
};

constexpr Kind Kinds[] = {
    {"VARCHAR2", Form::Text, "''"},
    {"VARCHAR", Form::Text, "''"},
    {"CHAR", Form::Text, "''"},
    {"NCHAR", Form::Text, "''"},
    {"NVARCHAR2", Form::Text, "''"},
    {"CLOB", Form::Text, nullptr},
    {"NCLOB", Form::Text, nullptr},
    {"NUMBER", Form::Number, "0"},
    {"INT", Form::Number, "0"},
    {"PLS_INTEGER", Form::Number, "0"},
    {"LONG", Form::Number, "0"},
    {"SHORT", Form::Number, "0"},
    {"INTEGER", Form::Number, "0"},
    {"FLOAT", Form::Number, nullptr},
    {"BINARY_INTEGER", Form::Number, nullptr},
    {"BINARY_FLOAT", Form::Number, nullptr},
    {"BINARY_DOUBLE", Form::Number, nullptr},
    {"DATE", Form::Date, "SYSDATE"},
    {"TIMESTAMP", Form::Timestamp, nullptr},
    {"TIMESTAMP WITH LOCAL TIME ZONE", Form::Timestamp, nullptr},
    {"TIMESTAMP WITH TIME ZONE", Form::ZonedTimestamp, nullptr},
    {"INTERVAL YEAR TO MONTH", Form::YearToMonth, nullptr},
    {"INTERVAL DAY TO SECOND", Form::DayToSecond, nullptr},
    {"RAW", Form::Raw, nullptr},
    {"BOOLEAN", Form::Boolean, "TRUE"},
    {"PL/SQL BOOLEAN", Form::Boolean, "TRUE"},
};

const Kind* KindOf(const QString& type) {
    for (const Kind& kind : Kinds) {
        if (type == QLatin1StringView(kind.type)) {
            return &kind;
        }
    }
    return nullptr;
}

QString Converted(const char* function, const QString& value, const char* format = nullptr) {
    QString text = QLatin1StringView(function) + QLatin1Char('(') + SqlLiteral::quoted(value);
    if (format != nullptr) {
        text += QStringLiteral(", ") + SqlLiteral::quoted(QLatin1StringView(format));
    }
    return text + QLatin1Char(')');
}

// The typed value in the kind's form; none when the value is not one of the kind.
std::optional<QString> Literal(Form form, const QString& value) {
    switch (form) {
    case Form::Text:
        return SqlLiteral::quoted(value);
    case Form::Number: {
        static const QRegularExpression number(
            QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
        if (!number.match(value).hasMatch()) {
            return std::nullopt;
        }
        return value.trimmed();
    }
    case Form::Boolean: {
        const QString word = value.trimmed().toUpper();
        if (word != QLatin1StringView("TRUE") && word != QLatin1StringView("FALSE") &&
            word != QLatin1StringView("NULL")) {
            return std::nullopt;
        }
        return word;
    }
    case Form::Raw: {
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
        if (!hex.match(value.trimmed()).hasMatch()) {
            return std::nullopt;
        }
        return Converted("HEXTORAW", value.trimmed());
    }
    case Form::Date:
        return Converted("TO_DATE", value, "MON-DD-YYYY HH24:MI:SS");
    case Form::Timestamp:
        return Converted("TO_TIMESTAMP", value, "MON-DD-YYYY HH24:MI:SS.FF");
    case Form::ZonedTimestamp:
        return Converted("TO_TIMESTAMP_TZ", value, "MON-DD-YYYY HH24:MI:SS.FF TZH:TZM");
    case Form::YearToMonth:
        return Converted("TO_YMINTERVAL", value);
    case Form::DayToSecond:
        return Converted("TO_DSINTERVAL", value);
    }
    return std::nullopt;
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
        const bool row = argument.typeObjectType == QLatin1StringView("TABLE") ||
                         argument.typeObjectType == QLatin1StringView("VIEW");
        return parts.join(QLatin1Char('.')) + (row ? QStringLiteral("%ROWTYPE") : QString());
    }
    if (IsString(argument.type) || argument.type == QLatin1StringView("RAW")) {
        return argument.type + QStringLiteral("(2000)");
    }
    return argument.type;
}

bool OracleCallBlockText::Accepts(const QString& type, const QString& value) {
    return value.isEmpty() || InitialValue(type, value).has_value();
}

std::optional<QString> OracleCallBlockText::InitialValue(const QString& type, const QString& value) {
    const Kind* kind = KindOf(type);
    if (kind == nullptr) {
        return std::nullopt;
    }
    if (value.isEmpty()) {
        return kind->empty != nullptr ? std::optional<QString>(QLatin1StringView(kind->empty)) : std::nullopt;
    }
    return Literal(kind->form, value);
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
