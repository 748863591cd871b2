#include "ExplainPlan/AEditExplainPlanView.h"

#include "platform/CommandIds.h"
#include "platform/CommandState.h"

#include <QPoint>
#include <algorithm>
#include <array>

namespace {

// The commands of the SQL editor that have no meaning here.
constexpr std::array<int, 5> DisabledCommands{CommandId::Commit, CommandId::Rollback, CommandId::SaveObject,
                                              CommandId::FileSave, CommandId::SaveAs};

bool IsDisabled(int commandId) {
    return std::find(DisabledCommands.begin(), DisabledCommands.end(), commandId) != DisabledCommands.end();
}

} // namespace

AEditExplainPlanView::AEditExplainPlanView(CSampleDoc* document, QWidget* parent)
    : CSampleView(document, parent) {
    SetFileType(Oracle);
}

QString AEditExplainPlanView::ExplainedLine() {
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    const int line = start.y();
    if (line < 0 || line >= GetLineCount()) {
        return {};
    }
    QString text;
    GetText(QPoint(0, line), QPoint(GetLineLength(line), line), text);
    return text;
}

void AEditExplainPlanView::ExplainText(const QString& text) {
    if (m_explain) {
        m_explain(text);
    }
}

bool AEditExplainPlanView::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::Execute:
    case CommandId::ExecuteStatement:
        ExplainText(ExplainedSelection());
        return true;
    case CommandId::ExecuteCurrentLine:
        ExplainText(ExplainedLine());
        return true;
    default:
        return IsDisabled(commandId) || CSampleView::OnCommand(commandId);
    }
}

bool AEditExplainPlanView::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId == CommandId::Execute || commandId == CommandId::ExecuteStatement ||
        commandId == CommandId::ExecuteCurrentLine) {
        state.enabled = !m_offered || m_offered();
        return true;
    }
    if (IsDisabled(commandId)) {
        state.enabled = false;
        return true;
    }
    return CSampleView::OnUpdateCommand(commandId, state);
}
