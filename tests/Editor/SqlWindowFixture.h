#pragma once

#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Frames/AChildFrm.h"
#include "Frames/CChildFrame.h"
#include "Grid/CMyGridView.h"
#include "Settings/ARegKey.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "platform/AppContext.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedTree.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The started program with its main frame and work bar, whose tree the test fills.
class SqlWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppContext::ReadRegistryValues();
        InstallDefaultPreferences(AppContext::GetXMLPath());
        m_arguments = {QByteArray("korvane")};
        m_argv = {m_arguments[0].data()};
        m_argc = 1;
        app = std::make_unique<CKorvaneApp>(m_argc, m_argv.data());
        boxes = std::make_unique<MessageRecorder>();
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        tree = std::make_unique<ScriptedTree>(frame->GetWorkBar());
    }
    void TearDown() override {
        tree.reset();
        for (QMdiSubWindow* window : frame->GetMdiArea()->subWindowList()) {
            if (auto* child = qobject_cast<AChildFrm*>(window); child != nullptr) {
                child->SetCloseDocument(0);
                child->CloseWithoutSaving();
            }
        }
        frame->close();
        boxes.reset();
        app.reset();
    }

    // The Oracle client library the program loads; the scripted one stands in for Oracle's.
    static void useClientLibrary(const QString& path) {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), path);
    }

    // A node of the element type below the parent (the project root when null), selected.
    ScriptedNode* node(int type, const QString& schema = {}, const QString& object = {},
                       ATreeElement* parent = nullptr) {
        ScriptedNode* made = tree->add(QStringLiteral("node %1").arg(type), schema, object, ~0L, parent);
        made->SetType(type);
        tree->select({made});
        return made;
    }

    // The window the last opener put in the workspace, and its editor.
    AChildFrm* activeWindow() const {
        return qobject_cast<AChildFrm*>(
            frame->GetMdiArea()->subWindowList().value(frame->GetMdiArea()->subWindowList().size() - 1));
    }
    CSampleView* activeEditor() const {
        AChildFrm* window = activeWindow();
        return window != nullptr ? qobject_cast<CSampleView*>(window->GetEditView()) : nullptr;
    }
    // The main frame's action of the command, as its menu, tool bar and key give it, once its
    // state has been asked; false when it stays greyed.
    bool trigger(int command) const {
        QAction* given = frame->GetCommandRouter()->GetAction(command);
        if (given == nullptr || !QTest::qWaitFor([given] { return given->isEnabled(); }, 5000)) {
            return false;
        }
        given->trigger();
        return true;
    }
    // The editor's result grid once its own session has answered the logon (in, or failed with
    // its line written); null without a grid or when no answer came in time.
    static CMyGridView* loggedOnGrid(CSampleView* editor) {
        CMyGridView* grid = editor != nullptr ? editor->GetGridView() : nullptr;
        if (grid == nullptr || !QTest::qWaitFor([grid] { return !grid->IsLoggingOn(); }, 20000)) {
            return nullptr;
        }
        return grid;
    }
    CSampleDoc* activeDocument() const {
        CSampleView* editor = activeEditor();
        return editor != nullptr ? editor->GetDocument() : nullptr;
    }
    QStringList lines() const {
        QStringList result;
        CSampleDoc* document = activeDocument();
        for (int line = 0; document != nullptr && line < document->GetTextBuffer().GetLineCount(); ++line) {
            result << document->GetTextBuffer().GetLineString(line);
        }
        return result;
    }
    int windowCount() const { return static_cast<int>(frame->GetMdiArea()->subWindowList().size()); }

    std::unique_ptr<CKorvaneApp> app;
    std::unique_ptr<MessageRecorder> boxes;
    CMainFrame* frame = nullptr;
    std::unique_ptr<ScriptedTree> tree;

private:
    std::vector<QByteArray> m_arguments;
    std::vector<char*> m_argv;
    int m_argc = 0;
};
