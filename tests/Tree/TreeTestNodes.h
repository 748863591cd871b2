#pragma once

#include "Kernel/AConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeNodeClass.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "support/MessageRecorder.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

// A database folder: it counts what the test says and loads that many children on its first
// expansion.
class TestFolderNode : public ATreeElement {
public:
    using ATreeElement::Create;
    explicit TestFolderNode(int children = 0) : m_children(children) {
        SetType(101);
        ++alive;
    }
    ~TestFolderNode() override { --alive; }

    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    int checkChild() override { return m_children; }
    void OnExpanding() override;
    void OnClick() override;

    void SetChildren(int children) { m_children = children; }
    int clicks = 0;
    static inline int alive = 0;

private:
    int m_children;
};

// A connection node registered as the MySQL connection node: its creation "logs in" unless told
// to refuse, and it owns its connection unless it is a clone.
class TestConnectionNode : public ATreeElement {
    KORVANE_TREE_ELEMENT(TestConnectionNode)
public:
    TestConnectionNode() {
        SetClassName("ATreeMySqlRoot");
        InitializeClass(nullptr);
        ++alive;
    }
    ~TestConnectionNode() override;

    void InitializeClass(const QStringList* parameters) override;
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    ATreeElement* Clone(ATreeElement* parent, AConnection* connection) override;
    void deInitElement() override;

    static inline bool refuseLogin = false;
    static inline int alive = 0;

private:
    std::unique_ptr<AConnection> m_ownConnection;
    QString m_user = QStringLiteral("root");
    QString m_password;
    QString m_database = QStringLiteral("test");
    QString m_host = QStringLiteral("localhost");
    QString m_port = QStringLiteral("3306");
};

// The main frame with its work bar, as the program shows it.
class TreeFixture : public ::testing::Test {
protected:
    void SetUp() override;

    CWorkBar* bar() const { return frame->GetWorkBar(); }
    AWorkTree* tree() const { return bar()->GetTreeCtrl(); }
    ATreeElement* root() const;
    // A node created under the parent and registered, as the expansion code does it.
    template <typename Node> Node* add(ATreeElement* parent, Node* node) {
        EXPECT_TRUE(node->Create(tree(), parent));
        bar()->RegisterTreeElement(node, node->GetEntry());
        return node;
    }
    TestFolderNode* addFolder(ATreeElement* parent, const QString& title, int children = 0);
    int registeredCount() const;
    bool flag(ToolFlag which) const { return frame->GetToolStateFlags().Get(which) != 0; }
    void setOption(int option, const QString& value) {
        frame->GetPreferences()->GetDialogOptions()[option] = value;
    }

    MessageRecorder boxes;
    std::unique_ptr<CMainFrame> frame;
};
