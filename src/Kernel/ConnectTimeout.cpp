/*
 * Reads the timeout from the registry on every call, first as a number, then as text, and falls
 * back to the default.
 */
#include "Kernel/ConnectTimeout.h"

#include "platform/Registry.h"
#include "platform/RegistryText.h"

#include <QtEndian>
#include <climits>

namespace ConnectTimeout {

QString keyName() {
    return QStringLiteral("Software\\Korvane");
}

QString valueName() {
    return QStringLiteral("ConnectTimeout");
}

namespace {

bool readNumber(std::uint32_t& number) {
    HKEY key = Registry::openKey(HKEY_CURRENT_USER, keyName(), KEY_READ);
    if (!key)
        return false;
    std::uint32_t type = REG_NONE;
    QByteArray data;
    // The size is checked as well as the type, because the conversion below reads four bytes.
    const bool found = Registry::queryValue(key, valueName(), type, data) && type == REG_DWORD &&
                       data.size() == qsizetype(sizeof number);
    Registry::closeKey(key);
    if (found)
        number = qFromLittleEndian<std::uint32_t>(data.constData());
    return found;
}

} // namespace

int seconds() {
    std::uint32_t number = 0;
    // A stored number settles the result even when out of range: 0 or 3000000000 gives 15, and the
    // text form is not tried.
    if (readNumber(number))
        return number > 0 && number <= std::uint32_t(INT_MAX) ? int(number) : DefaultSeconds;
    QString text;
    if (!RegistryText::read(HKEY_CURRENT_USER, keyName(), valueName(), text))
        return DefaultSeconds;
    bool isNumber = false;
    // " 30 " gives 30, while "30s" and "-5" give 15.
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber && value > 0 ? value : DefaultSeconds;
}

} // namespace ConnectTimeout
