#pragma once

#include "DBUtilities/AOracleUtil.h"
#include "FakeOracleClient.h"
#include "Frames/AFormView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Settings/ARegKey.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Shell/ShellFixture.h"
#include "Tree/HandOverState.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedTree.h"
#include "support/StandInBreaks.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A main frame with its work bar and output window, logged in as HR on the stand-in's dictionary
// of the sample schemas, and a scripted node of the tree that the forms open on.
class OracleFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        InstallTestPreferences();
        HandOverState::SetApplication(&state);
        main = std::make_unique<CMainFrame>();
        ASSERT_TRUE(main->Create());
        main->resize(1200, 900);
        main->show();
        tree = std::make_unique<ScriptedTree>(main->GetWorkBar());
        ASSERT_EQ(connection.connect(QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    }

    void TearDown() override {
        for (QMdiSubWindow* window : main->GetMdiArea()->subWindowList()) {
            delete window;
        }
        tree.reset();
        main.reset();
        // The watch bar's first entry belongs to the state, which the application would free.
        AOracleUtil::DeleteAllWatchList();
        HandOverState::SetApplication(nullptr);
        connection.disconnect();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }

    // A node of HR with the element type code, selected in the tree; object names an object.
    ScriptedNode* Select(const QString& label, int type, const QString& object = QString()) {
        ScriptedNode* node = tree->add(label, QStringLiteral("HR"), object);
        node->SetType(type);
        node->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
        tree->select({node});
        return node;
    }

    // Rows of the test's own objects in the dictionary.
    static void Dictionary(const std::vector<std::string>& statements) {
        for (const std::string& statement : statements) {
            std::string error;
            ASSERT_TRUE(FakeOracle::dictionaryStatement(statement, &error)) << error << "\n" << statement;
        }
    }

    // The statements the session sent that are not queries, in order.
    static std::vector<std::string> Ddl() {
        std::vector<std::string> ddl;
        for (const std::string& statement : FakeOracle::executed(0)) {
            if (QString::fromStdString(statement.substr(0, 6))
                    .compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0) {
                ddl.push_back(statement);
            }
        }
        return ddl;
    }

    QStringList OutputLines() const {
        return main->GetOutputBar()->GetOutputEdit()->toPlainText().split(QLatin1Char('\n'),
                                                                          Qt::SkipEmptyParts);
    }

    // Until the save the form was given has ended: the form takes input again once its
    // statements have answered, or its window has gone.
    static void UntilSaved(QWidget* form) {
        const QPointer<QWidget> saving(form);
        EXPECT_TRUE(WaitFor([&saving] { return saving.isNull() || saving->isEnabled(); }))
            << "the save ended";
    }

    // Until the form's load (its opening, or what a choice in it reads) has ended: nothing waits
    // or runs on the connection's lane, and the form and its page take input again, or its window
    // has gone.
    void UntilLoaded(QWidget* form) const {
        const QPointer<QWidget> loading(form);
        const auto* view = qobject_cast<AFormView*>(form);
        const QPointer<QWidget> page(view != nullptr ? view->GetFormPage() : form);
        EXPECT_TRUE(WaitFor([this, &loading, &page] {
            const TreeListingLane* lane = TreeListingLane::Find(&connection);
            return loading.isNull() ||
                   ((lane == nullptr || !lane->Busy()) && loading->isEnabled() && page->isEnabled());
        })) << "the load ended";
    }

    // Saves the form with Save object as the main frame gives it and, once the server holds the
    // statement the pattern finds (it waits for a break), breaks the save off as the user does:
    // Escape in the form, or closing its window (the typed values let go when it asks). The hold
    // is forgotten after. False when Save object was not offered or the server held nothing.
    bool SaveBrokenOff(QWidget* form, QMdiSubWindow* window, const std::string& pattern, bool closing) {
        FakeOracle::everySession().onPattern(pattern).blockUntilBreak();
        bool held = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (held || !StandInReceived(pattern.c_str(), false)) {
                return;
            }
            held = true;
            if (closing) {
                boxes.answer(MessageBox::IdNo);
                window->close();
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(form, &press);
            }
        });
        poll.start();
        form->setFocus();
        CommandRouter* router = main->GetCommandRouter();
        router->Refresh();
        QAction* save = router->GetAction(CommandId::SaveObject);
        const bool offered = save->isEnabled();
        if (offered) {
            save->trigger();
            UntilSaved(form);
        }
        EXPECT_TRUE(!held || StandInReceived(pattern.c_str(), true)) << "the stand-in saw the break";
        FakeOracle::everySession().forgetPattern(pattern);
        return offered && held;
    }

    FakeOracle::Scope fake;
    HandOverState state;
    std::unique_ptr<CMainFrame> main;
    std::unique_ptr<ScriptedTree> tree;
    AOracleConnection connection;
    MessageRecorder boxes;
};
