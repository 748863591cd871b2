#pragma once

#include <QString>
#include <utility>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>

// The forward lookups by element name on which the option walk rests. Each moves the document's
// one tree walker on from where the last one left it; the value of an element is the node behind
// it. An element that does not occur after the walker's position is reported once per store for
// reads and once for writes.
class PreferenceLookup {
public:
    enum Direction { Put = 0, Get = 1 };

    // The walker the lookups move, set whenever the document is replaced; the once-only reports
    // stay given for the life of the store.
    void setWalker(xercesc::DOMTreeWalker* walker) { m_walker = walker; }

    QString GetNextContent(const XMLCh* name);
    void PutNextContent(const XMLCh* name, const QString& value);
    // Direction Get sets value from the lookup, Put stores it.
    void GetOrPut(int direction, QString& value, const XMLCh* name);

    // The node forms: the value of the node behind the element under the walker.
    QString GetThisAttribute(const xercesc::DOMNode* node) const;
    // Stores the value as the text of the element and leaves the walker on that text.
    void PutThisAttribute(xercesc::DOMNode* element, const QString& value);
    void GetOrPut(int direction, xercesc::DOMNode* element, QString& value);

    // The values that put lookups dropped since the count was last taken: their element was not
    // found after the walker's position.
    int TakeDroppedPuts() { return std::exchange(m_droppedPuts, 0); }

private:
    void reportMissing(bool& reported, const XMLCh* name) const;

    xercesc::DOMTreeWalker* m_walker = nullptr;
    bool m_getReported = false;
    bool m_putReported = false;
    int m_droppedPuts = 0;
};
