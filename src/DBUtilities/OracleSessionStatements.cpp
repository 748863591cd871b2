#include "DBUtilities/OracleSessionStatements.h"

#include <algorithm>
#include <array>

namespace OracleSessionStatements {

namespace {

// The texts keep the blank runs and tabs the program has always sent; the class code of the
// statistics statement is one of the nine fixed integers, written in at %1.
constexpr char SessionListText[] =
    "SELECT sid,        username,        status,        server,        schemaname,        machine,   "
    "     terminal,        program,        type FROM   v$session";

constexpr char GeneralText[] =
    "SELECT saddr, \t\tsid, \t\tserial#,        audsid,        paddr,        user#,        username, "
    "       command,        ownerid,        taddr,        lockwait,        status,        server,    "
    "    schema#,        schemaname,        osuser,        process,        machine,        terminal, "
    "       program,        type,        sql_address,        sql_hash_value,        prev_sql_addr,   "
    "     prev_hash_value,        module,        module_hash,        action,        action_hash,     "
    "   client_info,        fixed_table_sequence,        row_wait_obj#,        row_wait_file#,       "
    " row_wait_block#,        row_wait_row#,        logon_time,        last_call_et,        pdml_enab"
    "led,        failover_type,        failover_method,        failed_over,        resource_consumer_"
    "group,        pdml_status,        pddl_status FROM   v$session WHERE  sid = :1";

constexpr char StatisticsText[] =
    "SELECT /*+ index(s) */        g.name,        s.value FROM   v$sesstat s, v$statname g WHERE  s"
    ".sid = :1 and s.statistic# = g.statistic# AND    class = DECODE(%1, 256, class, %1) AND DECODE(c"
    "lass, 1, 'User', \t               2, 'Redo', \t\t\t\t   4, 'Enqueue', \t\t\t\t   8, 'Cache', \t"
    "\t\t\t  16, 'Operating System', \t\t\t\t  32, 'Parallel Server', \t\t\t\t  64, 'SQL', \t\t\t\t  "
    "'Other') = DECODE(:2, 'All', DECODE(class, 1, 'User', \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 2, 'Redo', "
    "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 4, 'Enqueue', \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 8, 'Cache', \t\t\t\t"
    "\t\t\t\t\t\t\t\t\t\t\t16, 'Operating System', \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t32, 'Parallel Server"
    "', \t                                                        64, 'SQL', 'Other'), \t\t\t\t\t\t\t"
    "\t  :3) ORDER BY s.statistic#";

constexpr char StatisticNamesText[] =
    "SELECT name FROM   v$statname WHERE  DECODE(class, 1, 'User', \t                  2, 'Redo', "
    "\t\t    \t      4, 'Enqueue', \t\t\t\t      8, 'Cache', \t\t\t\t     16, 'Operating System', \t"
    "\t\t\t     32, 'Parallel Server', \t\t\t\t     64, 'SQL', \t\t\t\t         'Other') = :1 ORDER B"
    "Y statistic#";

// The lock list and a waiter's requests share their select list, join and order: one row per
// lock, whose object is the locked table of a TM lock (its first resource id) and none otherwise.
constexpr char LockSelectText[] =
    "SELECT  DECODE(s.username, '', 'BACKGROUND', s.username) as username,         s.osuser as osuser"
    ",         l.sid,         s.status,         l.type as lock_type,         DECODE(l.lmode, 0, 'None"
    "', 1, 'Null', 2, 'Row Share', 3, 'Row Exclusive', 4, 'Share', 5, 'Share Row Exclusive', 6, 'Excl"
    "usive', TO_CHAR(l.lmode)) as mode_held,         DECODE(l.request, 0, 'None', 1, 'Null', 2, 'Row "
    "Share', 3, 'Row Exclusive', 4, 'Share', 5, 'Share Row Exclusive', 6, 'Exclusive', TO_CHAR(l.requ"
    "est)) as mode_requested,         ' ' as object_name,         ' ' as object_owner,         ' ' as"
    " object_type,         l.id1 as resource_id1,         l.id2 as resource_id2,         s.program as"
    " program,         s.machine as machine,         DECODE(l.type, 'TM', l.id1) as object_id FROM   "
    " v$lock l, v$session s WHERE   l.sid = s.sid ";

constexpr char LockOrderText[] = "ORDER BY id1, id2, lmode desc";

constexpr char WaiterConditionText[] =
    "AND     l.sid = :1 AND     DECODE(l.request, 0, 'None', 1, 'Null', 2, 'Row Share', 3, 'Row Exclu"
    "sive', 4, 'Share', 5, 'Share Row Exclusive', 6, 'Exclusive', TO_CHAR(l.request)) <> 'None' ";

constexpr char ObjectText[] =
    "SELECT  owner,         object_name,         object_type FROM    sys.all_objects WHERE   object_i"
    "d = :1";

// Every locked object at once, with its number first: one lookup per listing.
constexpr char LockedObjectsText[] =
    "SELECT  object_id,         owner,         object_name,         object_type FROM    sys.all_objects WHE"
    "RE   object_id IN (SELECT id1 FROM v$lock WHERE type = 'TM')";

constexpr char WaiterListText[] =
    "SELECT  l.sid FROM    v$lock l WHERE   id1 = :1 AND     id2 = :2 AND     l.request <> 0";
constexpr char RightsCheckText[] = "SELECT 1 FROM   v$session WHERE  ROWNUM < 2";
constexpr char CurrentHashText[] = "SELECT sql_hash_value FROM   v$session WHERE  sid = :1";
constexpr char OpenCursorsText[] = "SELECT hash_value FROM   v$open_cursor WHERE  sid = :1";
constexpr char SqlTextText[] = "SELECT sql_text FROM   gv$sqlarea WHERE  hash_value = :1";
constexpr char WaitedResourcesText[] = "SELECT DISTINCT id1, id2 FROM v$lock WHERE request <> 0";

constexpr std::array<StatisticClass, 9> Classes{{
    {"User", 1},
    {"Redo", 2},
    {"Enqueue", 4},
    {"Cache", 8},
    {"Operating System", 16},
    {"Parallel Server", 32},
    {"SQL", 64},
    {"Other", 256},
    {"All", 256},
}};

constexpr std::array<const char*, 44> GeneralNames{
    "SADDR",
    "SID",
    "SERIAL#",
    "AUDSID",
    "PADDR",
    "USER#",
    "USERNAME",
    "COMMAND",
    "OWNERID",
    "TADDR",
    "LOCKWAIT",
    "STATUS",
    "SERVER",
    "SCHEMA#",
    "SCHEMANAME",
    "OSUSER",
    "PROCESS",
    "MACHINE",
    "TERMINAL",
    "PROGRAM",
    "TYPE",
    "SQL_ADDRESS",
    "SQL_HASH_VALUE",
    "PREV_SQL_ADDR",
    "PREV_HASH_VALUE",
    "MODULE",
    "MODULE_HASH",
    "ACTION",
    "ACTION_HASH",
    "CLIENT_INFO",
    "FIXED_TABLE_SEQUENCE",
    "ROW_WAIT_OBJ#",
    "ROW_WAIT_FILE#",
    "ROW_WAIT_BLOCK#",
    "ROW_WAIT_ROW#",
    "LOGON_TIME",
    "LAST_CALL_ET",
    "PDML_ENABLED",
    "FAILOVER_TYPE",
    "FAILOVER_METHOD",
    "FAILED_OVER",
    "RESOURCE_CONSUMER_GROUP",
    "PDBM_STATUS",
    "PDDL_STATUS",
};

BoundStatement BoundTo(const char* text, const QString& value) {
    return {QString::fromLatin1(text), {value}};
}

std::optional<BoundStatement> BoundToNumbers(const char* text, const QStringList& numbers) {
    if (!std::all_of(numbers.begin(), numbers.end(), IsDecimalNumber)) {
        return std::nullopt;
    }
    return BoundStatement{QString::fromLatin1(text), numbers};
}

} // namespace

std::span<const StatisticClass> StatisticClasses() {
    return Classes;
}

QStringList CursorModes() {
    return {QStringLiteral("Current Cursor"), QStringLiteral("All Open Cursors")};
}

QString SessionList() {
    return QString::fromLatin1(SessionListText);
}

QString RightsCheck() {
    return QString::fromLatin1(RightsCheckText);
}

BoundStatement General(const QString& sid) {
    return BoundTo(GeneralText, sid);
}

QStringList GeneralRowNames() {
    QStringList names;
    for (const char* name : GeneralNames) {
        names << QString::fromLatin1(name);
    }
    return names;
}

std::optional<BoundStatement> Statistics(const QString& sid, const QString& category) {
    const auto* found =
        std::find_if(Classes.begin(), Classes.end(), [&category](const StatisticClass& entry) {
            return category == QLatin1String(entry.name);
        });
    if (found == Classes.end()) {
        return std::nullopt;
    }
    // The category's name is compared twice in the text, so it is bound twice.
    return BoundStatement{QString::fromLatin1(StatisticsText).arg(found->code), {sid, category, category}};
}

BoundStatement CurrentCursorHash(const QString& sid) {
    return BoundTo(CurrentHashText, sid);
}

BoundStatement OpenCursorHashes(const QString& sid) {
    return BoundTo(OpenCursorsText, sid);
}

BoundStatement SqlText(const QString& hash) {
    return BoundTo(SqlTextText, hash);
}

BoundStatement StatisticNames(const QString& className) {
    return BoundTo(StatisticNamesText, className);
}

QString LockList() {
    return QString::fromLatin1(LockSelectText) + QString::fromLatin1(LockOrderText);
}

QString WaitedResources() {
    return QString::fromLatin1(WaitedResourcesText);
}

std::optional<BoundStatement> WaiterDetail(const QString& sid) {
    if (!IsDecimalNumber(sid)) {
        return std::nullopt;
    }
    return BoundStatement{QString::fromLatin1(LockSelectText) + QString::fromLatin1(WaiterConditionText) +
                              QString::fromLatin1(LockOrderText),
                          {sid}};
}

std::optional<BoundStatement> Waiters(const QString& id1, const QString& id2) {
    return BoundToNumbers(WaiterListText, {id1, id2});
}

QString LockedObjects() {
    return QString::fromLatin1(LockedObjectsText);
}

std::optional<BoundStatement> ObjectData(const QString& objectId) {
    return BoundToNumbers(ObjectText, {objectId});
}

} // namespace OracleSessionStatements
