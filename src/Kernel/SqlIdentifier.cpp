/*
 * Turns names into SQL identifiers. Most dialects need just a pair of quote characters with the
 * inner one doubled, and quotedFor picks that pair from the connection kind of a DB type. Oracle
 * names take another path: they are checked for length and forbidden characters, then written bare
 * if they are plain and not reserved, otherwise in double quotes. A name that fails the checks
 * comes back as no value, which callers must test before building a statement.
 */
#include "Kernel/SqlIdentifier.h"

#include "Kernel/ConnectionIds.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

QString quoted(const QString& name, QChar quote) {
    // With a backtick as the quote, a`b becomes `a``b`.
    QString doubled = name;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

// The reserved words of Oracle SQL, each between blanks: none of them names an object bare.
constexpr char OracleReservedWords[] =
    " "
    "ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COLUMN_VALUE COMMENT "
    "COMPRESS CONNECT CREATE CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE EXCLUSIVE "
    "EXISTS FILE FLOAT FOR FROM GRANT GROUP HAVING IDENTIFIED IMMEDIATE IN INCREMENT INDEX INITIAL "
    "INSERT INTEGER INTERSECT INTO IS LEVEL LIKE LOCK LONG MAXEXTENTS MINUS MLSLABEL MODE MODIFY "
    "NESTED_TABLE_ID NOAUDIT NOCOMPRESS NOT NOWAIT NULL NUMBER OF OFFLINE ON ONLINE OPTION OR ORDER "
    "PCTFREE PRIOR PRIVILEGES PUBLIC RAW RENAME RESOURCE REVOKE ROW ROWID ROWNUM ROWS SELECT SESSION SET "
    "SHARE SIZE SMALLINT START SUCCESSFUL SYNONYM SYSDATE TABLE THEN TO TRIGGER UID UNION UNIQUE UPDATE "
    "USER VALIDATE VALUES VARCHAR VARCHAR2 VIEW WHENEVER WHERE WITH ";

bool IsPlainOracleIdentifier(const QString& name) {
    // Lower case is refused because Oracle folds a bare name to capitals: emp written bare would
    // mean EMP.
    if (name.isEmpty() || name.front() < u'A' || name.front() > u'Z') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#';
    });
}

// The longest reserved word, NESTED_TABLE_ID.
constexpr qsizetype LongestReservedWord = 15;

// For a plain identifier, whose characters are all ASCII. Looked up without building a string:
// every DDL and count statement of the tree and the tools writes its names through here on the
// window's thread.
bool IsOracleReservedWord(const QString& name) {
    // This test also keeps the copy below inside its array, which has room for 15 characters and
    // two blanks. A longer word added to the list needs a larger LongestReservedWord, or it would
    // be taken as not reserved.
    if (name.size() > LongestReservedWord) {
        return false;
    }
    std::array<char, LongestReservedWord + 2> between{};
    between[0] = ' ';
    std::transform(name.begin(), name.end(), between.begin() + 1, [](QChar c) { return char(c.unicode()); });
    // The blanks on both sides make the search match whole words: " DATE " is found, while " DAT "
    // is not, although DATE begins with it.
    between[std::size_t(name.size()) + 1] = ' ';
    return std::string_view(OracleReservedWords)
               .find(std::string_view(between.data(), std::size_t(name.size()) + 2)) !=
           std::string_view::npos;
}

// A name of this many UTF-16 units takes at most three bytes a unit in UTF-8.
bool FitsBytes(const QString& name, int maxBytes) {
    // With a limit of 128, up to 42 units pass without a conversion (42 * 3 = 126); from 43 on the
    // real UTF-8 length decides.
    return name.size() * 3 <= maxBytes || name.toUtf8().size() <= maxBytes;
}

} // namespace

namespace SqlIdentifier {

QString backtickQuoted(const QString& name) {
    return quoted(name, QLatin1Char('`'));
}

QString doubleQuoted(const QString& name) {
    return quoted(name, QLatin1Char('"'));
}

QString bracketQuoted(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + inner + QLatin1Char(']');
}

QString quotedFor(int dbType, const QString& name) {
    const ConnectionKind* kind = ConnectionKinds::ofDbType(dbType);
    // A DB type without a known kind gets double quotes.
    switch (kind != nullptr ? kind->quote : IdentifierQuote::DoubleQuote) {
    case IdentifierQuote::Backtick:
        return backtickQuoted(name);
    case IdentifierQuote::Bracket:
        return bracketQuoted(name);
    case IdentifierQuote::DoubleQuote:
        break;
    }
    return doubleQuoted(name);
}

std::optional<QString> oracleName(const QString& name, int maxBytes) {
    if (name.isEmpty() || !FitsBytes(name, maxBytes) || name.contains(u'"') || name.contains(QChar(0))) {
        return std::nullopt;
    }
    if (IsPlainOracleIdentifier(name) && !IsOracleReservedWord(name)) {
        return name;
    }
    return u'"' + name + u'"';
}

std::optional<QString> oracleTypedName(const QString& name, int maxBytes) {
    const QString capitals = name.toUpper();
    // The test runs on the capitals, but the name goes out as typed: emp stays emp. The word date
    // is reserved as DATE, so it falls through to oracleName and comes back in double quotes,
    // still in lower case.
    if (FitsBytes(name, maxBytes) && IsPlainOracleIdentifier(capitals) && !IsOracleReservedWord(capitals)) {
        return name;
    }
    return oracleName(name, maxBytes);
}

std::optional<QString> oracleQualifiedName(const QString& owner, const QString& name, int maxBytes) {
    // The byte limit holds for each part by itself, not for the joined text. HR and emp give
    // HR."emp".
    const std::optional<QString> first = oracleName(owner, maxBytes);
    const std::optional<QString> second = oracleName(name, maxBytes);
    if (!first || !second) {
        return std::nullopt;
    }
    return *first + u'.' + *second;
}

QString shownOracleName(const QString& name) {
    return name.isEmpty() ? QStringLiteral("\"\"") : name;
}

} // namespace SqlIdentifier
