#include "Kernel/ColumnBuffers.h"

#include "Kernel/HexText.h"

#include <QStringDecoder>
#include <algorithm>

bool ColumnBuffers::bind(QString* buffer) {
    if (!buffer || m_buffers.size() >= m_capacity)
        return false;
    m_buffers.push_back(buffer);
    return true;
}

void AssignUtf8(QString& target, const char* data, std::size_t size) {
    const auto length = qsizetype(size);
    // UTF-8 never decodes to more UTF-16 units than it has bytes.
    target.resize(length);
    QChar* begin = target.data();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QChar* end = decoder.appendToBuffer(begin, QByteArrayView(data, length));
    target.truncate(qsizetype(end - begin));
}

void AssignText(QString& target, QStringView text) {
    target.resize(text.size());
    std::copy(text.begin(), text.end(), target.data());
}

void AssignHex(QString& target, const char* data, std::size_t size) {
    target.resize(2 + 2 * qsizetype(size));
    WriteHex(reinterpret_cast<char16_t*>(target.data()), data, size);
}
