#pragma once

#include <QByteArray>
#include <QString>

// The XML declaration of a parsed file. The library keeps no declaration node, so the store
// records the declaration from the file's bytes to write it back the way it found it.
struct XmlDeclaration {
    bool present = false;
    QString version;
    QString encoding;   // empty when the declaration names none
    QString standalone; // empty when the declaration has no standalone value

    // The declaration at the start of the bytes (after a UTF-8 byte order mark); not present
    // when the bytes begin with anything else.
    static XmlDeclaration read(const QByteArray& bytes);
};
