#pragma once

#include <span>

// The six database systems whose logins the store keeps, in the order of the profile lists
// (and of the connection folder's pages).
enum class ProfileKind : int { Oracle, MySql, Interbase, Velocis, PostgreSQL, MSSQL };
inline constexpr int ProfileKindCount = 6;

// How a full profile list is reported.
enum class LimitBox { Information, Error };

// Everything that tells one system's profiles from another's: where they stand in the preference
// file, their fields, and which fields make two profiles the same.
struct ProfileSystem {
    ProfileKind kind;
    int dbType;                              // the program's DB type code
    const char16_t* container;               // holds the profile elements
    const char16_t* profile;                 // one stored login
    std::span<const char16_t* const> fields; // child elements of a profile, in file order
    std::span<const int> addKey;             // fields that make a new login a known one
    std::span<const int> removeKey;          // fields a removal matches, in argument order
    int defaultNameField;                    // removal field shown as "(default)" when empty, or -1
    LimitBox limitBox;

    // The field's position in fields, or -1.
    int fieldIndex(const char16_t* name) const;
};

const ProfileSystem& profileSystem(ProfileKind kind);
// The system with that DB type code, or null.
const ProfileSystem* profileSystemForDbType(int dbType);
