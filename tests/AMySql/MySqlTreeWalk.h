#pragma once

#include "../Shell/ShellFixture.h"
#include "MySqlTestLogins.h"
#include "Tree/TreeListingLane.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

// The tree walks of the MySQL tests against the MariaDB test server, with their logins.
namespace MySqlTreeWalk {

using MySqlTestLogins::Admin;
using MySqlTestLogins::Connect;
using MySqlTestLogins::Login;
using MySqlTestLogins::Run;
using MySqlTestLogins::Session;
using MySqlTestLogins::Test;

inline bool Busy(const ATreeElement* node) {
    TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
    return lane != nullptr && lane->Busy();
}

inline QString Label(const ATreeElement* node) {
    return node->GetEntry()->text(0);
}

inline QStringList Labels(const ATreeElement* node) {
    QStringList labels;
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        labels << node->GetEntry()->child(i)->text(0);
    }
    return labels;
}

// Selects the node and expands it, waiting for its listing.
inline void Expand(CWorkBar* bar, ATreeElement* node) {
    bar->SelectAndMakeCurrent(node->GetEntry());
    node->GetEntry()->setExpanded(true);
    node->OnExpanding();
    // The folders' counts come on the worker after the listing or the folders themselves.
    ASSERT_TRUE(WaitFor([node] { return !Busy(node); })) << qPrintable(Label(node));
}

// The child whose label is the text, or begins with it followed by a count.
inline ATreeElement* Child(CWorkBar* bar, const ATreeElement* node, const QString& label) {
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        QTreeWidgetItem* item = node->GetEntry()->child(i);
        if (item->text(0) == label || item->text(0).startsWith(label + QStringLiteral(" ["))) {
            return bar->FindElementByItem(item);
        }
    }
    ADD_FAILURE() << "no child " << qPrintable(label) << " under " << qPrintable(Label(node));
    return nullptr;
}

// The node at the path below the node, expanding every step.
inline ATreeElement* At(CWorkBar* bar, ATreeElement* node, const QStringList& path) {
    for (const QString& step : path) {
        Expand(bar, node);
        node = Child(bar, node, step);
        if (node == nullptr) {
            return nullptr;
        }
    }
    return node;
}

} // namespace MySqlTreeWalk
