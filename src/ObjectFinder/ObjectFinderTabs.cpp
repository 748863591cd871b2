#include "ObjectFinder/ObjectFinderTabs.h"

#include "Kernel/ConnectionIds.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr std::array<ObjectFinderTab, 22> OracleTabs{{
    {4472, 128, 153}, {4474, 107, 155},
    {4476, 135, 157}, {4473, 130, 154},
    {4477, 123, 158}, {4479, 118, 142},
    {4480, 105, 141}, {4475, 100, 156},
    {4478, 126, 159}, {4481, 114, 143},
    {4482, 115, 144}, {4483, 132, 188},
    {4484, 166, 189}, {4485, 137, 190},
    {4486, 169, 328}, {4487, 177, 192},
    {4488, 178, 192}, {4489, 179, 192},
    {4490, 125, 160}, {4491, 176, 281},
    {4492, 138, 168}, {ObjectFinderTabs::OracleAllObjects, 0, 738},
}};

constexpr std::array<ObjectFinderTab, 8> InterbaseTabs{{
    {4468, 502, 153},
    {4466, 504, 155},
    {4470, 509, 157},
    {4469, 513, 154},
    {4465, 515, 158},
    {4467, 511, 142},
    {4464, 507, 360},
    {ObjectFinderTabs::InterbaseAllObjects, 0, 738},
}};

constexpr std::array<ObjectFinderTab, 4> MySqlTabs{{
    {4493, 303, 153},
    {4494, 307, 155},
    {4495, 304, 162},
    {ObjectFinderTabs::MySqlAllObjects, 0, 738},
}};

// Velocis has no catalog search; its two tabs only show the page.
constexpr std::array<ObjectFinderTab, 2> VelocisTabs{{
    {513, 402, 153},
    {ObjectFinderTabs::MySqlAllObjects, 0, 738},
}};

// Object types, collection types and object tables are listed in ALL_OBJECTS as TYPE and TABLE:
// the condition tells them from the other types and tables.
constexpr const char* ObjectTypeOnly = "AND EXISTS (SELECT 1 FROM ALL_TYPES T WHERE T.OWNER = A.OWNER AND "
                                       "T.TYPE_NAME = A.OBJECT_NAME AND T.TYPECODE = 'OBJECT')";
constexpr const char* CollectionTypeOnly =
    "AND EXISTS (SELECT 1 FROM ALL_TYPES T WHERE T.OWNER = A.OWNER AND "
    "T.TYPE_NAME = A.OBJECT_NAME AND T.TYPECODE = 'COLLECTION')";
constexpr const char* ObjectTableOnly =
    "AND EXISTS (SELECT 1 FROM ALL_OBJECT_TABLES T WHERE T.OWNER = A.OWNER "
    "AND T.TABLE_NAME = A.OBJECT_NAME)";

constexpr std::array<OracleFinderKind, 22> OracleKinds{{
    {4472, "TABLE", nullptr},
    {4474, "INDEX", nullptr},
    {4476, "VIEW", nullptr},
    {4473, "TRIGGER", nullptr},
    {4477, "SEQUENCE", nullptr},
    {4479, "PROCEDURE", nullptr},
    {4480, "FUNCTION", nullptr},
    {4475, "CLUSTER", nullptr},
    {4478, "SYNONYM", nullptr},
    {4481, "PACKAGE", nullptr},
    {4482, "PACKAGE BODY", nullptr},
    {4483, "TYPE", ObjectTypeOnly},
    {4484, "TYPE BODY", nullptr},
    {4485, "TABLE", ObjectTableOnly},
    {4486, "TYPE", CollectionTypeOnly},
    {4487, "JAVA CLASS", nullptr},
    {4488, "JAVA RESOURCE", nullptr},
    {4489, "JAVA SOURCE", nullptr},
    {4490, "MATERIALIZED VIEW", nullptr},
    {4491, "DATABASE LINK", nullptr},
    {4492, "LIBRARY", nullptr},
    {ObjectFinderTabs::OracleAllObjects, nullptr, nullptr},
}};

} // namespace

namespace ObjectFinderTabs {

std::span<const ObjectFinderTab> Of(int dbType) {
    switch (dbType) {
    case DbType::Oracle:
        return OracleTabs;
    case DbType::Interbase:
        return InterbaseTabs;
    case DbType::MySql:
        return MySqlTabs;
    case DbType::Velocis:
        return VelocisTabs;
    default:
        return {};
    }
}

const OracleFinderKind* OracleKind(int title) {
    const auto* kind = std::find_if(std::begin(OracleKinds), std::end(OracleKinds),
                                    [title](const OracleFinderKind& row) { return row.title == title; });
    return kind == std::end(OracleKinds) ? nullptr : kind;
}

} // namespace ObjectFinderTabs
