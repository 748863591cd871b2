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
    // The ASCII part at the start (most names and numbers are all of it) is each byte as it is;
    // the decoder, costly to set up for a short value, decodes only what follows.
    qsizetype ascii = 0;
    while (ascii < length && static_cast<unsigned char>(data[ascii]) < 0x80) {
        begin[ascii] = QChar(static_cast<char16_t>(data[ascii]));
        ++ascii;
    }
    if (ascii == length) {
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QChar* end = decoder.appendToBuffer(begin + ascii, QByteArrayView(data + ascii, length - ascii));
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
