#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "support/MessageRecorder.h"

#include <QPoint>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

// A leaf node of a database with the bit mask the test gives it.
class SampleObjectNode : public ATreeElement {
public:
    using ATreeElement::Create;
    SampleObjectNode(const QString& title, long bitMask);

    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    void deInitDelete() override { delete this; }
};

// A connection node: it can be cloned, and it loads two object nodes on its first expansion.
class SampleConnectionNode : public ATreeElement {
public:
    using ATreeElement::Create;
    explicit SampleConnectionNode(const QString& title);

    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    int checkChild() override { return -1; }
    void OnExpanding() override;
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    void deInitDelete() override { delete this; }
};

// A work bar of its own, shown, with the project root and whatever the test adds.
class WorkTreeFixture : public ::testing::Test {
protected:
    void SetUp() override;

    AWorkTree* tree() const { return bar->GetTreeCtrl(); }
    ATreeElement* root() const { return bar->GetProjectRoot(); }
    QTreeWidgetItem* rootItem() const { return root()->GetEntry(); }
    // Creates the node under the parent and registers it, as the work bar does.
    template <typename Node> Node* add(ATreeElement* parent, Node* node) {
        EXPECT_TRUE(node->Create(tree(), parent));
        bar->RegisterTreeElement(node, node->GetEntry());
        return node;
    }
    ATreeFolder* addFolder(ATreeElement* parent, const QString& title);
    ATreeElement* node(QTreeWidgetItem* item) const { return bar->FindElementByItem(item); }
    int registeredCount() const;
    QStringList childTexts(QTreeWidgetItem* item) const;
    // The texts of the items with the selected state, top to bottom.
    QStringList selectedTexts() const;

    QPoint centre(QTreeWidgetItem* item) const;
    void click(QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses the left button on the item and moves the mouse to the target in a few steps,
    // keeping the button down.
    void startDrag(QTreeWidgetItem* item, QTreeWidgetItem* target);
    void moveMouse(const QPoint& point);
    void release();

    MessageRecorder messages;
    std::unique_ptr<CWorkBar> bar;
    QPoint mousePoint;
};
