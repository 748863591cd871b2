#pragma once

#include "Frames/AChildFrm.h"

class AEditExplainPlanDoc;
class AEditExplainPlanView;
class AOracleExplainPlanDlg;
class ASplitterWnd;
class QToolBar;

// The window of the explain plan tool: the statement pane above the plan form in a splitter,
// with the Start SQL and Cancel SQL bar and the context help bar. The pane's Execute hands its
// text to the form, which explains it.
class AOracleExplainPlanChildFrame : public AChildFrm {
    Q_OBJECT
public:
    static constexpr int ToolBarId = 356;
    // The pane's first height; the form takes the rest.
    static constexpr int PaneHeight = 100;

    AOracleExplainPlanChildFrame();

    AEditExplainPlanDoc* GetDocument() const { return m_document; }
    AEditExplainPlanView* GetStatementPane() const { return m_pane; }
    AOracleExplainPlanDlg* GetForm() const { return m_form; }
    ASplitterWnd* GetSplitter() const { return m_splitter; }
    QToolBar* GetPlanToolBar() const { return m_toolBar; }
    // The pane when it has the focus, the form otherwise.
    QWidget* GetActiveView() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AEditExplainPlanDoc* m_document;
    AEditExplainPlanView* m_pane;
    AOracleExplainPlanDlg* m_form;
    ASplitterWnd* m_splitter;
    QToolBar* m_toolBar;
    bool m_rowsPlaced = false;
};
