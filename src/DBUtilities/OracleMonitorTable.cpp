#include "DBUtilities/OracleMonitorTable.h"

namespace OracleMonitor {

namespace {

namespace P = PageIndex;

// The texts as the monitor sends them, blank runs and the tab included.
constexpr std::array<Statement, StatementCount> kStatements = {{
    // 0: Block changes
    {"SELECT value FROM v$sysstat WHERE name = 'db block changes'",
     true,
     NoPartner,
     P::LogicalIo,
     5117,
     {0, 127, 255}},
    // 1: Current reads
    {"SELECT value FROM v$sysstat WHERE name = 'db block gets'",
     true,
     NoPartner,
     P::LogicalIo,
     5118,
     {255, 127, 0}},
    // 2: Consistent reads
    {"SELECT value FROM v$sysstat WHERE name = 'consistent gets'",
     true,
     NoPartner,
     P::LogicalIo,
     5119,
     {0, 0, 159}},
    // 3: Idle
    {"SELECT SUM(DECODE(TYPE,'BACKGROUND',0,DECODE(STATUS,'ACTIVE',0,1))) + "
     "SUM(DECODE(TYPE,'BACKGROUND',0,DECODE(STATUS,'ACTIVE',1,0)))+SUM(DECODE(TYPE,'BACKGROUND',1,0)) "
     "INACTIVE_USERS FROM v$session",
     false,
     NoPartner,
     P::Sessions,
     5122,
     {0, 127, 255}},
    // 4: Active
    {"SELECT SUM(DECODE(TYPE,'BACKGROUND',0,DECODE(STATUS,'ACTIVE',1,0)))+SUM(DECODE(TYPE,'BACKGROUND',1,0)) "
     "ACTIVE_USERS FROM v$session",
     false,
     NoPartner,
     P::Sessions,
     5123,
     {255, 127, 0}},
    // 5: System
    {"SELECT SUM(DECODE(TYPE,'BACKGROUND',1,0)) SYSTEM_SESSIONS FROM v$session",
     false,
     NoPartner,
     P::Sessions,
     5124,
     {0, 0, 159}},
    // 6: Java Pool
    {"select ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat  WHERE (v$sgastat.pool = 'java pool')",
     false,
     7,
     P::SgaMemory,
     5132,
     {255, 0, 0}},
    // 7: Large Pool
    {"select ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat  WHERE (v$sgastat.pool = 'large pool')",
     false,
     8,
     P::SgaMemory,
     5131,
     {63, 127, 127}},
    // 8: Shared Pool
    {"select ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat  WHERE (v$sgastat.pool = 'shared pool')",
     false,
     9,
     P::SgaMemory,
     5130,
     {255, 255, 0}},
    // 9: Buffer Cache: 'buffer_cache' from release 9 on, 'db_block_buffers' before.
    {"SELECT ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat WHERE v$sgastat.name IN ('buffer_cache', "
     "'db_block_buffers')",
     false,
     10,
     P::SgaMemory,
     5129,
     {0, 0, 159}},
    // 10: Log Buffer
    {"SELECT ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat WHERE v$sgastat.name = 'log_buffer'",
     false,
     11,
     P::SgaMemory,
     5128,
     {255, 127, 0}},
    // 11: Fixed SGA
    {"SELECT ROUND(SUM(bytes)/(1024*1024), 2) from v$sgastat WHERE v$sgastat.name = 'fixed_sga'",
     false,
     NoPartner,
     P::SgaMemory,
     5127,
     {0, 127, 255}},
    // 12: Indexed
    {"select 100-(SUM(DECODE(NAME,'table scans (long tables)',VALUE,0)) / (SUM(DECODE(NAME,'table scans "
     "(long tables)',VALUE,0)) + SUM(DECODE(NAME,'table scans (short tables)',VALUE,0)))* 100)from V$SYSSTAT "
     "WHERE NAME IN ('table scans (long tables)','table scans (short tables)')",
     false,
     13,
     P::IndexedQueries,
     5135,
     {0, 127, 255}},
    // 13: Non-indexed
    {"select SUM(DECODE(NAME,'table scans (long tables)',VALUE,0)) / (SUM(DECODE(NAME,'table scans (long "
     "tables)',VALUE,0)) + SUM(DECODE(NAME,'table scans (short tables)',VALUE,0)))* 100 from V$SYSSTAT WHERE "
     "NAME IN ('table scans (long tables)','table scans (short tables)')",
     false,
     NoPartner,
     P::IndexedQueries,
     5134,
     {255, 127, 0}},
    // 14: SQL Area
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'sql area' )",
     false,
     15,
     P::SharedPool,
     5138,
     {63, 127, 127}},
    // 15: Sessions
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'sessions' )",
     false,
     16,
     P::SharedPool,
     5145,
     {255, 0, 0}},
    // 16: Free Mem
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'free memory' )",
     false,
     17,
     P::SharedPool,
     5139,
     {255, 255, 0}},
    // 17: Library Cache
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'library cache' )",
     false,
     18,
     P::SharedPool,
     5140,
     {0, 0, 159}},
    // 18: Dict Cache
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME = 'dictionary cache' )",
     false,
     19,
     P::SharedPool,
     5141,
     {255, 127, 0}},
    // 19: Others
    {"SELECT ROUND(SUM(BYTES) / (1024 * 1024 ) , 2) FROM V$SGASTAT WHERE (V$SGASTAT.POOL = 'shared pool' ) "
     "AND (V$SGASTAT.NAME NOT IN ('sql area', 'free memory', 'library cache', 'dictionary cache', "
     "'sessions'))",
     false,
     NoPartner,
     P::SharedPool,
     5142,
     {0, 127, 255}},
    // 20: Datafile reads
    {"SELECT SUM(v$filestat.phyrds) FROM v$filestat, v$datafile WHERE v$filestat.file# = v$datafile.file#",
     true,
     NoPartner,
     P::PhysicalIo,
     5146,
     {63, 127, 127}},
    // 21: Datafile writes
    {"SELECT SUM(v$filestat.phywrts) FROM v$filestat,v$datafile WHERE v$filestat.file# = v$datafile.file#",
     true,
     NoPartner,
     P::PhysicalIo,
     5147,
     {255, 0, 0}},
    // 22: Redo writes
    {"SELECT value FROM sys.v_$sysstat WHERE name = 'redo writes'",
     true,
     NoPartner,
     P::PhysicalIo,
     5148,
     {255, 255, 0}},
    // 23: Control File I/O
    {"SELECT SUM(TOTAL_WAITS) FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('control file sequential read','control "
     "file single write','control file parallel write'))",
     true,
     24,
     P::EventWaits,
     5150,
     {0, 127, 255}},
    // 24: Other
    {"SELECT SUM(TOTAL_WAITS) FROM V$SYSTEM_EVENT WHERE (EVENT NOT IN ('control file sequential read',       "
     "       'control file single write',              'control file parallel write',              'db file "
     "sequential read',              'db file scattered read',              'direct path read',              "
     "'SQL*Net message to client',              'SQL*Net message to dblink',              'SQL*Net more data "
     "to client',              'SQL*Net more data to dblink',              'SQL*Net break/reset to client',  "
     "            'SQL*Net break/reset to dblink',              'file identify',              'file open',   "
     "           'log file single write',              'log file parallel write',              'SQL*Net "
     "message from client',              'SQL*Net more data from client'              ))",
     true,
     25,
     P::EventWaits,
     5151,
     {255, 127, 0}},
    // 25: Single block read
    {"SELECT SUM(TIME_WAITED)*10   FROM V$SYSTEM_EVENT  WHERE (EVENT = 'db file sequential read')",
     true,
     26,
     P::EventWaits,
     5152,
     {0, 0, 159}},
    // 26: Multi block read
    {"SELECT SUM(TIME_WAITED)*10   FROM V$SYSTEM_EVENT  WHERE (EVENT = 'db file scattered read')",
     true,
     27,
     P::EventWaits,
     5153,
     {255, 255, 0}},
    // 27: Direct path read
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT = 'direct path read')",
     true,
     28,
     P::EventWaits,
     5154,
     {63, 127, 127}},
    // 28: SQL*NET
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('SQL*Net message to client','SQL*Net "
     "message to dblink','SQL*Net more data to client','SQL*Net more data to dblink','SQL*Net break/reset to "
     "client','SQL*Net break/reset to dblink', 'SQL*Net message from client', 'SQL*Net more data from "
     "client'))",
     true,
     29,
     P::EventWaits,
     5155,
     {255, 0, 0}},
    // 29: File I/O
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('file identify','file open'))",
     true,
     30,
     P::EventWaits,
     5156,
     {255, 127, 255}},
    // 30: Log write
    {"SELECT SUM(TIME_WAITED)*10 FROM V$SYSTEM_EVENT  WHERE (EVENT IN ('log file single write','log file "
     "parallel write'))",
     true,
     NoPartner,
     P::EventWaits,
     5157,
     {127, 127, 191}},
    // 31: DB Block Buffer
    {"SELECT ROUND((SUM(DECODE(name, 'consistent gets', value, 0)) +        SUM(DECODE(name, 'db block "
     "gets', value, 0)) -        SUM(DECODE(name, 'physical reads', value, 0))) /       (SUM(DECODE(name, "
     "'consistent gets',value, 0)) +        SUM(DECODE(name, 'db block gets',value, 0))) * 100,2) FROM   "
     "v$sysstat",
     false,
     NoPartner,
     P::HitRatio,
     5162,
     {63, 127, 127}},
    // 32: Library pins
    {"SELECT ((SUM(pinhits) / SUM(pins)) * 100) FROM   v$librarycache",
     false,
     NoPartner,
     P::HitRatio,
     5163,
     {255, 0, 0}},
    // 33: Library execution
    {"select ((SUM(pins) / (SUM(pins) + SUM(reloads))) * 100) FROM\tv$librarycache",
     false,
     NoPartner,
     P::HitRatio,
     5164,
     {255, 255, 0}},
    // 34: Parse
    {"SELECT SUM(parse_calls) FROM v$sqlarea", true, NoPartner, P::CallRates, 5165, {0, 127, 255}},
    // 35: Execute
    {"SELECT SUM(executions) FROM v$sqlarea", true, NoPartner, P::CallRates, 5166, {255, 127, 0}},
    // 36: Commit
    {"SELECT value FROM sys.v_$sysstat where name like 'user commits'",
     true,
     NoPartner,
     P::CallRates,
     5167,
     {63, 127, 127}},
    // 37: Rollback
    {"SELECT value FROM sys.v_$sysstat where name like 'user rollbacks'",
     true,
     NoPartner,
     P::CallRates,
     5168,
     {255, 0, 0}},
    // 38: Buffer cache
    {"SELECT ROUND(100 * misses / (logical - physical + misses), 2) FROM (SELECT total_waits misses FROM "
     "sys.v_$system_event WHERE event = 'db file sequential read'), (SELECT value physical FROM "
     "sys.v_$sysstat WHERE name = 'physical reads'), (SELECT SUM(value) logical FROM sys.v_$sysstat WHERE "
     "name LIKE '%consistent read gets' OR name = 'db block gets')",
     false,
     NoPartner,
     P::MissRates,
     5171,
     {0, 127, 255}},
    // 39: Dictionary cache (the row cache)
    {"SELECT SUM(getmisses)*100/SUM(gets) FROM v$rowcache where gets > 0",
     false,
     NoPartner,
     P::MissRates,
     5172,
     {255, 127, 0}},
    // 40: Latch
    {"SELECT ROUND((SUM(misses)*100/SUM(gets)), 2) FROM v$latch WHERE gets != 0",
     false,
     NoPartner,
     P::MissRates,
     5173,
     {255, 255, 0}},
    // 41: Library Cache: the percentage of pins that had to reload, as the page's other misses.
    {"SELECT ROUND(SUM(RELOADS) * 100 / SUM(PINS), 2) FROM V$LIBRARYCACHE WHERE PINS > 0",
     false,
     NoPartner,
     P::MissRates,
     5177,
     {255, 0, 0}},
}};

// Header, Y label, fill, line size on the page of its own, first statement and curve count.
constexpr std::array<Page, PageCount> kPages = {{
    {5115, 5120, Fill::Unset, 0, 0, 3},
    {5126, 5125, Fill::Beneath, 0, 3, 3},
    {5133, 5179, Fill::Beneath, 0, 6, 6},
    {5137, 5136, Fill::Beneath, 0, 12, 2},
    {5143, 0, Fill::Beneath, 0, 14, 6},
    {5149, MonitorStringId::IoPerSecond, Fill::None, 2, 20, 3},
    {5159, 5158, Fill::Beneath, 0, 23, 8},
    {5160, 5161, Fill::None, 0, 31, 3},
    {5170, 5169, Fill::None, 0, 34, 4},
    {5175, 5174, Fill::None, 0, 38, 4},
}};

} // namespace

const std::array<Statement, StatementCount>& statements() {
    return kStatements;
}

const std::array<Page, PageCount>& pages() {
    return kPages;
}

} // namespace OracleMonitor
