#pragma once

#include "Settings/ARegValue.h"
#include "platform/Registry.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Typed reads and writes of registry values. With a non-empty subkey path a function opens that
// subkey below the key for its one operation (reads with KEY_READ; writes create it with
// KEY_WRITE) and closes it again; with an empty path it works on the key itself. Every function
// answers true or false; a value of another type than the function accepts gives false and
// leaves the output unchanged.
bool RegReadValue(HKEY key, const QString& subKey, const QString& valueName, ARegValue& value);
bool RegReadNumber(HKEY key, const QString& subKey, const QString& valueName, std::uint32_t& number);
bool RegReadBinary(HKEY key, const QString& subKey, const QString& valueName, QByteArray& bytes);
bool RegReadString(HKEY key, const QString& subKey, const QString& valueName, QString& text);
bool RegReadMultiString(HKEY key, const QString& subKey, const QString& valueName, QStringList& strings);

bool RegWriteValue(HKEY key, const QString& subKey, const QString& valueName, const ARegValue& value);
bool RegWriteNumber(HKEY key, const QString& subKey, const QString& valueName, std::uint32_t number);
bool RegWriteBinary(HKEY key, const QString& subKey, const QString& valueName, const QByteArray& bytes);
bool RegWriteString(HKEY key, const QString& subKey, const QString& valueName, const QString& text);
bool RegWriteMultiString(HKEY key, const QString& subKey, const QString& valueName,
                         const QStringList& strings);

// With a value name, deletes that value of the (sub)key. Without one, deletes every subkey of the
// subkey, deepest first, and then the subkey itself.
bool RegDelete(HKEY key, const QString& subKey, const QString* valueName);
// Deletes every subkey of the key, deepest first; a subkey that cannot be opened stops it.
bool RegDeleteAllSubKeys(HKEY key);
// The numbers of subkeys and values; both 0 on failure.
bool RegCount(HKEY key, const QString& subKey, std::uint32_t& subKeys, std::uint32_t& values);

// Holds at most one open key and closes it when destroyed.
class ARegKey {
public:
    ARegKey() = default;
    ~ARegKey() { Close(); }
    ARegKey(const ARegKey&) = delete;
    ARegKey& operator=(const ARegKey&) = delete;

    // Opens an existing subkey and holds it; null (holding none) when that fails. Like Create,
    // it replaces the held handle: close first when one is held.
    HKEY Open(HKEY parent, const QString& subKey, REGSAM access);
    // Opens the subkey, creating it and the keys on its path when missing.
    HKEY Create(HKEY parent, const QString& subKey, REGSAM access);
    void Close();
    HKEY Handle() const { return m_key; }

    // Connects to a predefined key of a machine; only this machine (an empty name) is reachable.
    HKEY ConnectRegistry(const QString& machineName, HKEY predefinedKey);

    bool GetString(const QString& valueName, QString& text) const { return ReadString(valueName, text); }
    bool SetString(const QString& valueName, const QString& text) { return WriteString(valueName, text); }
    bool SetString(const QString& subKey, const QString& valueName, const QString& text);

    bool ReadValue(const QString& valueName, ARegValue& value, const QString& subKey = {}) const;
    bool ReadNumber(const QString& valueName, std::uint32_t& number, const QString& subKey = {}) const;
    bool ReadBinary(const QString& valueName, QByteArray& bytes, const QString& subKey = {}) const;
    bool ReadString(const QString& valueName, QString& text, const QString& subKey = {}) const;
    bool ReadMultiString(const QString& valueName, QStringList& strings, const QString& subKey = {}) const;
    bool WriteValue(const QString& valueName, const ARegValue& value, const QString& subKey = {});
    bool WriteNumber(const QString& valueName, std::uint32_t number, const QString& subKey = {});
    bool WriteBinary(const QString& valueName, const QByteArray& bytes, const QString& subKey = {});
    bool WriteString(const QString& valueName, const QString& text, const QString& subKey = {});
    bool WriteMultiString(const QString& valueName, const QStringList& strings, const QString& subKey = {});
    bool Delete(const QString* valueName, const QString& subKey = {});
    bool DeleteAllSubKeys();
    bool Count(std::uint32_t& subKeys, std::uint32_t& values, const QString& subKey = {}) const;

    // Value enumeration of the held key: FirstValue starts it, NextValue moves on, EndValues
    // forgets it. False when no value is left.
    bool FirstValue(QString& valueName, ARegValue& value);
    bool NextValue(QString& valueName, ARegValue& value);
    void EndValues();

private:
    bool ValueAt(int index, QString& valueName, ARegValue& value);

    HKEY m_key = nullptr;
    QStringList m_enumeratedNames;
    int m_nextValue = 0;
};
