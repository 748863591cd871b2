#pragma once

#include <QColor>
#include <QString>
#include <cstdlib>

// Colours as the options keep them: a Windows colour value with red in the low byte, then green,
// then blue, written as its decimal number.
namespace ColorValue {

inline QColor toQColor(quint32 value) {
    return QColor(int(value & 0xffu), int((value >> 8) & 0xffu), int((value >> 16) & 0xffu));
}

inline quint32 fromQColor(const QColor& color) {
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

// Text that is not a number reads as black; a leading number is taken as far as it goes. The
// values were written by a program whose long has 32 bits, so "-1" is 0xffffffff.
inline quint32 parse(const QString& text) {
    const QByteArray digits = text.toLatin1();
    return quint32(std::strtol(digits.constData(), nullptr, 10));
}

inline QString format(quint32 value) {
    return QString::number(qint32(value));
}

} // namespace ColorValue
