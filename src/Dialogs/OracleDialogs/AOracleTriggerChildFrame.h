#pragma once

#include "Frames/AChildFrm.h"

class AOracleTriggerDlg;
class AOracleTriggerView;
class CSampleDoc;

// The window of the Oracle trigger editor: the form above the trigger's body in a splitter. The
// body is the text of the window's document, which starts with the body the tree node read, or
// the template of a new trigger. The two views know each other through the window.
class AOracleTriggerChildFrame : public AChildFrm {
    Q_OBJECT
public:
    AOracleTriggerChildFrame();

    AOracleTriggerDlg* GetForm() const { return m_form; }
    AOracleTriggerView* GetBody() const { return m_body; }
    CSampleDoc* GetDocument() const { return m_document; }
    // The view that has the focus, the form when neither has.
    QWidget* GetActiveView() const override;

private:
    CSampleDoc* m_document;
    AOracleTriggerDlg* m_form;
    AOracleTriggerView* m_body;
};
