#include "Dialogs/OracleDialogs/AOracleObjectTextView.h"

#include "Editor/CCrystalTextBuffer.h"
#include "platform/CommandIds.h"

#include <algorithm>
#include <array>

namespace {

// The editor's own execute and browse do not run in an object form's pane.
constexpr std::array<int, 3> IgnoredCommands{CommandId::Execute, CommandId::ExecuteStatement,
                                             CommandId::ExecuteCurrentLine};

bool IsIgnored(int commandId) {
    return std::find(IgnoredCommands.begin(), IgnoredCommands.end(), commandId) != IgnoredCommands.end();
}

} // namespace

AOracleObjectTextView::AOracleObjectTextView(CSampleDoc* document, QWidget* parent)
    : CSampleView(document, parent) {
    SetOnlyTextContextMenu();
    SetFileType(Oracle);
}

void AOracleObjectTextView::GetTheSelection(QPoint& start, QPoint& end) {
    GetSelection(start, end);
}

QString AOracleObjectTextView::GetTheText(QPoint start, QPoint end) const {
    QString text;
    GetText(start, end, text);
    return text;
}

void AOracleObjectTextView::ReplaceText(const QString& text, bool cut) {
    if (CCrystalTextBuffer* buffer = LocateTextBuffer(); buffer != nullptr) {
        buffer->FreeAll();
        buffer->InitNew(CCrystalTextBuffer::NewTextMode, false);
        buffer->LoadFromString(text);
        buffer->SetModified(false);
    }
    ShowCutText(cut);
}

bool AOracleObjectTextView::IsTextModified() {
    const CCrystalTextBuffer* buffer = LocateTextBuffer();
    return buffer != nullptr && buffer->IsModified();
}

void AOracleObjectTextView::MarkSaved() {
    if (CCrystalTextBuffer* buffer = LocateTextBuffer(); buffer != nullptr) {
        buffer->SetModified(false);
    }
}

void AOracleObjectTextView::ShowCutText(bool cut) {
    m_cut = cut;
    SetReadOnly(cut);
}

bool AOracleObjectTextView::OnCommand(int commandId) {
    if (IsIgnored(commandId)) {
        return true;
    }
    if (commandId == CommandId::SaveObject) {
        SaveObject();
        return true;
    }
    return CSampleView::OnCommand(commandId);
}

bool AOracleObjectTextView::OnUpdateCommand(int commandId, CommandState& state) {
    if (IsIgnored(commandId)) {
        state.enabled = false;
        return true;
    }
    if (commandId == CommandId::SaveObject) {
        // The pane's save says itself when there is nothing to save; a save that waits for the
        // server (its window grey) is not given again.
        const QWidget* saving = m_savingForm != nullptr ? m_savingForm.data() : this;
        state.enabled = isEnabled() && saving->isEnabled();
        return true;
    }
    return CSampleView::OnUpdateCommand(commandId, state);
}
