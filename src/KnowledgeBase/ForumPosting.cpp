#include "KnowledgeBase/ForumPosting.h"

#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AUtilText.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"
#include "KnowledgeBase/ForumStatements.h"

#include <QStringList>
#include <functional>
#include <mysql.h>
#include <optional>
#include <utility>
#include <vector>

namespace ForumPosting {

namespace {

constexpr unsigned DuplicateKey = 1062;

IdComputed& idComputedHook() {
    static IdComputed hook;
    return hook;
}

struct Ran {
    QueryRows rows;
    QString error;
    bool duplicate = false;
};

Ran run(AMySqlConnection& connection, const QString& statement, int columns) {
    QString text = statement;
    AMySqlCursor cursor(&connection, &text, KeepErrors);
    Ran ran{RunCursorQuery(cursor, &connection, columns), QString(), false};
    if (!ran.rows.executed) {
        ran.duplicate = mysql_errno(connection.GetMySqlConnection()) == DuplicateKey;
        ran.error = cursor.GetErrorText()->isEmpty() ? connection.GetError() : *cursor.GetErrorText();
    }
    return ran;
}

// Inserts the row made for the next id of the table's id column; when another program took that
// id meanwhile (a duplicate key) the id is computed once more.
Ran insertWithNextId(AMySqlConnection& connection, const QString& into, const char* idColumn,
                     const std::function<QString(const QString&)>& rowFor, QString* id) {
    Ran ran;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Ran next = run(connection,
                             QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                 .arg(SqlIdentifier::backtickQuoted(QLatin1String(idColumn)), into),
                             1);
        if (!next.rows.executed)
            return next;
        *id = next.rows.rows.value(0).value(0);
        if (!ForumStatements::IsDecimalId(*id))
            return {{}, QStringLiteral("no new id"), false};
        if (idComputedHook())
            idComputedHook()(into, *id);
        ran = run(connection, rowFor(*id), 0);
        if (!ran.duplicate)
            return ran;
    }
    return ran;
}

// The user's id, checked as a number, or the reason there is none.
std::optional<QString> userId(AMySqlConnection& connection, const QString& database, const QString& user,
                              QString* error) {
    const QString id = GetForumUserId(connection, database, user);
    if (!ForumStatements::IsDecimalId(id)) {
        *error = QStringLiteral("no forum user %1").arg(user);
        return std::nullopt;
    }
    return id;
}

// The post as the forum keeps it: the headline with its entities, as the forum's own pages
// write titles (the page text is kept as typed).
Post asStored(const Post& typed) {
    Post stored = typed;
    stored.headline = AUtilText().ForumStringForStore(typed.headline);
    return stored;
}

Ran insertPost(AMySqlConnection& connection, const QString& database, const QString& threadId,
               const QString& posterId, const Post& post) {
    auto text = [&connection](const QString& value) { return SqlLiteral::mySqlQuoted(connection, value); };
    QString postId;
    return insertWithNextId(
        connection, ForumStatements::Table(database, "post"), "postid",
        [&](const QString& id) {
            return ForumStatements::Insert(ForumStatements::Table(database, "post"),
                                           {{"postid", id},
                                            {"threadid", threadId},
                                            {"username", text(post.user)},
                                            {"userid", posterId},
                                            {"title", text(post.headline)},
                                            {"dateline", QStringLiteral("UNIX_TIMESTAMP()")},
                                            {"attachmentid", QStringLiteral("0")},
                                            {"pagetext", text(post.text)},
                                            {"allowsmilie", QStringLiteral("1")},
                                            {"showsignature", QStringLiteral("0")},
                                            {"ipaddress", QStringLiteral("''")},
                                            {"iconid", QString::number(post.iconId)},
                                            {"visible", QStringLiteral("1")},
                                            {"edituserid", QStringLiteral("0")},
                                            {"editdate", QStringLiteral("0")}});
        },
        &postId);
}

// The counter updates show their errors themselves.
Outcome counterFailed(AMySqlConnection& connection) {
    return {false, connection.GetError(), QString(), true};
}

// Runs the forum's statements in one transaction: committed when all ran, rolled back at the
// first failure. Each statement reads what other programs have committed (not a snapshot from
// the transaction's start), so an id computed again after another program took it is a new one.
Outcome inTransaction(AMySqlConnection& connection, const std::function<Outcome()>& statements) {
    if (connection.GetStatus() != 1)
        return {false, QStringLiteral("not connected"), QString()};
    const Ran isolation =
        run(connection, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"), 0);
    if (!isolation.rows.executed)
        return {false, isolation.error, QString()};
    const Ran begin = run(connection, QStringLiteral("START TRANSACTION"), 0);
    if (!begin.rows.executed)
        return {false, begin.error, QString()};
    Outcome outcome = statements();
    if (outcome.sent) {
        const Ran commit = run(connection, QStringLiteral("COMMIT"), 0);
        if (commit.rows.executed)
            return outcome;
        outcome = {false, commit.error, QString()};
    }
    run(connection, QStringLiteral("ROLLBACK"), 0);
    return outcome;
}

} // namespace

void SetIdComputedHook(IdComputed hook) {
    idComputedHook() = std::move(hook);
}

QString GetForumUserId(AMySqlConnection& connection, const QString& database, const QString& user) {
    const Ran found =
        run(connection,
            QStringLiteral("SELECT `userid` FROM %1 WHERE `username` = %2")
                .arg(ForumStatements::Table(database, "user"), SqlLiteral::mySqlQuoted(connection, user)),
            1);
    return found.rows.rows.value(0).value(0);
}

Outcome SendNewThread(AMySqlConnection& connection, const QString& database, const Post& typed) {
    const Post post = asStored(typed);
    if (!ForumStatements::IsDecimalId(post.boardId))
        return {false, QStringLiteral("no board"), QString()};
    return inTransaction(connection, [&]() -> Outcome {
        QString error;
        const auto poster = userId(connection, database, post.user, &error);
        if (!poster)
            return {false, error, QString()};
        auto text = [&connection](const QString& value) {
            return SqlLiteral::mySqlQuoted(connection, value);
        };
        QString threadId;
        const Ran thread = insertWithNextId(
            connection, ForumStatements::Table(database, "thread"), "threadid",
            [&](const QString& id) {
                const QString now = QStringLiteral("UNIX_TIMESTAMP()");
                return ForumStatements::Insert(ForumStatements::Table(database, "thread"),
                                               {{"threadid", id},
                                                {"title", text(post.headline)},
                                                {"lastpost", now},
                                                {"forumid", post.boardId},
                                                {"pollid", QStringLiteral("0")},
                                                {"open", QStringLiteral("1")},
                                                {"replycount", QStringLiteral("0")},
                                                {"postusername", text(post.user)},
                                                {"postuserid", *poster},
                                                {"lastposter", text(post.user)},
                                                {"dateline", now},
                                                {"views", QStringLiteral("0")},
                                                {"iconid", QString::number(post.iconId)},
                                                {"notes", QStringLiteral("''")},
                                                {"visible", QStringLiteral("1")},
                                                {"sticky", QStringLiteral("0")},
                                                {"votenum", QStringLiteral("0")},
                                                {"votetotal", QStringLiteral("0")},
                                                {"attach", QStringLiteral("0")}});
            },
            &threadId);
        if (!thread.rows.executed)
            return {false, thread.error, QString()};
        const AMySqlUtil util;
        if (util.IncreaseForumCounter(&connection, &database, &post.boardId, &post.user, 0, &post.headline) !=
            1)
            return counterFailed(connection);
        const Ran first = insertPost(connection, database, threadId, *poster, post);
        if (!first.rows.executed)
            return {false, first.error, QString()};
        if (util.IncreasePostCounter(&connection, &database, &post.user) != 1 ||
            util.IncreaseForumCounter(&connection, &database, &post.boardId, &post.user, 1, &post.headline) !=
                1)
            return counterFailed(connection);
        return {true, QString(), threadId};
    });
}

Outcome SendReply(AMySqlConnection& connection, const QString& database, const QString& threadId,
                  const Post& typed) {
    const Post post = asStored(typed);
    if (!ForumStatements::IsDecimalId(threadId) || !ForumStatements::IsDecimalId(post.boardId))
        return {false, QStringLiteral("no thread"), QString()};
    return inTransaction(connection, [&]() -> Outcome {
        QString error;
        const auto poster = userId(connection, database, post.user, &error);
        if (!poster)
            return {false, error, QString()};
        const Ran reply = insertPost(connection, database, threadId, *poster, post);
        if (!reply.rows.executed)
            return {false, reply.error, QString()};
        const AMySqlUtil util;
        if (util.IncreasePostCounter(&connection, &database, &post.user) != 1 ||
            util.IncreaseForumCounter(&connection, &database, &post.boardId, &post.user, 1, &post.headline) !=
                1 ||
            util.IncreasePostReplyCounter(&connection, &database, &threadId, &post.user) != 1)
            return counterFailed(connection);
        return {true, QString(), threadId};
    });
}

} // namespace ForumPosting
