#pragma once

#include "../Kernel/CursorRun.h"
#include "../Shell/ShellFixture.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "support/TestServers.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

// Logins and tree walks of the MySQL tests against the MariaDB test server.
namespace MySqlTreeWalk {

struct Login {
    QString user;
    QString password;
};

inline Login Admin(const ServerSettings& server) {
    return {server.adminUser, server.adminPassword};
}
inline Login Test(const ServerSettings& server) {
    return {server.user, server.password};
}

// A connection node logged in silently, as a stored profile makes it; null when it failed.
inline ATreeMySqlRoot* Connect(CWorkBar* bar, const ServerSettings& server, const Login& login,
                               const QString& database, const QString& port = {}) {
    const QString usedPort = port.isEmpty() ? server.port : port;
    auto* root = new ATreeMySqlRoot(&server.host, &usedPort, &login.user, &login.password, &database);
    return bar->CreateAndRegister(root, bar->GetProjectRoot()) ? root : nullptr;
}

// A session of the test's own, for what it sets up and checks.
inline std::unique_ptr<AMySqlConnection> Session(const ServerSettings& server, const Login& login) {
    auto session = std::make_unique<AMySqlConnection>();
    QString host = server.host, user = login.user, password = login.password, port = server.port;
    EXPECT_FALSE(session->connect(&host, &user, &password, &port)) << qPrintable(session->GetError());
    return session;
}

inline CursorRun Run(AMySqlConnection* session, const QString& statement, int columns = 0) {
    return runStatement<AMySqlCursor>(session, statement, columns);
}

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
    ASSERT_TRUE(WaitFor([node] { return node->GetAlreadyLoaded() != 0 || !Busy(node); })) << qPrintable(Label(node));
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
