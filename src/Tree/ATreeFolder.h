#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/ATreeNodeClass.h"

// A user folder of the project. Its title may be a path (a folder dropped from the desktop); the
// label is then the last part of it.
class ATreeFolder : public ATreeElement {
    KORVANE_TREE_ELEMENT(ATreeFolder)
public:
    ATreeFolder();

    void OnRClick() override;
    void OnSetFocus() override;
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    // Element type 2, loaded; a folder keeps no parameters.
    void InitializeClass(const QStringList* parameters) override;

    const QString& GetFullText() const { return m_fullText; }
    const QString& GetShortName() const { return m_shortName; }

private:
    QString m_fullText;
    QString m_shortName;
};
