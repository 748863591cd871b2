#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"

#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgDoc.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Frames/ASplitterWnd.h"

AOracleViewDlgFrame::AOracleViewDlgFrame()
    : m_document(new AOracleViewDlgDoc(this)), m_form(new AOracleViewDlg),
      m_query(new AOracleViewDlgView(m_document)) {
    AddEditToolBar();
    // The views have read what the node handed over; the document takes the query now.
    m_document->OnNewDocument();
    auto* splitter = new ASplitterWnd(Qt::Vertical);
    splitter->addWidget(m_form);
    splitter->addWidget(m_query);
    splitter->setStretchFactor(1, 1);
    m_form->SetQueryView(m_query);
    m_query->SetForm(m_form);
    SetClient(splitter);
    SetSplitterEnabled(1);
    SetDocument(m_document);
}

QWidget* AOracleViewDlgFrame::GetActiveView() const {
    QWidget* view = AChildFrm::GetActiveView();
    return view == m_query ? view : m_form;
}
