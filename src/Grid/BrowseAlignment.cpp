#include "Grid/BrowseAlignment.h"

#include "Kernel/ConnectionIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct SystemTypes {
    int dbType;
    std::initializer_list<int> left;
    std::initializer_list<int> right;
    std::initializer_list<int> date;
};

// The column types of each system by alignment. Velocis describes no types the grid tells apart.
const SystemTypes systems[] = {
    // Oracle internal types: character, national character; number; date.
    {DbType::Oracle, {1, 96, 109}, {2}, {12}},
    // MySQL field types: the string types; the integer, decimal and floating types; dates and times.
    {DbType::MySql, {15, 252, 253, 254}, {0, 1, 2, 3, 4, 5, 8, 9, 246}, {7, 10, 11, 12, 13, 14}},
    // InterBase SQL types with the nullable bit removed.
    {DbType::Interbase, {448, 452, 520}, {480, 482, 496, 500, 530, 540, 550, 580}, {510, 560, 570}},
    // PostgreSQL type oids: name, char, text, bpchar, varchar; the integers, oid, float and
    // numeric; date, time, timestamp, timestamptz, timetz.
    {DbType::PostgreSQL,
     {18, 19, 25, 1042, 1043},
     {20, 21, 23, 26, 700, 701, 1700},
     {1082, 1083, 1114, 1184, 1266}},
    // DB-Library types: char, varchar, text; the integers, bit, floats, money and decimals;
    // datetime and smalldatetime.
    {DbType::MSSQL, {35, 39, 47}, {48, 50, 52, 56, 59, 60, 62, 106, 108, 122, 127}, {58, 61}},
};

bool contains(std::initializer_list<int> types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

namespace BrowseAlignment {

int ForType(int dbType, int columnType) {
    for (const SystemTypes& system : systems) {
        if (system.dbType != dbType)
            continue;
        if (contains(system.left, columnType))
            return Left;
        if (contains(system.right, columnType))
            return Right;
        if (contains(system.date, columnType))
            return Date;
    }
    return Other;
}

} // namespace BrowseAlignment
