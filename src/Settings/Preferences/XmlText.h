#pragma once

#include <QString>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/XMLString.hpp>

// Conversions between Qt's text and the XML library's: both are UTF-16, so the characters pass
// through unchanged.
namespace XmlText {

// The text as a zero-terminated library string, valid while the QString lives unchanged.
inline const XMLCh* xml(const QString& text) {
    return reinterpret_cast<const XMLCh*>(text.utf16());
}

// Copied as it stands: QString::fromUtf16 would take a leading U+FEFF for a byte order mark and
// drop it from a name or value that begins with it.
inline QString qt(const XMLCh* text) {
    return text
               ? QString(reinterpret_cast<const QChar*>(text), qsizetype(xercesc::XMLString::stringLen(text)))
               : QString();
}

inline bool hasName(const xercesc::DOMNode* node, const XMLCh* name) {
    return node && xercesc::XMLString::equals(node->getNodeName(), name);
}

inline bool isElementNamed(const xercesc::DOMNode* node, const XMLCh* name) {
    return node && node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE && hasName(node, name);
}

// The value that stands behind an element: the node's own value, empty for an element (an empty
// element is followed directly by the next element) and for a text that begins with a line feed
// (the whitespace of the layout behind an empty element is no value).
inline QString valueOf(const xercesc::DOMNode* node) {
    if (!node || node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE)
        return {};
    const QString value = qt(node->getNodeValue());
    return value.startsWith(u'\n') ? QString() : value;
}

} // namespace XmlText
