#include "KnowledgeBase/ForumStatements.h"

#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>
#include <QStringList>

namespace ForumStatements {

QString Table(const QString& database, const char* name) {
    return SqlIdentifier::backtickQuoted(database) + QLatin1Char('.') +
           SqlIdentifier::backtickQuoted(QLatin1String(name));
}

QString Insert(const QString& table, const Row& row) {
    QStringList columns, values;
    for (const auto& [column, value] : row) {
        columns << SqlIdentifier::backtickQuoted(QLatin1String(column));
        values << value;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

bool IsDecimalId(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\A-?[0-9]{1,18}\\z"));
    return number.match(text).hasMatch();
}

std::optional<QString> ThreadList(const QString& database, const QString& boardId, int days) {
    if (!IsDecimalId(boardId))
        return std::nullopt;
    // A column the forum left NULL reads as empty text.
    return QStringLiteral("SELECT `threadid`, IFNULL(`title`, ''), IFNULL(`postusername`, ''), "
                          "IFNULL(`lastposter`, ''), IFNULL(`views`, ''), IFNULL(`replycount`, ''), "
                          "IFNULL(FROM_UNIXTIME(`lastpost`), ''), IFNULL(`iconid`, ''), `lastpost` FROM %1 "
                          "WHERE `forumid` = %2 "
                          "AND `visible` = 1 AND `sticky` = 0 AND `lastpost` > "
                          "UNIX_TIMESTAMP((SUBDATE(FROM_UNIXTIME(UNIX_TIMESTAMP()), INTERVAL '+%3' DAY))) "
                          "ORDER BY `lastpost` DESC, `threadid` DESC")
        .arg(Table(database, "thread"), boardId, QString::number(days));
}

std::optional<QString> ViewCounter(const QString& database, const QString& threadId) {
    if (!IsDecimalId(threadId))
        return std::nullopt;
    return QStringLiteral("UPDATE %1 SET `views` = `views` + 1 WHERE `threadid` = %2")
        .arg(Table(database, "thread"), threadId);
}

QString NewestUserId(const QString& database) {
    return QStringLiteral("SELECT MAX(`userid`) FROM %1").arg(Table(database, "user"));
}

std::optional<QString> UserNameAndJoinDate(const QString& database, const QString& userId) {
    if (!IsDecimalId(userId))
        return std::nullopt;
    return QStringLiteral("SELECT IFNULL(`username`, ''), `joindate` FROM %1 WHERE `userid` = %2")
        .arg(Table(database, "user"), userId);
}

QString UserCount(const QString& database) {
    return QStringLiteral("SELECT COUNT(1) FROM %1").arg(Table(database, "user"));
}

QString AccountCheck(AMySqlConnection& connection, const QString& database, const QString& user,
                     const QString& digest) {
    return QStringLiteral("SELECT COUNT(1) FROM %1 WHERE `username` = %2 AND `password` = %3")
        .arg(Table(database, "user"), SqlLiteral::mySqlQuoted(connection, user),
             SqlLiteral::mySqlQuoted(connection, digest));
}

QString UserNameCount(AMySqlConnection& connection, const QString& database, const QString& user) {
    return QStringLiteral("SELECT COUNT(1) FROM %1 WHERE `username` = %2")
        .arg(Table(database, "user"), SqlLiteral::mySqlQuoted(connection, user));
}

QString NewUserId(const QString& database) {
    return QStringLiteral("SELECT COALESCE(MAX(`userid`), 0) + 1 FROM %1").arg(Table(database, "user"));
}

std::optional<QString> NewUserRow(AMySqlConnection& connection, const QString& database,
                                  const QString& userId, const QString& user, const QString& storedPassword,
                                  const QString& email) {
    if (!IsDecimalId(userId))
        return std::nullopt;
    auto text = [&connection](const QString& value) { return SqlLiteral::mySqlQuoted(connection, value); };
    const QString empty = QStringLiteral("''");
    const QString now = QStringLiteral("UNIX_TIMESTAMP()");
    // Column and value, in the order of the forum's user table.
    const Row row = {
        {"userid", userId},
        {"usergroupid", QStringLiteral("2")},
        {"username", text(user)},
        {"password", text(storedPassword)},
        {"email", text(email)},
        {"styleid", QStringLiteral("1")},
        {"parentemail", empty},
        {"coppauser", QStringLiteral("0")},
        {"homepage", empty},
        {"icq", empty},
        {"aim", empty},
        {"yahoo", empty},
        {"signature", empty},
        {"adminemail", QStringLiteral("1")},
        {"invisible", QStringLiteral("1")},
        {"usertitle", QStringLiteral("'KorvaneSQL User'")},
        {"customtitle", empty},
        {"joindate", now},
        {"cookieuser", now},
        {"daysprune", QStringLiteral("1")},
        {"lastvisit", QStringLiteral("-1")},
        {"lastactivity", now},
        {"lastpost", now},
        {"posts", QStringLiteral("0")},
        {"timezoneoffset", QStringLiteral("0")},
        {"emailnotification", QStringLiteral("1")},
        {"buddylist", empty},
        {"ignorelist", empty},
        {"pmfolders", empty},
        {"receivepm", QStringLiteral("1")},
        {"emailonpm", QStringLiteral("0")},
        {"pmpopup", QStringLiteral("0")},
        {"avatarid", QStringLiteral("0")},
        {"options", QStringLiteral("15")},
        {"birthday", QStringLiteral("'0000-00-00'")},
        {"maxposts", QStringLiteral("-1")},
        {"startofweek", QStringLiteral("1")},
        {"ipaddress", empty},
        {"referrerid", QStringLiteral("0")},
        {"nosessionhash", QStringLiteral("0")},
    };
    return Insert(Table(database, "user"), row);
}

} // namespace ForumStatements
