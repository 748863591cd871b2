#include "Settings/ARegValue.h"

void ARegValue::MakeEmpty() {
    m_type = REG_NONE;
    m_data.clear();
}

bool ARegValue::IsStringType(std::uint32_t type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK || type == REG_MULTI_SZ;
}

bool ARegValue::GetNumber(std::uint32_t& number) const {
    if (m_type != REG_DWORD || m_data.size() != 4)
        return false;
    number = 0;
    for (int i = 0; i < 4; ++i)
        number |= std::uint32_t(std::uint8_t(m_data[i])) << (8 * i);
    return true;
}

bool ARegValue::GetBinary(QByteArray& bytes) const {
    if (m_type != REG_BINARY)
        return false;
    bytes = m_data;
    return true;
}

bool ARegValue::GetString(QString& text) const {
    if (!IsStringType(m_type))
        return false;
    // The text ends at its first terminating zero, as a C string would.
    const qsizetype end = m_data.indexOf('\0');
    text = QString::fromUtf8(end < 0 ? m_data : m_data.left(end));
    return true;
}

bool ARegValue::GetMultiString(QStringList& strings) const {
    if (m_type != REG_MULTI_SZ)
        return false;
    strings.clear();
    qsizetype start = 0;
    while (start < m_data.size()) {
        const qsizetype end = m_data.indexOf('\0', start);
        if (end == start || end < 0)
            break;
        strings << QString::fromUtf8(m_data.mid(start, end - start));
        start = end + 1;
    }
    return true;
}

void ARegValue::SetNumber(std::uint32_t number) {
    m_type = REG_DWORD;
    m_data = QByteArray(4, '\0');
    for (int i = 0; i < 4; ++i)
        m_data[i] = char((number >> (8 * i)) & 0xFF);
}

void ARegValue::SetBinary(const QByteArray& bytes) {
    m_type = REG_BINARY;
    m_data = bytes;
}

void ARegValue::SetString(const QString& text, std::uint32_t stringType) {
    m_type = stringType;
    m_data = text.toUtf8() + '\0';
}

void ARegValue::SetMultiString(const QStringList& strings) {
    m_type = REG_MULTI_SZ;
    m_data.clear();
    for (const QString& s : strings)
        m_data += s.toUtf8() + '\0';
    m_data += '\0';
    // An empty list is stored as two zero bytes.
    if (strings.isEmpty())
        m_data += '\0';
}

bool ARegValue::SetRaw(std::uint32_t type, const QByteArray& data) {
    if (type != REG_DWORD && type != REG_BINARY && !IsStringType(type))
        return false;
    if (type == REG_DWORD && data.size() != 4)
        return false;
    m_type = type;
    m_data = data;
    return true;
}
