#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeNodeClass.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "platform/WaitCursor.h"

#include <QStringList>
#include <QTreeWidgetItem>
#include <initializer_list>
#include <memory>

// A node that writes every object command called on it into the tree's log, as "operation label"
// (with " waiting" while the wait cursor shows), and answers with its scripted result.
class ScriptedNode : public ATreeElement {
    KORVANE_TREE_ELEMENT(ScriptedNode)
public:
    ScriptedNode() = default;

    int OnDropObject() override { return Record("OnDropObject"); }
    int MarkColumnDrop() override { return Record("MarkColumnDrop"); }
    void OnEnableObject() override { Record("OnEnableObject"); }
    void OnDisableObject() override { Record("OnDisableObject"); }
    void OnCompile() override { Record("OnCompile"); }
    void OnDropUnusedColumns() override { Record("OnDropUnusedColumns"); }
    void RefreshNode() override { Record("RefreshNode"); }

    QStringList* log = nullptr;
    const bool* waiting = nullptr;
    int result = 1;

private:
    int Record(const char* operation) {
        if (log != nullptr) {
            *log << QStringLiteral("%1 %2%3").arg(QString::fromLatin1(operation), GetEntry()->text(0),
                                                  waiting != nullptr && *waiting ? QStringLiteral(" waiting")
                                                                                 : QString());
        }
        return result;
    }
};

// A work bar, by default one of its own outside any main frame, whose tree the test fills with
// scripted nodes and file links. It also watches the wait cursor.
struct ScriptedTree {
    explicit ScriptedTree(CWorkBar* existing = nullptr)
        : owned(existing == nullptr ? std::make_unique<CWorkBar>() : nullptr),
          workBar(existing != nullptr ? existing : owned.get()) {
        // The guards nest, as the application's override cursors do.
        WaitCursor::setHandler([this](bool on) {
            depth += on ? 1 : -1;
            waiting = depth > 0;
        });
    }
    ~ScriptedTree() { WaitCursor::setHandler(nullptr); }
    ScriptedTree(const ScriptedTree&) = delete;
    ScriptedTree& operator=(const ScriptedTree&) = delete;

    AWorkTree* tree() const { return workBar->GetTreeCtrl(); }

    // A node below the parent (the project root when null) with the given names and bits.
    ScriptedNode* add(const QString& label, const QString& schema = {}, const QString& object = {},
                      long bits = ~0L, ATreeElement* parent = nullptr) {
        auto* node = new ScriptedNode();
        node->SetSchema(schema);
        node->SetObject(object);
        node->SetBitMask(bits);
        node->log = &log;
        node->waiting = &waiting;
        enter(node, label, parent);
        return node;
    }

    ATreeFile* addFile(const QString& path) {
        auto* file = new ATreeFile(path);
        enter(file, path, nullptr);
        return file;
    }

    void enter(ATreeElement* node, const QString& label, ATreeElement* parent) {
        ATreeElement* under = parent != nullptr ? parent : workBar->GetProjectRoot();
        node->ATreeElement::Create(tree(), label, -1, 0, under);
        node->SetAlreadyLoaded(1);
        workBar->RegisterTreeElement(node, node->GetEntry());
        under->GetEntry()->setExpanded(true);
    }

    // Makes the first node current and selects exactly the given nodes.
    void select(std::initializer_list<ATreeElement*> nodes) {
        tree()->ClearSelection();
        tree()->setCurrentItem((*nodes.begin())->GetEntry());
        for (ATreeElement* node : nodes) {
            node->GetEntry()->setSelected(true);
        }
    }

    bool inTree(const ATreeElement* node) const { return workBar->FindRegisteredEntry(node) != nullptr; }

    std::unique_ptr<CWorkBar> owned;
    CWorkBar* workBar;
    QStringList log;
    bool waiting = false;
    int depth = 0;
};
