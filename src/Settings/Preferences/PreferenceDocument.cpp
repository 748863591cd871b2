/*
 * Parses the bytes of a preference file into a Xerces document with a tree walker over it, and
 * turns that document back into bytes. parse reads the file and hands it to parseBytes, which
 * settles the encoding, parses, checks the sections and only then replaces the document, walker
 * and declaration held so far. A failed parse therefore leaves the earlier ones in place for
 * serialize.
 */
#include "Settings/Preferences/PreferenceDocument.h"

#include "Settings/Preferences/DOMTreeErrorReporter.h"
#include "Settings/Preferences/XmlWriter.h"

#include <QFile>
#include <QStringDecoder>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNodeList.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>

using namespace xercesc;

namespace {

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text is not used, but converting to QString is what runs the decoder; without it
    // hasError would have nothing to report.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Entity expansion is bounded, so a hostile file cannot exhaust memory.
constexpr XMLSize_t EntityExpansionLimit = 10000;

} // namespace

// Xerces documents are freed with release(), not with delete.
void PreferenceDocument::Release::operator()(DOMDocument* document) const {
    document->release();
}

PreferenceDocument::PreferenceDocument() = default;
PreferenceDocument::~PreferenceDocument() = default;

PreferenceDocument::ParseResult PreferenceDocument::parse(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ParseResult::LibraryError;
    return parseBytes(file.readAll(), Sections::Required);
}

PreferenceDocument::ParseResult PreferenceDocument::parseBytes(const QByteArray& bytes, Sections sections) {
    const XmlDeclaration declaration = XmlDeclaration::read(bytes);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.constData()), XMLSize_t(bytes.size()),
                             u"preference.xml");
    // Older files written in an 8-bit code page without a declaration are read as Latin-1.
    if (!declaration.present && !isUtf8(bytes))
        source.setEncoding(u"ISO-8859-1");

    // The parser keeps only pointers to the error reporter and the security manager, so both are
    // declared before it and outlive it.
    DOMTreeErrorReporter errorReporter;
    SecurityManager securityManager;
    securityManager.setEntityExpansionLimit(EntityExpansionLimit);
    XercesDOMParser parser;
    parser.setValidationScheme(XercesDOMParser::Val_Auto);
    parser.setDoNamespaces(false);
    parser.setCreateEntityReferenceNodes(false);
    parser.setIncludeIgnorableWhitespace(true);
    parser.setDisableDefaultEntityResolution(true);
    parser.setSecurityManager(&securityManager);
    parser.setErrorHandler(&errorReporter);
    try {
        parser.parse(source);
    } catch (const XMLException&) {
        return ParseResult::LibraryError;
    } catch (const DOMException&) {
        return ParseResult::LibraryError;
    } catch (...) {
        // The SAXParseException thrown by the error reporter derives from neither type above and
        // ends up here.
        return ParseResult::Malformed;
    }

    // Takes the document away from the parser, which would otherwise free it when this function
    // returns.
    std::unique_ptr<DOMDocument, Release> document(parser.adoptDocument());
    if (!document)
        return ParseResult::LibraryError;
    // Well formed is not enough: a file without the program's two sections holds neither options
    // nor profiles, and every option would read empty.
    for (const char16_t* section : {u"Dialog", u"Connections"}) {
        if (sections == Sections::Required && document->getElementsByTagName(section)->getLength() == 0)
            return ParseResult::Malformed;
    }
    m_filter.setName(QString());
    // The walker is replaced before the old document is released by the assignment below, so
    // m_walker is not left on a freed tree.
    m_walker = document->createTreeWalker(document.get(), DOMNodeFilter::SHOW_ALL, &m_filter, true);
    m_document = std::move(document);
    m_declaration = declaration;
    return ParseResult::Parsed;
}

std::optional<QByteArray> PreferenceDocument::serialize() const {
    if (!m_document)
        return std::nullopt;
    return XmlWriter::write(m_document.get(), m_declaration);
}
