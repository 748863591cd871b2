#pragma once

#include "Editor/CSampleView.h"
#include "Editor/SqlWindowFixture.h"
#include "Editor/TextViewArea.h"
#include "Frames/ASplitterWnd.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridSystemCases.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "support/EditorText.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <functional>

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
        grid = loggedOnGrid(editor);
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
    // (Of another window's editor when one is given.)
    void type(const QString& text, CSampleView* into = nullptr) {
        typeInto(into != nullptr ? into : editor, text);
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
    QAction* action(int command) const { return frame->GetCommandRouter()->GetAction(command); }
    QToolBar* browseBar() const { return window->GetBar(AChildFrm::Bar::BrowseEdit); }
    // The button of the command on the window's own tool bar.
    QWidget* button(int command) const {
        QToolBar* bar = browseBar();
        return bar != nullptr ? bar->widgetForAction(action(command)) : nullptr;
    }
    // Clicks the button as a user would, once the window's states have been asked; false when
    // the button is not there or stays greyed.
    bool click(int command) {
        QWidget* pressed = button(command);
        if (pressed == nullptr || !eventually([pressed] { return pressed->isEnabled(); }))
            return false;
        QTest::mouseClick(pressed, Qt::LeftButton);
        return true;
    }
    // Waits (at most a few seconds, for the command states' refresh) until the condition holds.
    static bool eventually(const std::function<bool()>& condition) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < 5000)
            QTest::qWait(5);
        return condition();
    }
    // A cell of the grid (its second row unless told) typed over and ended with Enter, as the user
    // edits it.
    static void editCell(ABrowseGridCtrl* cells, int column, const QString& text, int row = 1) {
        const QModelIndex cell = cells->Model()->index(row, column);
        cells->setFocus();
        cells->setCurrentIndex(cell);
        static_cast<QAbstractItemView*>(cells)->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(cells->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid ends the edit, and sends the update, on its next round of events.
        EXPECT_TRUE(QTest::qWaitFor([cells] { return cells->GetEditFlag() == 0; }, 5000));
    }
    // Runs the text in the editor by F9 and asserts the run ended well.
    void run(const QString& text) {
        type(text);
        ASSERT_TRUE(pressF9AndWait()) << qPrintable(output());
    }

    std::unique_ptr<GridSystems::SystemScope> scope;
    std::unique_ptr<AConnection> login;
    CBrowseChildFrame* window = nullptr;
    CSampleView* editor = nullptr;
    CMyGridView* grid = nullptr;
};
