#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of a project file (".kvn"): a 10-byte signature, the project label, then one entry per
// node, depth first. An entry is a fixed record followed by the node's stored parameters between
// tag bytes. Every field has a fixed width in bytes and nothing separates the entries.
//
// Texts are written as UTF-8, right-aligned in blanks. A text longer than its field is cut at a
// character boundary (and the caller is told), so a written file can always be read back. A field
// that is not valid UTF-8, as in files written in an 8-bit code page, is read as Latin-1.
namespace ProjectFileFormat {

inline constexpr int SignatureSize = 10;
inline constexpr int LabelWidth = 200;
inline constexpr int RecordSize = 238;
inline constexpr int IdentityWidth = 20;
inline constexpr int TextWidth = 100;
inline constexpr int ValueWidth = 200;
inline constexpr int TagSize = 2;
inline constexpr int MaxLevel = 9999;
inline constexpr int MaxTotal = 999999;

const QByteArray& Signature();
// Announces one more parameter.
const QByteArray& MoreTag();
// Ends a parameter block (also the whole block of a node without parameters).
const QByteArray& EndTag();

// A text made to fit a field of a fixed number of bytes.
struct FixedField {
    QByteArray bytes;
    bool cut = false;
};
FixedField Fit(const QString& text, int width);

// The text of a field as it stands (not trimmed).
QString DecodeText(const QByteArray& bytes);

// One node's record. On reading, the identity holds all 20 characters as they stand; on writing,
// it is the number text or empty.
struct NodeRecord {
    int level = 0;
    bool expanded = false;
    bool clone = false;
    QString identity;
    int total = 0;
    QString itemText;
    QString className;
};

struct Entry {
    NodeRecord record;
    QStringList parameters;
};

// The bytes of a field or an entry, with the texts that had to be cut to fit.
struct Encoded {
    QByteArray bytes;
    QStringList cutTexts;
};

Encoded EncodeLabel(const QString& label);
// Level and total must lie in 0..MaxLevel and 0..MaxTotal.
Encoded EncodeEntry(const Entry& entry);

// The fields of a record, or false when the bytes are no record (wrong size, a separator missing,
// a number that is not one).
bool DecodeRecord(const QByteArray& bytes, NodeRecord& record);

} // namespace ProjectFileFormat
