// The quoting helpers of the six systems on any text: each identifier form (backticks, double
// quotes, brackets, and the Oracle name rule) and each literal form must read back, by the rules of
// its dialect, as exactly the text that went in, and end where the quoted text ends; a literal
// quoted for MySQL or PostgreSQL without a session must end there whichever way the server reads a
// backslash.

#include "FuzzInput.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"

#include <optional>

namespace {

// The text between the opening and the closing character, the closing one doubled inside; none
// when the quoted text does not end exactly at its closing character.
std::optional<QString> ReadQuoted(const QString& quoted, QChar open, QChar close) {
    if (quoted.size() < 2 || quoted.front() != open) {
        return std::nullopt;
    }
    QString text;
    for (qsizetype at = 1; at < quoted.size(); ++at) {
        if (quoted[at] != close) {
            text += quoted[at];
        } else if (at + 1 < quoted.size() && quoted[at + 1] == close) {
            text += close;
            ++at;
        } else {
            return at + 1 == quoted.size() ? std::optional<QString>(text) : std::nullopt;
        }
    }
    return std::nullopt;
}

// A literal as a server that reads a backslash as an escape reads it.
std::optional<QString> ReadEscapedLiteral(const QString& quoted) {
    if (quoted.size() < 2 || quoted.front() != u'\'') {
        return std::nullopt;
    }
    QString text;
    for (qsizetype at = 1; at < quoted.size(); ++at) {
        const QChar c = quoted[at];
        if (c == u'\\' && at + 1 < quoted.size() - 1) {
            text += quoted[++at];
        } else if (c == u'\\') {
            return std::nullopt;
        } else if (c != u'\'') {
            text += c;
        } else if (at + 1 < quoted.size() && quoted[at + 1] == u'\'') {
            text += c;
            ++at;
        } else {
            return at + 1 == quoted.size() ? std::optional<QString>(text) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool IsPlainOracleName(const QString& name) {
    if (name.isEmpty() || name[0] < u'A' || name[0] > u'Z') {
        return false;
    }
    for (const QChar c : name) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#')) {
            return false;
        }
    }
    return true;
}

void CheckIdentifiers(const QString& text) {
    FuzzInput::Require(ReadQuoted(SqlIdentifier::backtickQuoted(text), u'`', u'`') == text);
    FuzzInput::Require(ReadQuoted(SqlIdentifier::doubleQuoted(text), u'"', u'"') == text);
    FuzzInput::Require(ReadQuoted(SqlIdentifier::bracketQuoted(text), u'[', u']') == text);
    const struct {
        int dbType;
        QString quoted;
    } systems[] = {
        {DbType::MySql, SqlIdentifier::backtickQuoted(text)},
        {DbType::MSSQL, SqlIdentifier::bracketQuoted(text)},
        {DbType::Oracle, SqlIdentifier::doubleQuoted(text)},
        {DbType::PostgreSQL, SqlIdentifier::doubleQuoted(text)},
        {DbType::Interbase, SqlIdentifier::doubleQuoted(text)},
        {DbType::Velocis, SqlIdentifier::doubleQuoted(text)},
    };
    for (const auto& system : systems) {
        FuzzInput::Require(SqlIdentifier::quotedFor(system.dbType, text) == system.quoted);
    }

    // The Oracle rule: refused exactly when no identifier can hold the text; else bare only as a
    // plain upper-case name, quoted otherwise, and either way the same name.
    const std::optional<QString> oracle = SqlIdentifier::oracleName(text);
    const bool holdable = !text.isEmpty() && text.toUtf8().size() <= SqlIdentifier::OracleNameBytes &&
                          !text.contains(u'"') && !text.contains(QChar(0));
    FuzzInput::Require(oracle.has_value() == holdable);
    if (oracle) {
        FuzzInput::Require(*oracle == text ? IsPlainOracleName(text) : *oracle == u'"' + text + u'"');
    }
}

void CheckLiterals(const QString& text) {
    FuzzInput::Require(ReadQuoted(SqlLiteral::quoted(text), u'\'', u'\'') == text);
    const QString national = SqlLiteral::nationalQuoted(text);
    FuzzInput::Require(national.startsWith(u'N') && ReadQuoted(national.mid(1), u'\'', u'\'') == text);
    for (const int dbType : {DbType::Oracle, DbType::Interbase, DbType::Velocis, DbType::MSSQL}) {
        FuzzInput::Require(SqlLiteral::forSession(nullptr, dbType, text) == SqlLiteral::quoted(text));
    }
    // Without a session: the value itself where a backslash escapes, the value with its
    // backslashes doubled where it does not; the literal ends at its end either way.
    QString doubled = text;
    doubled.replace(u'\\', QLatin1String("\\\\"));
    for (const int dbType : {DbType::MySql, DbType::PostgreSQL}) {
        const QString literal = SqlLiteral::forSession(nullptr, dbType, text);
        FuzzInput::Require(ReadEscapedLiteral(literal) == text);
        FuzzInput::Require(ReadQuoted(literal, u'\'', u'\'') == doubled);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = FuzzInput::Text(data, size);
    CheckIdentifiers(text);
    CheckLiterals(text);
    return 0;
}
