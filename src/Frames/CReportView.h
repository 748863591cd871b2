#pragma once

#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Frames/AView.h"

// The view of the program's list windows: one report control over the whole client area, made
// at the first initial update. The view paints nothing and passes the focus on to the control.
// A list is never saved: Save and Save As are shown disabled, Close closes the window through
// its frame's close check. A derived window shows expandable rows by overriding OpenRow and
// CloseRow, which the control calls after a sort.
class CReportView : public AView, public ReportRowHost {
    Q_OBJECT
public:
    explicit CReportView(QWidget* parent = nullptr);
    ~CReportView() override;

    void OnInitialUpdate() override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // The base does nothing.
    void CloseRow(int row) override;
    // The base inserts nothing: -1.
    int OpenRow(int row) override;

    CReportCtrl& GetReportCtrl() { return m_report; }
    CReportCtrl* GetReportCtrlPtr() { return &m_report; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CReportCtrl m_report;
    int m_controlCreated = 0;
};
