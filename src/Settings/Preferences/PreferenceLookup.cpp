#include "Settings/Preferences/PreferenceLookup.h"

#include "Settings/Preferences/XmlText.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMText.hpp>

using namespace xercesc;

QString PreferenceLookup::GetNextContent(const XMLCh* name) {
    if (!m_walker)
        return {};
    DOMNode* node = m_walker->getCurrentNode();
    if (node && node->getNodeType() == DOMNode::TEXT_NODE)
        node = m_walker->nextNode();
    for (; node; node = m_walker->nextNode()) {
        if (!XmlText::hasName(node, name))
            continue;
        const QString value = XmlText::valueOf(m_walker->nextNode());
        if (!value.isEmpty())
            m_walker->nextNode();
        return value;
    }
    reportMissing(m_getReported, name);
    return {};
}

void PreferenceLookup::PutNextContent(const XMLCh* name, const QString& value) {
    if (!m_walker)
        return;
    for (DOMNode* node = m_walker->nextNode(); node; node = m_walker->nextNode()) {
        if (XmlText::hasName(node, name)) {
            PutThisAttribute(node, value);
            m_walker->nextNode();
            return;
        }
    }
    ++m_droppedPuts;
    reportMissing(m_putReported, name);
}

void PreferenceLookup::GetOrPut(int direction, QString& value, const XMLCh* name) {
    if (direction == Get)
        value = GetNextContent(name);
    else
        PutNextContent(name, value);
}

QString PreferenceLookup::GetThisAttribute(const DOMNode* node) const {
    return XmlText::valueOf(node);
}

void PreferenceLookup::PutThisAttribute(DOMNode* element, const QString& value) {
    DOMNode* text = element->getFirstChild();
    if (!text || text->getNodeType() != DOMNode::TEXT_NODE) {
        // An element stored empty has no text: the value becomes its text rather than
        // overwriting whatever follows the element. With nothing to store it stays empty.
        if (value.isEmpty())
            return;
        text = element->insertBefore(element->getOwnerDocument()->createTextNode(XmlText::xml(value)), text);
    }
    text->setNodeValue(XmlText::xml(value));
    m_walker->setCurrentNode(text);
}

void PreferenceLookup::GetOrPut(int direction, DOMNode* element, QString& value) {
    if (direction == Get)
        value = GetThisAttribute(m_walker->nextNode());
    else
        PutThisAttribute(element, value);
}

void PreferenceLookup::reportMissing(bool& reported, const XMLCh* name) const {
    if (reported)
        return;
    reported = true;
    MessageBox::error(Strings::fill(Strings::load(StringId::TagNotFound), {XmlText::qt(name)}));
}
