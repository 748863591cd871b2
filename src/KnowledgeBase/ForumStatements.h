#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class AMySqlConnection;

// The forum client's statements. The forum database goes in as a quoted identifier, every text
// as a literal escaped on the forum's session, every id as a checked decimal number: a builder
// given an id that is no number builds nothing. Column names are quoted, since forum columns
// such as `open` are keywords.
namespace ForumStatements {

// `database`.`table`, both quoted.
QString Table(const QString& database, const char* name);

// INSERT INTO the table of the columns (quoted) and their values (already SQL).
using Row = std::vector<std::pair<const char*, QString>>;
QString Insert(const QString& table, const Row& row);

// Whether the text is a decimal number that may stand in a statement as it is.
bool IsDecimalId(const QString& text);

// The visible, not sticky threads of the board whose last post lies within the days, newest
// last post first: thread id, title, starter, last poster, views, replies, the last post's
// time as the server formats it, icon id, and the last post as a number (for merging forums).
std::optional<QString> ThreadList(const QString& database, const QString& boardId, int days);
// One more view of the thread.
std::optional<QString> ViewCounter(const QString& database, const QString& threadId);
// The highest user id, the name and join date of a user, the number of users.
QString NewestUserId(const QString& database);
std::optional<QString> UserNameAndJoinDate(const QString& database, const QString& userId);
QString UserCount(const QString& database);

// How many users have that name and that stored password digest (computed by the client: the
// password itself never travels).
QString AccountCheck(AMySqlConnection& connection, const QString& database, const QString& user,
                     const QString& digest);
// How many users have that name.
QString UserNameCount(AMySqlConnection& connection, const QString& database, const QString& user);
// The id a new user gets: one more than the highest, 1 in an empty table.
QString NewUserId(const QString& database);
// The new user's row; the password goes in as given (the caller passes its digest).
std::optional<QString> NewUserRow(AMySqlConnection& connection, const QString& database,
                                  const QString& userId, const QString& user, const QString& storedPassword,
                                  const QString& email);

} // namespace ForumStatements
