#include "platform/RegistryText.h"

namespace RegistryText {

bool read(HKEY key, const QString& subKey, const QString& valueName, QString& text) {
    if (key == nullptr) {
        return false;
    }
    HKEY opened = subKey.isEmpty() ? key : Registry::openKey(key, subKey, KEY_READ);
    if (opened == nullptr) {
        return false;
    }
    std::uint32_t type = REG_NONE;
    QByteArray data;
    const bool found = Registry::queryValue(opened, valueName, type, data) &&
                       (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK || type == REG_MULTI_SZ);
    if (opened != key) {
        Registry::closeKey(opened);
    }
    if (!found) {
        return false;
    }
    const qsizetype end = data.indexOf('\0');
    text = QString::fromUtf8(end < 0 ? data : data.left(end));
    return true;
}

} // namespace RegistryText
