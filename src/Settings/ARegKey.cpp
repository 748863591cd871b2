#include "Settings/ARegKey.h"

#include "platform/RegistryText.h"

namespace {

// Runs an operation on the key or on its subkey, opened for that operation alone.
template <typename Operation>
bool onKey(HKEY key, const QString& subKey, bool forWriting, Operation operation) {
    if (!key)
        return false;
    if (subKey.isEmpty())
        return operation(key);
    HKEY sub =
        forWriting ? Registry::createKey(key, subKey, KEY_WRITE) : Registry::openKey(key, subKey, KEY_READ);
    if (!sub)
        return false;
    const bool result = operation(sub);
    Registry::closeKey(sub);
    return result;
}

template <typename Getter>
bool readTyped(HKEY key, const QString& subKey, const QString& valueName, Getter getter) {
    ARegValue value;
    return RegReadValue(key, subKey, valueName, value) && getter(value);
}

} // namespace

bool RegReadValue(HKEY key, const QString& subKey, const QString& valueName, ARegValue& value) {
    return onKey(key, subKey, false, [&](HKEY k) {
        std::uint32_t type = REG_NONE;
        QByteArray data;
        if (!Registry::queryValue(k, valueName, type, data))
            return false;
        value.MakeEmpty();
        return value.SetRaw(type, data);
    });
}

bool RegReadNumber(HKEY key, const QString& subKey, const QString& valueName, std::uint32_t& number) {
    return readTyped(key, subKey, valueName, [&](const ARegValue& v) { return v.GetNumber(number); });
}

bool RegReadBinary(HKEY key, const QString& subKey, const QString& valueName, QByteArray& bytes) {
    return readTyped(key, subKey, valueName, [&](const ARegValue& v) { return v.GetBinary(bytes); });
}

bool RegReadString(HKEY key, const QString& subKey, const QString& valueName, QString& text) {
    return RegistryText::read(key, subKey, valueName, text);
}

bool RegReadMultiString(HKEY key, const QString& subKey, const QString& valueName, QStringList& strings) {
    return readTyped(key, subKey, valueName, [&](const ARegValue& v) { return v.GetMultiString(strings); });
}

bool RegWriteValue(HKEY key, const QString& subKey, const QString& valueName, const ARegValue& value) {
    if (value.isEmpty())
        return false;
    return onKey(key, subKey, true,
                 [&](HKEY k) { return Registry::setValue(k, valueName, value.type(), value.data()); });
}

bool RegWriteNumber(HKEY key, const QString& subKey, const QString& valueName, std::uint32_t number) {
    ARegValue value;
    value.SetNumber(number);
    return RegWriteValue(key, subKey, valueName, value);
}

bool RegWriteBinary(HKEY key, const QString& subKey, const QString& valueName, const QByteArray& bytes) {
    ARegValue value;
    value.SetBinary(bytes);
    return RegWriteValue(key, subKey, valueName, value);
}

bool RegWriteString(HKEY key, const QString& subKey, const QString& valueName, const QString& text) {
    ARegValue value;
    value.SetString(text);
    return RegWriteValue(key, subKey, valueName, value);
}

bool RegWriteMultiString(HKEY key, const QString& subKey, const QString& valueName,
                         const QStringList& strings) {
    ARegValue value;
    value.SetMultiString(strings);
    return RegWriteValue(key, subKey, valueName, value);
}

bool RegDeleteAllSubKeys(HKEY key) {
    if (!key)
        return false;
    const QStringList names = Registry::subKeyNames(key);
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        HKEY sub = Registry::openKey(key, *it, KEY_DELETE_TREE);
        if (!sub)
            return false;
        const bool emptied = RegDeleteAllSubKeys(sub);
        Registry::closeKey(sub);
        if (!emptied || !Registry::deleteKey(key, *it))
            return false;
    }
    return true;
}

bool RegDelete(HKEY key, const QString& subKey, const QString* valueName) {
    if (!key)
        return false;
    if (valueName) {
        if (subKey.isEmpty())
            return Registry::deleteValue(key, *valueName);
        HKEY sub = Registry::openKey(key, subKey, KEY_DELETE_TREE);
        if (!sub)
            return false;
        const bool deleted = Registry::deleteValue(sub, *valueName);
        Registry::closeKey(sub);
        return deleted;
    }
    HKEY sub = Registry::openKey(key, subKey, KEY_DELETE_TREE);
    if (!sub)
        return false;
    const bool emptied = RegDeleteAllSubKeys(sub);
    Registry::closeKey(sub);
    return emptied && Registry::deleteKey(key, subKey);
}

