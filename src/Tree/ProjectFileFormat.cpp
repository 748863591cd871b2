/*
 * Turns labels and node entries into fixed-width bytes, and the bytes of a record back into its
 * fields. EncodeLabel and EncodeEntry send their texts through append, which fits each one to its
 * width and collects those that were cut. DecodeRecord checks the size and the separators before
 * it reads a field, since the offsets hold only for a record that has not shifted.
 */
#include "Tree/ProjectFileFormat.h"

#include <QStringDecoder>

namespace ProjectFileFormat {

namespace {

// Offsets of the record's fields.
constexpr int LevelWidth = 4;
constexpr int ExpandedAt = 5;
constexpr int CloneAt = 7;
constexpr int IdentityAt = 9;
// Each offset follows from the widths before it: the identity takes 20 bytes from 9, a dash stands
// at 29, so the total starts at 30.
constexpr int TotalAt = 30;
constexpr int TotalWidth = 6;
constexpr int ItemTextAt = 37;
// 138 plus the 100 bytes of TextWidth gives 238, the RecordSize.
constexpr int ClassNameAt = 138;
constexpr int DashesAt[] = {4, 6, 8, 29};
constexpr int CommasAt[] = {36, 137};

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A number with more digits than the width is not shortened and would shift the fields after it,
// hence MaxLevel and MaxTotal.
QByteArray zeroPadded(int value, int width) {
    return QByteArray::number(value).rightJustified(width, '0');
}

void append(Encoded& encoded, const QString& text, int width) {
    FixedField field = Fit(text, width);
    encoded.bytes += field.bytes;
    if (field.cut) {
        encoded.cutTexts << text;
    }
}

// Blanks around the digits are accepted, a negative number is not.
bool readNumber(const QByteArray& bytes, int at, int width, int& value) {
    bool ok = false;
    value = bytes.mid(at, width).trimmed().toInt(&ok);
    return ok && value >= 0;
}

} // namespace

const QByteArray& Signature() {
    static const QByteArray bytes("\x10\x34\x12\xAA\x56\x88\x10\x33\x20\x76", SignatureSize);
    return bytes;
}

const QByteArray& MoreTag() {
    static const QByteArray bytes("\x01\x02", TagSize);
    return bytes;
}

const QByteArray& EndTag() {
    static const QByteArray bytes("\x03\x04", TagSize);
    return bytes;
}

FixedField Fit(const QString& text, int width) {
    FixedField field{text.toUtf8(), false};
    if (field.bytes.size() > width) {
        // Steps back while the first byte to be dropped continues a character. With width 4,
        // "abcé" has 5 bytes and byte 4 is the second half of é, so the end moves to 3 and the
        // field becomes " abc".
        qsizetype end = width;
        while (end > 0 && isContinuationByte(field.bytes.at(end))) {
            --end;
        }
        field.bytes.truncate(end);
        field.cut = true;
    }
    field.bytes = field.bytes.rightJustified(width, ' ');
    return field;
}

QString DecodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

Encoded EncodeLabel(const QString& label) {
    Encoded encoded;
    append(encoded, label, LabelWidth);
    return encoded;
}

Encoded EncodeEntry(const Entry& entry) {
    const NodeRecord& record = entry.record;
    Encoded encoded;
    encoded.bytes = zeroPadded(record.level, LevelWidth) + '-' + (record.expanded ? '1' : '0') + '-' +
                    (record.clone ? '1' : '0') + '-';
    append(encoded, record.identity, IdentityWidth);
    encoded.bytes += '-' + zeroPadded(record.total, TotalWidth) + ',';
    append(encoded, record.itemText, TextWidth);
    encoded.bytes += ',';
    append(encoded, record.className, TextWidth);

    if (entry.parameters.isEmpty()) {
        encoded.bytes += EndTag();
        return encoded;
    }
    encoded.bytes += MoreTag();
    for (qsizetype i = 0; i < entry.parameters.size(); ++i) {
        append(encoded, entry.parameters.at(i), ValueWidth);
        // The tag after a value tells whether another follows: two parameters give more, value,
        // more, value, end.
        encoded.bytes += i + 1 < entry.parameters.size() ? MoreTag() : EndTag();
    }
    return encoded;
}

bool DecodeRecord(const QByteArray& bytes, NodeRecord& record) {
    if (bytes.size() != RecordSize) {
        return false;
    }
    for (int at : DashesAt) {
        if (bytes.at(at) != '-') {
            return false;
        }
    }
    for (int at : CommasAt) {
        if (bytes.at(at) != ',') {
            return false;
        }
    }
    // On failure the record may be partly filled, as the level is stored before the total is read.
    if (!readNumber(bytes, 0, LevelWidth, record.level) ||
        !readNumber(bytes, TotalAt, TotalWidth, record.total)) {
        return false;
    }
    record.expanded = bytes.at(ExpandedAt) != '0';
    record.clone = bytes.at(CloneAt) == '1';
    // The identity keeps its padding, unlike the two texts below.
    record.identity = DecodeText(bytes.mid(IdentityAt, IdentityWidth));
    record.itemText = DecodeText(bytes.mid(ItemTextAt, TextWidth)).trimmed();
    record.className = DecodeText(bytes.mid(ClassNameAt, TextWidth)).trimmed();
    return true;
}

} // namespace ProjectFileFormat
