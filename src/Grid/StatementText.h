#pragma once

#include <QString>
#include <optional>

// What the result grid reads from a statement's text before it runs: the line breaks as each
// path needs them, whether rows are to be expected, and the database a USE statement names. Only
// the text is read; no server is asked.
namespace StatementText {

// The generated-text line break and CR LF become one blank; a lone LF stays.
void FilterString(QString* statement);
// The generated-text line break and CR LF become LF.
void FilterStringForDebug(QString* statement);
// Every line break becomes one blank.
void FilterAllString(QString* statement);
// CR LF becomes LF.
QString FilterTheStatement(const QString& statement);

// Whether the statement is expected to return rows on the system of that DB type code. The
// browse worker counts the result's columns itself; this guess only decides how the window looks
// while the statement runs, and for Oracle whether a block goes to the debugger.
bool ExpectsRows(int dbType, const QString& statement);

// Whether the statement itself ends the session's transaction: COMMIT, ROLLBACK or END (with or
// without WORK or TRANSACTION), which the user may type instead of using the commands.
bool EndsTransaction(const QString& statement);

// Whether the statement is Oracle DDL, which the server commits before it runs, so that the
// session holds no changes after it: CREATE, ALTER (but ALTER SESSION and ALTER SYSTEM), DROP,
// TRUNCATE, GRANT, REVOKE, RENAME, COMMENT, ANALYZE, AUDIT, NOAUDIT, PURGE and FLASHBACK.
bool IsOracleDdl(const QString& statement);

// For an MS SQL Server "USE name" statement: the database it names, without a final ";" and
// without the brackets or double quotes of a quoted name. Nothing for any other statement.
std::optional<QString> UsedDatabase(const QString& statement);

} // namespace StatementText