bool RegCount(HKEY key, const QString& subKey, std::uint32_t& subKeys, std::uint32_t& values) {
    subKeys = 0;
    values = 0;
    return onKey(key, subKey, false, [&](HKEY k) {
        subKeys = std::uint32_t(Registry::subKeyNames(k).size());
        values = std::uint32_t(Registry::valueNames(k).size());
        return true;
    });
}

HKEY ARegKey::Open(HKEY parent, const QString& subKey, REGSAM access) {
    m_key = Registry::openKey(parent, subKey, access);
    return m_key;
}

HKEY ARegKey::Create(HKEY parent, const QString& subKey, REGSAM access) {
    m_key = Registry::createKey(parent, subKey, access);
    return m_key;
}

void ARegKey::Close() {
    EndValues();
    Registry::closeKey(m_key);
    m_key = nullptr;
}

HKEY ARegKey::ConnectRegistry(const QString& machineName, HKEY predefinedKey) {
    m_key = machineName.isEmpty() ? predefinedKey : nullptr;
    return m_key;
}

bool ARegKey::SetString(const QString& subKey, const QString& valueName, const QString& text) {
    // An empty subkey path reopens the held key itself for writing.
    HKEY target = Registry::createKey(m_key, subKey, KEY_WRITE);
    if (!target)
        return false;
    const bool written = RegWriteString(target, {}, valueName, text);
    Registry::closeKey(target);
    return written;
}

bool ARegKey::ReadValue(const QString& valueName, ARegValue& value, const QString& subKey) const {
    return RegReadValue(m_key, subKey, valueName, value);
}
bool ARegKey::ReadNumber(const QString& valueName, std::uint32_t& number, const QString& subKey) const {
    return RegReadNumber(m_key, subKey, valueName, number);
}
bool ARegKey::ReadBinary(const QString& valueName, QByteArray& bytes, const QString& subKey) const {
    return RegReadBinary(m_key, subKey, valueName, bytes);
}
bool ARegKey::ReadString(const QString& valueName, QString& text, const QString& subKey) const {
    return RegReadString(m_key, subKey, valueName, text);
}
bool ARegKey::ReadMultiString(const QString& valueName, QStringList& strings, const QString& subKey) const {
    return RegReadMultiString(m_key, subKey, valueName, strings);
}
bool ARegKey::WriteValue(const QString& valueName, const ARegValue& value, const QString& subKey) {
    return RegWriteValue(m_key, subKey, valueName, value);
}
bool ARegKey::WriteNumber(const QString& valueName, std::uint32_t number, const QString& subKey) {
    return RegWriteNumber(m_key, subKey, valueName, number);
}
bool ARegKey::WriteBinary(const QString& valueName, const QByteArray& bytes, const QString& subKey) {
    return RegWriteBinary(m_key, subKey, valueName, bytes);
}
bool ARegKey::WriteString(const QString& valueName, const QString& text, const QString& subKey) {
    return RegWriteString(m_key, subKey, valueName, text);
}
bool ARegKey::WriteMultiString(const QString& valueName, const QStringList& strings, const QString& subKey) {
    return RegWriteMultiString(m_key, subKey, valueName, strings);
}
bool ARegKey::Delete(const QString* valueName, const QString& subKey) {
    return RegDelete(m_key, subKey, valueName);
}
bool ARegKey::DeleteAllSubKeys() {
    return RegDeleteAllSubKeys(m_key);
}
bool ARegKey::Count(std::uint32_t& subKeys, std::uint32_t& values, const QString& subKey) const {
    return RegCount(m_key, subKey, subKeys, values);
}

bool ARegKey::ValueAt(int index, QString& valueName, ARegValue& value) {
    if (index >= m_enumeratedNames.size())
        return false;
    valueName = m_enumeratedNames.at(index);
    m_nextValue = index + 1;
    return RegReadValue(m_key, {}, valueName, value);
}

bool ARegKey::FirstValue(QString& valueName, ARegValue& value) {
    m_enumeratedNames = Registry::valueNames(m_key);
    return ValueAt(0, valueName, value);
}

bool ARegKey::NextValue(QString& valueName, ARegValue& value) {
    return ValueAt(m_nextValue, valueName, value);
}

void ARegKey::EndValues() {
    m_enumeratedNames.clear();
    m_nextValue = 0;
}
