#pragma once

#include "Settings/Preferences/XmlDeclaration.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <xercesc/dom/DOMDocument.hpp>

// Turns the parsed preference document back into the file's bytes. It adds no layout of its own:
// the whitespace that the file held between its elements is in the tree and is written as it
// stands, so the file keeps its layout from one save to the next.
namespace XmlWriter {

// The encoding the file is written in: the one its declaration names, or UTF-8.
QString encodingOf(const XmlDeclaration& declaration);

// The document in that encoding, characters it cannot represent as character references;
// nothing when no output transcoder for the encoding can be made.
std::optional<QByteArray> write(const xercesc::DOMDocument* document, const XmlDeclaration& declaration);

} // namespace XmlWriter
