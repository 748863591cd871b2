#include "Settings/Preferences/ANodeFilter.h"

#include "Settings/Preferences/XmlText.h"

xercesc::DOMNodeFilter::FilterAction ANodeFilter::acceptNode(const xercesc::DOMNode* node) const {
    if (m_name.isEmpty())
        return FILTER_ACCEPT;
    const bool named = XmlText::hasName(node, XmlText::xml(m_name));
    return named == m_match ? FILTER_ACCEPT : FILTER_REJECT;
}
