#pragma once

#include "Editor/CSampleView.h"
#include "Editor/SqlWindowFixture.h"
#include "Editor/TextViewArea.h"
#include "Frames/ASplitterWnd.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridSystemCases.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"

#include <QSignalSpy>

// The started program with a connection node of the system in its work bar, on a real session
// (the scripted client for Oracle), and a browse window opened on it by Ctrl+M.
class BrowseWindowTest : public SqlWindowFixture,
                         public ::testing::WithParamInterface<GridSystems::SystemCase> {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        const GridSystems::SystemCase& system = GetParam();
        login = GridSystems::logIn(system, scope);
        if (!login)
            return;
        ScriptedNode* root = tree->add(QStringLiteral("connection"));
        root->SetType(ConnectionKinds::ofDbType(system.dbType)->rootElement);
        QString user = QStringLiteral("tester");
        root->SetConnection(login.get(), &user, nullptr, nullptr, nullptr, nullptr);
        tree->select({root});
        ASSERT_TRUE(frame->GetCommandRouter()->Execute(CommandId::SqlWindow));
        window = qobject_cast<CBrowseChildFrame*>(activeWindow());
        ASSERT_NE(window, nullptr);
        editor = activeEditor();
        ASSERT_NE(editor, nullptr);
        grid = editor->GetGridView();
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
        window->resize(800, 600);
        editor->setFocus();
    }
    void TearDown() override {
        for (QMdiSubWindow* open : frame->GetMdiArea()->subWindowList())
            delete open;
        login.reset();
        scope.reset();
        SqlWindowFixture::TearDown();
    }

    // The editor's whole text becomes this, with nothing selected.
    void type(const QString& text) {
        editor->SelectAll();
        editor->DeleteCurrentSelection();
        int endLine = 0;
        int endChar = 0;
        editor->GetTextBuffer()->InsertText(editor, 0, 0, text, endLine, endChar);
        editor->SetSelection(QPoint(0, 0), QPoint(0, 0));
        editor->SetCursorPos(QPoint(0, 0));
    }
    // F9 in the editor; true when the run ended in time.
    bool pressF9AndWait(int timeoutMs = 20000) {
        QSignalSpy finished(grid, &CMyGridView::runFinished);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        return !finished.isEmpty() || finished.wait(timeoutMs);
    }
    bool gridRowShown() const { return window->GetSplitter()->IsPaneShown(CBrowseChildFrame::GridRow); }
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    bool execute(int command) { return frame->GetCommandRouter()->Execute(command); }

    std::unique_ptr<GridSystems::SystemScope> scope;
    std::unique_ptr<AConnection> login;
    CBrowseChildFrame* window = nullptr;
    CSampleView* editor = nullptr;
    CMyGridView* grid = nullptr;
};
