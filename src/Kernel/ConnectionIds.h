#pragma once

// The fixed values that tell the database systems apart: the DB type code every caller switches
// on, and what each system's connection constructor puts into the base fields.
namespace DbType {
inline constexpr int Oracle = 1;
inline constexpr int MySql = 2;
inline constexpr int Velocis = 3;
inline constexpr int Interbase = 4;
inline constexpr int PostgreSQL = 5;
inline constexpr int MSSQL = 6;
} // namespace DbType

// One row of the systems table: the values a connection of that system starts with.
struct ConnectionKind {
    int dbType;
    const char* shortDescription;
    int rootElement; // element type code of the system's connection node
    int editType;    // highlighting file type of an editor on the connection
    int browserIcon; // icon resource of the system
};

namespace ConnectionKinds {
inline constexpr ConnectionKind Oracle{DbType::Oracle, "Oracle", 120, 2, 872};
inline constexpr ConnectionKind MySql{DbType::MySql, "MySQL", 300, 4, 873};
inline constexpr ConnectionKind Velocis{DbType::Velocis, "Birdstep RDM", 400, 6, 875};
inline constexpr ConnectionKind Interbase{DbType::Interbase, "Interbase", 500, 5, 874};
inline constexpr ConnectionKind PostgreSQL{DbType::PostgreSQL, "PostgreSQL", 600, 7, 954};
inline constexpr ConnectionKind MSSQL{DbType::MSSQL, "MSSQL Server", 700, 8, 981};
} // namespace ConnectionKinds
