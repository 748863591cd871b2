#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// One typed registry value. Strings are kept as stored: UTF-8 with their terminating zero, a
// multi-string with one zero after each string and one more at the end; a number as four bytes.
class ARegValue {
public:
    std::uint32_t type() const { return m_type; }
    const QByteArray& data() const { return m_data; }
    // Length of the stored bytes, terminating zeros included.
    std::uint32_t size() const { return std::uint32_t(m_data.size()); }
    bool isEmpty() const { return m_type == REG_NONE; }

    void MakeEmpty();
    void Release() { MakeEmpty(); }

    // Getters answer false and change nothing when the value has another type.
    bool GetNumber(std::uint32_t& number) const;
    bool GetBinary(QByteArray& bytes) const;
    bool GetString(QString& text) const;
    bool GetMultiString(QStringList& strings) const;

    void SetNumber(std::uint32_t number);
    void SetBinary(const QByteArray& bytes);
    void SetString(const QString& text, std::uint32_t stringType = REG_SZ);
    void SetMultiString(const QStringList& strings);
    // Takes stored bytes as they are; false for a type the registry does not know.
    bool SetRaw(std::uint32_t type, const QByteArray& data);

    static bool IsStringType(std::uint32_t type);

private:
    std::uint32_t m_type = REG_NONE;
    QByteArray m_data;
};
