#pragma once

#include "Frames/AChildFrm.h"

class AOracleViewDlg;
class AOracleViewDlgDoc;
class AOracleViewDlgView;

// The window of the Oracle view editor: the edit bar, and the small form above the view's query
// in a splitter. The query is the text of the window's document. The two views know each other
// through the window.
class AOracleViewDlgFrame : public AChildFrm {
    Q_OBJECT
public:
    AOracleViewDlgFrame();

    AOracleViewDlg* GetForm() const { return m_form; }
    AOracleViewDlgView* GetQuery() const { return m_query; }
    AOracleViewDlgDoc* GetDocument() const { return m_document; }
    // The view that has the focus, the form when neither has.
    QWidget* GetActiveView() const override;

private:
    AOracleViewDlgDoc* m_document;
    AOracleViewDlg* m_form;
    AOracleViewDlgView* m_query;
};
