#include "Frames/CReportView.h"

#include "Frames/AChildFrm.h"
#include "Frames/WindowCommandIds.h"

#include <QResizeEvent>

CReportView::CReportView(QWidget* parent) : AView(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

CReportView::~CReportView() = default;

void CReportView::OnInitialUpdate() {
    AView::OnInitialUpdate();
    if (m_controlCreated != 0)
        return;
    m_report.Create(this, rect(), 0);
    m_report.SetHost(this);
    m_controlCreated = 1;
}

bool CReportView::OnCommand(int commandId) {
    switch (commandId) {
    case WindowCommand::Close:
        // The frame's close check decides (a refusing document keeps the window).
        if (AChildFrm* frame = AChildFrm::FrameOf(parentWidget()))
            frame->close();
        return true;
    case WindowCommand::Save:
    case WindowCommand::SaveAs:
        return true;
    default:
        return AView::OnCommand(commandId);
    }
}

bool CReportView::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case WindowCommand::Close:
        state.enabled = true;
        return true;
    case WindowCommand::Save:
    case WindowCommand::SaveAs:
        state.enabled = false;
        return true;
    default:
        return AView::OnUpdateCommand(commandId, state);
    }
}

void CReportView::CloseRow(int) {}

int CReportView::OpenRow(int) {
    return -1;
}

void CReportView::resizeEvent(QResizeEvent* event) {
    AView::resizeEvent(event);
    if (m_controlCreated != 0)
        m_report.setGeometry(QRect(QPoint(0, 0), event->size()));
}

void CReportView::focusInEvent(QFocusEvent* event) {
    AView::focusInEvent(event);
    if (m_controlCreated != 0)
        m_report.setFocus(Qt::OtherFocusReason);
}

void CReportView::paintEvent(QPaintEvent*) {}
