#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// A small registry of keys and typed values, kept per user in one file that only the user can
// read ($XDG_CONFIG_HOME/korvane/registry.ini, mode 0600). It offers the handful of key and value
// operations the program's registry helpers are built on. Key and value names keep their case
// and are compared without it. Thread-safe; every change is written to the file at once.

struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = std::uint32_t;

// The predefined root keys. All of them live in the user's file.
extern const HKEY HKEY_CLASSES_ROOT;
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_USERS;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
// What deleting a key tree needs on each key of the tree.
inline constexpr REGSAM KEY_DELETE_TREE = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_LINK = 6;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;

namespace Registry {

// The file the registry lives in.
QString storePath();

// Opens an existing key below the parent; null when it is missing. The handle is the caller's
// to close.
HKEY openKey(HKEY parent, const QString& subKey, REGSAM access);
// Opens the key, creating it and the missing keys on its path first.
HKEY createKey(HKEY parent, const QString& subKey, REGSAM access);
// Closes a handle; null and the predefined keys are ignored.
void closeKey(HKEY key);

// The stored bytes of a value: strings as UTF-8 with their terminating zero, numbers as four
// little-endian bytes. False when the key or the value is missing or the key was not opened for
// reading.
bool queryValue(HKEY key, const QString& valueName, std::uint32_t& type, QByteArray& data);
// False when the key was not opened for setting values.
bool setValue(HKEY key, const QString& valueName, std::uint32_t type, const QByteArray& data);
bool deleteValue(HKEY key, const QString& valueName);
// Deletes a key that has no subkeys of its own.
bool deleteKey(HKEY parent, const QString& subKey);

// Names in the order they were first stored. Empty when the key cannot be enumerated.
QStringList subKeyNames(HKEY key);
QStringList valueNames(HKEY key);

} // namespace Registry
