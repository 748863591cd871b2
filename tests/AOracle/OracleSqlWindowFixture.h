#pragma once

#include "Editor/CSampleView.h"
#include "Editor/TextViewArea.h"
#include "Grid/CMyGridView.h"
#include "OracleProgramFixture.h"
#include "support/EditorText.h"

#include <QSignalSpy>

// The started program logged on as HR to the stand-in from its work bar, with an SQL window
// opened on the connection node by the main frame's command.
class OracleSqlWindowFixture : public OracleProgramFixture {
protected:
    void OpenWindow() {
        root = Unit("HR", "hr", {});
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(Trigger(CommandId::SqlWindow));
        editor = activeEditor();
        ASSERT_NE(editor, nullptr);
        grid = loggedOnGrid(editor);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(Output());
        activeWindow()->resize(900, 600);
        editor->setFocus();
    }
    // The text run by F9 in the editor; true when the run ended in time.
    bool Run(const QString& text) {
        typeInto(editor, text);
        QSignalSpy finished(grid, &CMyGridView::runFinished);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        return !finished.isEmpty() || finished.wait(20000);
    }

    ATreeElement* root = nullptr;
    CSampleView* editor = nullptr;
    CMyGridView* grid = nullptr;
};
