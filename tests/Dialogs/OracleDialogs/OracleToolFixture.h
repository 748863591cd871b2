#pragma once

#include "Editor/SqlWindowFixture.h"
#include "FakeOracleClient.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Sessionmanagement/ASessionView.h"
#include "Settings/ARegKey.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"

#include <QElapsedTimer>
#include <functional>

// The started program on the Oracle stand-in's dictionary, with an Oracle connection node logged
// on as SYSTEM (a DBA) selected in its work bar.
class OracleToolFixture : public SqlWindowFixture {
protected:
    void SetUp() override {
        useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        SqlWindowFixture::SetUp();
        logOn(QStringLiteral("system"), QStringLiteral("manager"));
    }
    void TearDown() override {
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList())
            delete open;
        SqlWindowFixture::TearDown();
        login.reset();
        useClientLibrary(QString());
    }

    // A connection node logged on as the user, selected.
    void logOn(const QString& userName, const QString& password) {
        login = std::make_unique<AOracleConnection>();
        ASSERT_EQ(login->connect(userName, password, QStringLiteral("ORCL")), 0);
        root = tree->add(QStringLiteral("connection"));
        root->SetType(ConnectionKinds::ofDbType(DbType::Oracle)->rootElement);
        user = userName.toUpper();
        database = QStringLiteral("ORCL");
        root->SetConnection(login.get(), &user, nullptr, &database, nullptr, nullptr);
        tree->select({root});
    }

    // Waits (with a generous bound) until the condition holds.
    static bool eventually(const std::function<bool()>& condition, int boundMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < boundMs)
            QTest::qWait(5);
        return condition();
    }
    // Waits until the work sent on the connection's worker (the node's, unless another is given)
    // has answered.
    bool settled(const AConnection* connection = nullptr) const {
        const AConnection* on = connection != nullptr ? connection : login.get();
        return eventually([on] {
            const TreeListingLane* lane = TreeListingLane::Find(on);
            return lane == nullptr || !lane->Busy();
        });
    }
    // The session manager as its command opens it, once its list is in (read on a worker).
    ASessionView* openSessionManager() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::Session, true);
        execute(CommandId::SessionManager);
        AChildFrm* window = activeWindow();
        auto* view = window != nullptr ? qobject_cast<ASessionView*>(window->GetClient()) : nullptr;
        if (view != nullptr && !settled())
            return nullptr;
        return view;
    }
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    bool execute(int command) { return frame->GetCommandRouter()->Execute(command); }

    FakeOracle::Scope fake;
    std::unique_ptr<AOracleConnection> login;
    ScriptedNode* root = nullptr;
    QString user;
    QString database;
};
