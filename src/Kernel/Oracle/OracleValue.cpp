#include "Kernel/Oracle/OracleCallLayer.h"

#include <cstring>

QString OracleValue::text() const {
    const char* data = bytes.constData();
    return QString::fromUtf8(data, qsizetype(strnlen(data, std::size_t(bytes.size()))));
}

void OracleValue::assign(const QString& value, qsizetype capacity) {
    QByteArray utf8 = value.toUtf8();
    qsizetype keep = qMin(utf8.size(), capacity - 1);
    // Never end inside a multi-byte character.
    while (keep > 0 && keep < utf8.size() && (static_cast<unsigned char>(utf8[keep]) & 0xC0) == 0x80)
        --keep;
    bytes = QByteArray(capacity, '\0');
    std::memcpy(bytes.data(), utf8.constData(), std::size_t(keep));
    indicator = 0;
}
