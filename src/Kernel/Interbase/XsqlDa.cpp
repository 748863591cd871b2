#include "Kernel/Interbase/XsqlDa.h"

#include <cstring>

namespace {

// The character set id of UTF-8 text, the form every value is sent in.
constexpr short Utf8CharacterSet = 4;

} // namespace

void XsqlDa::allocate(int entries) {
    release();
    const std::size_t size = XSQLDA_LENGTH(std::size_t(entries));
    m_area.reset(static_cast<XSQLDA*>(::operator new(size)));
    std::memset(static_cast<void*>(m_area.get()), 0, size);
    m_area->version = SQLDA_VERSION1;
    m_area->sqln = short(entries);
}

void XsqlDa::release() {
    m_area.reset();
    m_data.clear();
    m_indicators.clear();
}

void XsqlDa::prepareBuffers() {
    const int count = used();
    m_data.assign(std::size_t(count), {});
    m_indicators.assign(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        XSQLVAR& var = m_area->sqlvar[i];
        // Room for the declared length, the length word of variable text and a little more.
        std::size_t size = std::size_t(var.sqllen) + 2;
        if ((var.sqltype & ~1) == SQL_VARYING)
            size += 2;
        m_data[std::size_t(i)].assign(size, 0);
        var.sqldata = m_data[std::size_t(i)].data();
        var.sqlind = &m_indicators[std::size_t(i)];
    }
}

void XsqlDa::bindTexts(const QStringList& values) {
    const int count = used();
    m_data.assign(std::size_t(count), {});
    m_indicators.assign(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        XSQLVAR& var = m_area->sqlvar[i];
        var.sqltype = SQL_TEXT | 1;
        var.sqlscale = 0;
        var.sqlind = &m_indicators[std::size_t(i)];
        if (i >= values.size()) {
            m_indicators[std::size_t(i)] = -1;
            var.sqllen = 0;
            var.sqldata = nullptr;
            continue;
        }
        const QByteArray bytes = values[i].toUtf8();
        m_data[std::size_t(i)].assign(bytes.begin(), bytes.end());
        m_data[std::size_t(i)].push_back('\0');
        var.sqllen = short(bytes.size());
        var.sqldata = m_data[std::size_t(i)].data();
        var.sqlsubtype = Utf8CharacterSet;
    }
}
