#include "Kernel/Interbase/IbValueText.h"

#include "Kernel/ColumnBuffers.h"

#include <charconv>
#include <cstring>
#include <ctime>

namespace {

// The character set of binary text: its values are bytes, not characters.
constexpr int OctetsCharacterSet = 1;

int characterSet(const XSQLVAR& column) {
    return column.sqlsubtype & 0xFF;
}

// Character set ids of the client library and the most bytes one character takes in them.
int bytesPerCharacter(int characterSet) {
    switch (characterSet) {
    case 3: // UNICODE_FSS
        return 3;
    case 4: // UTF8
        return 4;
    default:
        return 1;
    }
}

template <class T> T read(const char* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

QString scaled(long long value, int scale) {
    if (scale == 0)
        return QString::number(value);
    if (scale > 0)
        return QString::number(value) + QString(scale, QLatin1Char('0'));
    long long factor = 1;
    for (int i = 0; i < -scale; ++i)
        factor *= 10;
    const long long whole = value / factor;
    const long long fraction = value % factor < 0 ? -(value % factor) : value % factor;
    const QString digits = QStringLiteral("%1").arg(fraction, -scale, 10, QLatin1Char('0'));
    if (value < 0 && whole == 0)
        return QStringLiteral("-0.") + digits;
    return QString::number(whole) + QLatin1Char('.') + digits;
}

QString date(const std::tm& t) {
    return QString::asprintf("%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// The ten-thousandths of a second that a stored time keeps.
QString fraction(ISC_TIME time) {
    return QString::asprintf(".%04u", unsigned(time % 10000));
}

// The shortest text that reads back as the same number.
template <class T> QString shortest(T value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, qsizetype(result.ptr - digits));
}

void textOrBytes(const XSQLVAR& column, const char* data, std::size_t size, QString& text) {
    if (characterSet(column) == OctetsCharacterSet)
        AssignHex(text, data, size);
    else
        AssignUtf8(text, data, size);
}

QString clock(const std::tm& t) {
    return QString::asprintf("%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
}

void fixedText(const XSQLVAR& column, QString& text) {
    if (characterSet(column) == OctetsCharacterSet) {
        AssignHex(text, column.sqldata, std::size_t(column.sqllen));
        return;
    }
    AssignUtf8(text, column.sqldata, std::size_t(column.sqllen));
    // A multi-byte character set pads to its length in bytes; the value shows its declared
    // number of characters, padded with blanks.
    const qsizetype declared = column.sqllen / bytesPerCharacter(characterSet(column));
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    qsizetype characters = 0;
    for (const QChar unit : std::as_const(text))
        characters += unit.isLowSurrogate() ? 0 : 1;
    if (characters < declared)
        text.append(QString(declared - characters, QLatin1Char(' ')));
}

} // namespace

void IbColumnToText(const XSQLVAR& column, QString& text) {
    if ((column.sqltype & 1) && column.sqlind && *column.sqlind < 0) {
        text = QStringLiteral("NULL");
        return;
    }
    const char* data = column.sqldata;
    std::tm t{};
    switch (column.sqltype & ~1) {
    case SQL_VARYING:
        textOrBytes(column, data + 2, std::size_t(read<unsigned short>(data)), text);
        break;
    case SQL_TEXT:
        fixedText(column, text);
        break;
    case SQL_DOUBLE:
        text = shortest(read<double>(data));
        break;
    case SQL_FLOAT:
        text = shortest(read<float>(data));
        break;
    case SQL_SHORT:
        text = scaled(read<short>(data), column.sqlscale);
        break;
    case SQL_LONG:
        text = scaled(read<ISC_LONG>(data), column.sqlscale);
        break;
    case SQL_INT64:
        text = scaled(read<ISC_INT64>(data), column.sqlscale);
        break;
    case SQL_TIMESTAMP: {
        const auto value = read<ISC_TIMESTAMP>(data);
        isc_decode_timestamp(&value, &t);
        text = date(t) + QLatin1Char(' ') + clock(t) + fraction(value.timestamp_time);
        break;
    }
    case SQL_TYPE_DATE: {
        const auto value = read<ISC_DATE>(data);
        isc_decode_sql_date(&value, &t);
        text = date(t);
        break;
    }
    case SQL_TYPE_TIME: {
        const auto value = read<ISC_TIME>(data);
        isc_decode_sql_time(&value, &t);
        text = clock(t) + fraction(value);
        break;
    }
    case SQL_BLOB:
        text = QStringLiteral("(Blob)");
        break;
    case SQL_BOOLEAN:
        text = read<FB_BOOLEAN>(data) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        break;
    default:
        text.truncate(0);
        break;
    }
}
