#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Editor/CSampleDoc.h"
#include "Frames/ASplitterWnd.h"

AOracleTriggerChildFrame::AOracleTriggerChildFrame()
    : m_document(new CSampleDoc(this)), m_form(new AOracleTriggerDlg),
      m_body(new AOracleTriggerView(m_document)) {
    // The views have read what the node handed over; the document takes the body now.
    m_document->OnNewDocument();
    auto* splitter = new ASplitterWnd(Qt::Vertical);
    splitter->addWidget(m_form);
    splitter->addWidget(m_body);
    splitter->setStretchFactor(1, 1);
    m_form->SetBodyView(m_body);
    m_body->SetForm(m_form);
    SetClient(splitter);
    SetSplitterEnabled(1);
    SetDocument(m_document);
}

QWidget* AOracleTriggerChildFrame::GetActiveView() const {
    QWidget* view = AChildFrm::GetActiveView();
    return view == m_body ? view : m_form;
}
