#include "Settings/Preferences/XmlWriter.h"

#include "Settings/Preferences/DOMPrintFormatTarget.h"
#include "Settings/Preferences/XmlText.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/util/XMLException.hpp>

using namespace xercesc;

namespace {

// An empty or missing string writes nothing.
XMLFormatter& operator<<(XMLFormatter& formatter, const QString& text) {
    if (!text.isEmpty())
        formatter << XmlText::xml(text);
    return formatter;
}

class NodePrinter {
public:
    NodePrinter(XMLFormatter& formatter, const XmlDeclaration& declaration, const QString& encoding)
        : m_out(formatter), m_declaration(declaration), m_encoding(encoding) {}

    void print(const DOMNode* node);

private:
    void printDeclaration();
    void printChildren(const DOMNode* node);
    void printElement(const DOMNode* node);
    void printProcessingInstruction(const DOMNode* node);
    void printDocumentType(const DOMDocumentType* type);

    XMLFormatter& m_out;
    const XmlDeclaration& m_declaration;
    const QString& m_encoding;
};

void NodePrinter::print(const DOMNode* node) {
    const QString value = XmlText::qt(node->getNodeValue());
    switch (node->getNodeType()) {
    case DOMNode::DOCUMENT_NODE:
        if (m_declaration.present)
            printDeclaration();
        printChildren(node);
        break;
    case DOMNode::ELEMENT_NODE:
        printElement(node);
        break;
    case DOMNode::TEXT_NODE:
        m_out.formatBuf(node->getNodeValue(), XMLString::stringLen(node->getNodeValue()),
                        XMLFormatter::CharEscapes);
        break;
    case DOMNode::CDATA_SECTION_NODE:
        m_out << XMLFormatter::NoEscapes << QStringLiteral("<![CDATA[") << value << QStringLiteral("]]>");
        break;
    case DOMNode::COMMENT_NODE:
        m_out << XMLFormatter::NoEscapes << QStringLiteral("<!--") << value << QStringLiteral("-->");
        break;
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        printProcessingInstruction(node);
        break;
    case DOMNode::DOCUMENT_TYPE_NODE:
        printDocumentType(static_cast<const DOMDocumentType*>(node));
        break;
    default:
        // Entity references are expanded by the parser; attributes, entities and notations are
        // no children of any node.
        break;
    }
}

void NodePrinter::printDeclaration() {
    m_out << QStringLiteral("<?xml version=\"") << m_declaration.version << QStringLiteral("\" encoding=\"")
          << m_encoding;
    if (!m_declaration.standalone.isEmpty())
        m_out << QStringLiteral("\" standalone=\"") << m_declaration.standalone;
    m_out << QStringLiteral("\"?>\r\n");
}

void NodePrinter::printChildren(const DOMNode* node) {
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        print(child);
}

void NodePrinter::printElement(const DOMNode* node) {
    const QString name = XmlText::qt(node->getNodeName());
    m_out << XMLFormatter::NoEscapes << QStringLiteral("<") << name;
    if (const DOMNamedNodeMap* attributes = node->getAttributes()) {
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const DOMNode* attribute = attributes->item(i);
            m_out << XMLFormatter::NoEscapes << QStringLiteral(" ") << XmlText::qt(attribute->getNodeName())
                  << QStringLiteral("=\"") << XMLFormatter::AttrEscapes
                  << XmlText::qt(attribute->getNodeValue()) << XMLFormatter::NoEscapes
                  << QStringLiteral("\"");
        }
    }
    if (!node->hasChildNodes()) {
        m_out << XMLFormatter::NoEscapes << QStringLiteral("/>");
        return;
    }
    m_out << XMLFormatter::NoEscapes << QStringLiteral(">");
    printChildren(node);
    m_out << XMLFormatter::NoEscapes << QStringLiteral("</") << name << QStringLiteral(">");
}

void NodePrinter::printProcessingInstruction(const DOMNode* node) {
    const auto* instruction = static_cast<const DOMProcessingInstruction*>(node);
    m_out << XMLFormatter::NoEscapes << QStringLiteral("<?") << XmlText::qt(instruction->getTarget());
    const QString data = XmlText::qt(instruction->getData());
    if (!data.isEmpty())
        m_out << QStringLiteral(" ") << data;
    m_out << XMLFormatter::NoEscapes << QStringLiteral("?>");
}

void NodePrinter::printDocumentType(const DOMDocumentType* type) {
    m_out << XMLFormatter::NoEscapes << QStringLiteral("<!DOCTYPE ") << XmlText::qt(type->getName());
    const QString publicId = XmlText::qt(type->getPublicId());
    const QString systemId = XmlText::qt(type->getSystemId());
    if (!publicId.isEmpty()) {
        m_out << QStringLiteral(" PUBLIC \"") << publicId << QStringLiteral("\"");
        if (!systemId.isEmpty())
            m_out << QStringLiteral(" \"") << systemId << QStringLiteral("\"");
    } else if (!systemId.isEmpty()) {
        m_out << QStringLiteral(" SYSTEM \"") << systemId << QStringLiteral("\"");
    }
    const QString subset = XmlText::qt(type->getInternalSubset());
    if (!subset.isEmpty())
        m_out << QStringLiteral("[") << subset << QStringLiteral("]");
    m_out << QStringLiteral(">");
}

} // namespace

namespace XmlWriter {

QString encodingOf(const XmlDeclaration& declaration) {
    return declaration.encoding.isEmpty() ? QStringLiteral("UTF-8") : declaration.encoding;
}

std::optional<QByteArray> write(const DOMDocument* document, const XmlDeclaration& declaration) {
    const QString encoding = encodingOf(declaration);
    QByteArray bytes;
    DOMPrintFormatTarget target(bytes);
    try {
        XMLFormatter formatter(XmlText::xml(encoding), &target, XMLFormatter::NoEscapes,
                               XMLFormatter::UnRep_CharRef);
        NodePrinter(formatter, declaration, encoding).print(document);
    } catch (const XMLException&) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace XmlWriter
