#pragma once

#include <QString>
#include <xercesc/dom/DOMNodeFilter.hpp>

// The tree walker's filter. Without a name it accepts every node; with a name it accepts only
// nodes of that name (match set) or every node but those (match clear). The store leaves it
// without a name, so its walker visits every node.
class ANodeFilter : public xercesc::DOMNodeFilter {
public:
    FilterAction acceptNode(const xercesc::DOMNode* node) const override;

    // The empty text leaves the filter without a name.
    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }
    void setMatch(bool match) { m_match = match; }
    bool getMatch() const { return m_match; }

private:
    QString m_name;
    bool m_match = true;
};
