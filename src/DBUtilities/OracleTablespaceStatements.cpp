#include "DBUtilities/OracleTablespaceStatements.h"

namespace OracleTablespaceStatements {

namespace {

// The texts keep the blank runs and tabs the program has always sent.
constexpr char SizeChartText[] =
    "SELECT a.tablespace_name,        dt.status,        ROUND(SUM(used), 3),        ROUND(SUM(mb), 0) FROM ( "
    "SELECT tablespace_name,        0 as used,        ROUND(SUM(bytes)/1048576, 3) AS MB FROM   "
    "SYS.DBA_FREE_SPACE GROUP BY tablespace_name   union all SELECT tablespace_name,        "
    "SUM(bytes)/1048576 AS used,        SUM(bytes)/1048576 AS MB FROM   sys.dba_segments GROUP BY "
    "tablespace_name ) a, sys.dba_tablespaces dt WHERE a.tablespace_name = dt.tablespace_name GROUP BY "
    "a.tablespace_name, status";
constexpr char DataFilesText[] = "SELECT file_name FROM   sys.dba_data_files WHERE  tablespace_name = :1";
constexpr char StatusText[] = "SELECT status FROM   dba_tablespaces WHERE  tablespace_name = :1";
constexpr char BlockCountText[] = "SELECT blocks FROM   sys.dba_data_files WHERE file_name = :1";
constexpr char FileNumberText[] = "SELECT file_id FROM   sys.dba_data_files WHERE file_name = :1";
constexpr char ExtentCountText[] =
    "SELECT COUNT(1) FROM ( SELECT owner,        segment_name, \t\tsegment_type,        block_id, \t\tblocks "
    "FROM dba_extents WHERE file_id = :1 UNION SELECT NULL owner, \t\tNULL segment_name,        'FREE' "
    "segment_type, \t\tblock_id, \t\tblocks FROM dba_free_space WHERE file_id = :2 )";
constexpr char ExtentsText[] =
    "SELECT owner , segment_name , segment_type , block_id , blocks FROM dba_extents WHERE file_id = :1 "
    "UNION "
    "SELECT NULL owner , NULL      segment_name , 'FREE'    segment_type , block_id , blocks FROM "
    "dba_free_space WHERE file_id = :2 ORDER BY 4";

std::optional<Bound> ByFileNumber(const char* text, const QString& fileNumber) {
    if (!IsDecimalNumber(fileNumber)) {
        return std::nullopt;
    }
    return Bound{QString::fromLatin1(text), {fileNumber, fileNumber}};
}

} // namespace

QString SizeChart() {
    return QString::fromLatin1(SizeChartText);
}

Bound DataFiles(const QString& tablespace) {
    return {QString::fromLatin1(DataFilesText), {tablespace}};
}

Bound Status(const QString& tablespace) {
    return {QString::fromLatin1(StatusText), {tablespace}};
}

Bound BlockCount(const QString& fileName) {
    return {QString::fromLatin1(BlockCountText), {fileName}};
}

Bound FileNumber(const QString& fileName) {
    return {QString::fromLatin1(FileNumberText), {fileName}};
}

std::optional<Bound> ExtentCount(const QString& fileNumber) {
    return ByFileNumber(ExtentCountText, fileNumber);
}

std::optional<Bound> Extents(const QString& fileNumber) {
    return ByFileNumber(ExtentsText, fileNumber);
}

} // namespace OracleTablespaceStatements
