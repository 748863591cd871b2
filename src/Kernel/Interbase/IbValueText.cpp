#include "Kernel/Interbase/IbValueText.h"

#include "Kernel/ColumnBuffers.h"

#include <cstring>
#include <ctime>

namespace {

// Character set ids of the client library and the most bytes one character takes in them.
int bytesPerCharacter(short subtype) {
    switch (subtype & 0xFF) {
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
    return QString::asprintf("%4d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

QString clock(const std::tm& t) {
    return QString::asprintf("%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
}

void fixedText(const XSQLVAR& column, QString& text) {
    AssignUtf8(text, column.sqldata, std::size_t(column.sqllen));
    // A multi-byte character set pads to its byte length; keep the declared characters only.
    const qsizetype declared = column.sqllen / bytesPerCharacter(column.sqlsubtype);
    qsizetype end = text.size();
    while (end > declared && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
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
        AssignUtf8(text, data + 2, std::size_t(read<unsigned short>(data)));
        break;
    case SQL_TEXT:
        fixedText(column, text);
        break;
    case SQL_DOUBLE:
        text = QString::asprintf("%.15g", read<double>(data));
        break;
    case SQL_FLOAT:
        text = QString::asprintf("%.8g", double(read<float>(data)));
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
        text = date(t) + QLatin1Char(' ') + clock(t);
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
        text = clock(t) + QString::asprintf(".%04ld", long(value % 10000));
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
