#pragma once

#include "Settings/Preferences/ANodeFilter.h"
#include "Settings/Preferences/PreferenceTree.h"
#include "Settings/Preferences/XmlDeclaration.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>

// The parsed preference file: the document, which the store owns (it outlives the parser that
// built it), the one tree walker over it with its filter, and the file's XML declaration.
class PreferenceDocument {
public:
    using ParseResult = PreferenceTree::ParseResult;

    PreferenceDocument();
    ~PreferenceDocument();
    PreferenceDocument(const PreferenceDocument&) = delete;
    PreferenceDocument& operator=(const PreferenceDocument&) = delete;

    // Whether the text must hold the program's sections, Dialog and Connections. A preference
    // file must; the lookups work on any fragment.
    enum class Sections { Required, Optional };

    // Parses the file, which must hold the program's sections. Only a parse that succeeds
    // replaces the document; otherwise the tree that was there before stays in force.
    ParseResult parse(const QString& path);
    ParseResult parseBytes(const QByteArray& bytes, Sections sections = Sections::Optional);

    bool isEmpty() const { return !m_document; }
    xercesc::DOMDocument* document() const { return m_document.get(); }
    xercesc::DOMTreeWalker* walker() const { return m_walker; }
    const XmlDeclaration& declaration() const { return m_declaration; }

    // The file's bytes as they are to be written; nothing when no output transcoder for the
    // file's encoding can be made.
    std::optional<QByteArray> serialize() const;

private:
    struct Release {
        void operator()(xercesc::DOMDocument* document) const;
    };

    ANodeFilter m_filter;
    std::unique_ptr<xercesc::DOMDocument, Release> m_document;
    xercesc::DOMTreeWalker* m_walker = nullptr; // belongs to the document
    XmlDeclaration m_declaration;
};
