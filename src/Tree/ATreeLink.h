#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/ATreeNodeClass.h"

#include <memory>

// A node that stands for another node: it shows the linked node's picture and expands it. No
// command creates links; one read from a project file is refused by the base's creation.
class ATreeLink : public ATreeElement {
    KORVANE_TREE_ELEMENT(ATreeLink)
public:
    ATreeLink();
    ATreeLink(const QString& schema, const QString& object);

    // Labels the item with the title and takes the linked node's pictures.
    bool Create(AWorkTree* tree, ATreeElement* parent, ATreeElement* linked);
    void OnExpanding() override;
    // The linked node's count.
    void CountChildren(const std::function<void(int count)>& show) override;

    ATreeElement* GetLinkedElement() const { return m_linked; }

private:
    ATreeElement* m_linked = nullptr;
    // A count that arrives once the link has gone is dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
