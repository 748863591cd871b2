#pragma once

#include "KnowledgeBase/ForumTurn.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class AMySqlConnection;
class ForumSet;

// The user's forum accounts: one per forum, kept under "Software\Korvane\KnowledgeBase" in a
// subkey named by the forum's alias ("Username" and the protected "Password"), the check of an
// account against the forum's user table, and a new user row. The statements carry the
// password's digest only; they are never logged, and an error text that echoes it shows "****".
namespace ForumAccounts {

QString keyName();

struct Account {
    QString user;
    QString password;
};

// The stored account of the forum; nothing when none is stored. A password still in the old
// scrambled form is written back protected.
std::optional<Account> Read(const QString& alias);
// Stores the account, making the subkey when missing; false when nothing could be stored.
bool SaveRegisteredDatas(const QString& alias, const QString& user, const QString& password);
// Whether an account of the forum could be stored: the forum has an alias and the password can
// be protected. Checked before anything is written to the forum.
bool CanStore(const QString& alias, const QString& password);
// The stored user name of the forum, empty without one.
QString StoredUser(const QString& alias);

// What the forum keeps of a user's password: the lower-case hex MD5 digest of its UTF-8 bytes.
// Only this digest is sent, never the password.
QString PasswordDigest(const QString& password);

// The error text with the password, as typed and as escaped on the session, replaced by "****".
QString Masked(AMySqlConnection& connection, const QString& error, const QString& password);

enum class Check { Valid, Invalid, Failed };
// Counts the users with that name and the digest of that password; valid at exactly one. A
// failure shows the server's text with the digest masked.
Check CheckAccount(AMySqlConnection& connection, const QString& database, const QString& user,
                   const QString& password);

enum class Creation { Created, NameTaken, Failed };
// Adds the user when the name is free: the id one more than the highest, computed again once
// when another program took it meanwhile. Failures show the server's text (password masked).
Creation CreateAccount(AMySqlConnection& connection, const QString& database, const QString& user,
                       const QString& password, const QString& email);

// The rows of the account dialog: per forum its alias, its state ("active" or "inactive"),
// its account state and the stored user name ("unknown" for none). An account check that
// fails ends the list: that forum's row keeps only its alias and state.
struct Row {
    QString alias;
    QString status;
    QString registered;
    QString user;
    bool active = false;
};
std::vector<Row> Rows(const ForumSet& forums);
// One forum's row: with the check of its stored account against the forum when there was one
// (none when the forum is not connected or has no account stored).
Row RowOf(const ForumSet& forums, int forum, const std::optional<Account>& account,
          std::optional<Check> check);

enum class Registration { Registered, NotRegistered, Failed };
// The steps that find whether a connected forum, in list order, holds a valid stored account,
// each on its forum's connection: the first forum that decides (a valid account or a failed
// check, which shows the server's text) ends the search and the later ones send nothing. Found
// holds the outcome once they have run: not registered until a forum decided.
std::vector<ForumTurn::Step> RegistrationSteps(const ForumSet& forums,
                                               const std::shared_ptr<Registration>& found);

} // namespace ForumAccounts
