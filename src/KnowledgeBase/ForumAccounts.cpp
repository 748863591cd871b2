#include "KnowledgeBase/ForumAccounts.h"

#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "Kernel/SqlLiteral.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStatements.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "Settings/ARegKey.h"
#include "Settings/AUtilPasswords.h"
#include "platform/SecretText.h"
#include "platform/Strings.h"

#include <QCryptographicHash>
#include <mysql.h>

namespace ForumAccounts {

namespace {

constexpr unsigned DuplicateKey = 1062;

QString subKey(const QString& alias) {
    return keyName() + QLatin1Char('\\') + alias;
}

// Runs a statement of the account dialog; on failure shows the server's text with every form
// of the password in it masked. A duplicate key is kept quiet when the caller tries again.
enum class Duplicate { Show, Quiet };
QueryRows run(AMySqlConnection& connection, const QString& statement, int columns, const QString& password,
              Duplicate duplicate = Duplicate::Show, bool* wasDuplicate = nullptr) {
    QString text = statement;
    AMySqlCursor cursor(&connection, &text, KeepErrors);
    QueryRows result = RunCursorQuery(cursor, &connection, columns);
    if (result.executed)
        return result;
    const bool isDuplicate = mysql_errno(connection.GetMySqlConnection()) == DuplicateKey;
    if (wasDuplicate)
        *wasDuplicate = isDuplicate;
    if (isDuplicate && duplicate == Duplicate::Quiet)
        return result;
    const QString error = cursor.GetErrorText()->isEmpty() ? connection.GetError() : *cursor.GetErrorText();
    ShowMySqlError(Masked(connection, error, password));
    return result;
}

QString firstValue(const QueryRows& rows) {
    return rows.rows.isEmpty() ? QString() : rows.rows.first().value(0);
}

} // namespace

QString keyName() {
    return QStringLiteral("Software\\Korvane\\KnowledgeBase");
}

std::optional<Account> Read(const QString& alias) {
    ARegKey key;
    if (alias.isEmpty() || key.Open(HKEY_LOCAL_MACHINE, subKey(alias), KEY_READ) == nullptr)
        return std::nullopt;
    Account account;
    QString stored;
    key.ReadString(QStringLiteral("Username"), account.user);
    key.ReadString(QStringLiteral("Password"), stored);
    key.Close();
    const AUtilPasswords passwords;
    account.password = passwords.DecryptPassword(&stored);
    if (passwords.IsLegacyPassword(stored))
        SaveRegisteredDatas(alias, account.user, account.password);
    return account;
}

bool SaveRegisteredDatas(const QString& alias, const QString& user, const QString& password) {
    ARegKey key;
    if (alias.isEmpty() || key.Create(HKEY_LOCAL_MACHINE, subKey(alias), KEY_WRITE) == nullptr)
        return false;
    const QString stored = AUtilPasswords().EncryptPassword(&password);
    if (stored.isEmpty() && !password.isEmpty())
        return false;
    return key.WriteString(QStringLiteral("Username"), user) &&
           key.WriteString(QStringLiteral("Password"), stored);
}

bool CanStore(const QString& alias, const QString& password) {
    if (alias.isEmpty())
        return false;
    QString stored = AUtilPasswords().EncryptPassword(&password);
    const bool protectable = password.isEmpty() || !stored.isEmpty();
    SecretText::wipe(stored);
    return protectable;
}

QString StoredUser(const QString& alias) {
    QString user;
    if (!alias.isEmpty())
        RegReadString(HKEY_LOCAL_MACHINE, subKey(alias), QStringLiteral("Username"), user);
    return user;
}

QString Masked(AMySqlConnection& connection, const QString& error, const QString& password) {
    if (password.isEmpty())
        return error;
    QString masked = error;
    const QString literal = SqlLiteral::mySqlQuoted(connection, password);
    masked.replace(literal.mid(1, literal.size() - 2), QStringLiteral("****"));
    masked.replace(password, QStringLiteral("****"));
    return masked;
}

QString PasswordDigest(const QString& password) {
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

Check CheckAccount(AMySqlConnection& connection, const QString& database, const QString& user,
                   const QString& password) {
    const QString digest = PasswordDigest(password);
    const QueryRows count =
        run(connection, ForumStatements::AccountCheck(connection, database, user, digest), 1, digest);
    if (!count.executed)
        return Check::Failed;
    return firstValue(count) == QLatin1String("1") ? Check::Valid : Check::Invalid;
}

Creation CreateAccount(AMySqlConnection& connection, const QString& database, const QString& user,
                       const QString& password, const QString& email) {
    const QString digest = PasswordDigest(password);
    const QueryRows taken =
        run(connection, ForumStatements::UserNameCount(connection, database, user), 1, digest);
    if (!taken.executed)
        return Creation::Failed;
    if (firstValue(taken).toLongLong() > 0)
        return Creation::NameTaken;
    // Two programs registering at once may compute the same id: the second insert then meets a
    // duplicate key and computes once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QueryRows id = run(connection, ForumStatements::NewUserId(database), 1, digest);
        const auto row = id.executed ? ForumStatements::NewUserRow(connection, database, firstValue(id), user,
                                                                   digest, email)
                                     : std::nullopt;
        if (!row)
            return Creation::Failed;
        bool duplicate = false;
        const Duplicate retry = attempt == 0 ? Duplicate::Quiet : Duplicate::Show;
        if (run(connection, *row, 0, digest, retry, &duplicate).executed)
            return Creation::Created;
        if (!duplicate || attempt == 1)
            return Creation::Failed;
    }
    return Creation::Failed;
}

Row RowOf(const ForumSet& forums, int forum, const std::optional<Account>& account,
          std::optional<Check> check) {
    Row row;
    row.alias = *forums.Forum(forum).GetRegistryAlias();
    row.active = forums.ConnectedConnection(forum) != nullptr;
    row.status = Strings::load(row.active ? StringId::ForumActive : StringId::ForumInactive);
    if (check == Check::Failed)
        return row;
    int state = StringId::ForumNotRegistered;
    if (check)
        state = *check == Check::Valid ? StringId::ForumRegistered : StringId::ForumWrongUserOrPassword;
    else if (account)
        state = StringId::ForumRegisteredNotChecked;
    row.registered = Strings::load(state);
    const QString user = account ? account->user : QString();
    row.user = user.isEmpty() ? Strings::load(StringId::ForumUnknownUser) : user;
    return row;
}

std::vector<Row> Rows(const ForumSet& forums) {
    std::vector<Row> rows;
    for (int i = 0; i < forums.Count(); ++i) {
        AMySqlConnection* connection = forums.ConnectedConnection(i);
        const auto account = Read(*forums.Forum(i).GetRegistryAlias());
        std::optional<Check> check;
        if (account && connection != nullptr)
            check =
                CheckAccount(*connection, *forums.Forum(i).GetDatabase(), account->user, account->password);
        rows.push_back(RowOf(forums, i, account, check));
        if (check == Check::Failed)
            break;
    }
    return rows;
}

std::vector<ForumTurn::Step> RegistrationSteps(const ForumSet& forums,
                                               const std::shared_ptr<Registration>& found) {
    *found = Registration::NotRegistered;
    // Set by the answer of the forum that decided, before the next step is sent.
    auto decided = std::make_shared<bool>(false);
    std::vector<ForumTurn::Step> steps;
    for (int i = 0; i < forums.Count(); ++i) {
        AMySqlConnection* connection = forums.ConnectedConnection(i);
        auto account = connection != nullptr ? Read(*forums.Forum(i).GetRegistryAlias()) : std::nullopt;
        if (!account)
            continue;
        steps.push_back(
            {connection, [found, decided, account = *account,
                          database = *forums.Forum(i).GetDatabase()](AMySqlConnection& session) mutable {
                 std::optional<Registration> answer;
                 if (!*decided) {
                     switch (CheckAccount(session, database, account.user, account.password)) {
                     case Check::Failed:
                         answer = Registration::Failed;
                         break;
                     case Check::Valid:
                         answer = Registration::Registered;
                         break;
                     case Check::Invalid:
                         break;
                     }
                 }
                 SecretText::wipe(account.password);
                 return ForumTurn::Answer([found, decided, answer](bool) {
                     if (!answer)
                         return;
                     *found = *answer;
                     *decided = true;
                 });
             }});
        SecretText::wipe(account->password);
    }
    return steps;
}

} // namespace ForumAccounts
