#include "Settings/Preferences/ProfileElements.h"

#include "Settings/Preferences/XmlText.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMText.hpp>

using namespace xercesc;

namespace {

// Walks on from the walker's position to the next element of that name.
DOMNode* nextElement(DOMTreeWalker* walker, const XMLCh* name) {
    for (DOMNode* node = walker->nextNode(); node; node = walker->nextNode())
        if (XmlText::isElementNamed(node, name))
            return node;
    return nullptr;
}

DOMNode* firstElement(DOMTreeWalker* walker, const XMLCh* name) {
    walker->setCurrentNode(walker->getRoot());
    return nextElement(walker, name);
}

DOMElement* childElement(const DOMElement* parent, const XMLCh* name) {
    for (DOMElement* child = parent->getFirstElementChild(); child; child = child->getNextElementSibling())
        if (XmlText::hasName(child, name))
            return child;
    return nullptr;
}

void setText(DOMElement* element, const QString& value) {
    while (DOMNode* child = element->getFirstChild())
        element->removeChild(child)->release();
    if (!value.isEmpty())
        element->appendChild(element->getOwnerDocument()->createTextNode(XmlText::xml(value)));
}

} // namespace

namespace ProfileElements {

std::vector<DOMElement*> find(DOMTreeWalker* walker, const ProfileSystem& system) {
    std::vector<DOMElement*> profiles;
    if (!firstElement(walker, u"Connections"))
        return profiles;
    while (DOMNode* node = nextElement(walker, system.profile))
        profiles.push_back(static_cast<DOMElement*>(node));
    return profiles;
}

QString fieldValue(const DOMElement* profile, const char16_t* field) {
    const DOMElement* element = childElement(profile, field);
    return element ? XmlText::valueOf(element->getFirstChild()) : QString();
}

void setFieldValue(DOMElement* profile, const char16_t* field, const QString& value) {
    DOMElement* element = childElement(profile, field);
    if (!element)
        element =
            static_cast<DOMElement*>(profile->appendChild(profile->getOwnerDocument()->createElement(field)));
    setText(element, value);
}

bool InsertDBConnections(DOMTreeWalker* walker, const ProfileSystem& system,
                         const std::vector<QString>& values) {
    if (!firstElement(walker, u"Connections"))
        return false;
    DOMNode* container = nextElement(walker, system.container);
    if (!container)
        return false;
    DOMDocument* document = container->getOwnerDocument();
    DOMElement* profile = document->createElement(system.profile);
    for (std::size_t i = 0; i < system.fields.size(); ++i) {
        DOMElement* field = document->createElement(system.fields[i]);
        setText(field, values.at(i));
        profile->appendChild(field);
    }
    container->appendChild(profile);
    return true;
}

bool DeleteDBConnections(DOMTreeWalker* walker, const ProfileSystem& system, int position) {
    if (position < 0 || !firstElement(walker, system.container))
        return false;
    for (int number = 0; DOMNode* node = nextElement(walker, system.profile); ++number) {
        if (number == position) {
            walker->setCurrentNode(walker->getRoot());
            node->getParentNode()->removeChild(node)->release();
            return true;
        }
    }
    return false;
}

} // namespace ProfileElements
