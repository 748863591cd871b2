#include "Editor/AShowDDLView.h"

#include "AMenu/AMenu.h"
#include "Editor/EditorCommandIds.h"
#include "Frames/AFormView.h"
#include "Frames/ATabChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/Forms/FormDdl.h"
#include "platform/CommandIds.h"

#include <QContextMenuEvent>

namespace {

// The highlighting file type of Oracle SQL.
constexpr int OracleFileType = 2;

ATabChildFrm* FrameOf(QWidget* view) {
    return qobject_cast<ATabChildFrm*>(AChildFrm::FrameOf(view));
}

} // namespace

AShowDDLView::AShowDDLView(QWidget* parent) : CCrystalEditView(parent) {
    m_buffer.InitNew();
    AttachToBuffer(&m_buffer);
}

AShowDDLView::~AShowDDLView() {
    DetachFromBuffer();
}

void AShowDDLView::SetFileType(int fileType) {
    m_fileType = fileType;
    ResetView();
    update();
}

void AShowDDLView::OnInitialUpdate() {
    SetFileType(OracleFileType);
    CCrystalEditView::OnInitialUpdate();
}

std::uint32_t AShowDDLView::ParseLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt) {
    const ColouringDialect* dialect = DialectOfFileType(m_fileType);
    const LineText* chars = GetLineChars(line);
    if (dialect == nullptr || chars == nullptr) {
        return 0;
    }
    return ParseColouredLine(*dialect, *chars, cookie, blocks, stopAt);
}

void AShowDDLView::showEvent(QShowEvent* event) {
    CCrystalEditView::showEvent(event);
    ShowTheDDL();
}

void AShowDDLView::ShowTheDDL() {
    m_buffer.SetReadOnly(false);
    m_buffer.FreeAll();
    ATabChildFrm* frame = FrameOf(this);
    auto* form = frame != nullptr ? dynamic_cast<AFormView*>(frame->GetViewAt(0)) : nullptr;
    if (form == nullptr) {
        m_buffer.InitNew();
    } else {
        SetFileType(form->GetEditType());
        m_buffer.LoadFromStringA(FormDdl::Text(*form, form->GetModifyState() != 0));
        // The window's tab keeps the form's name while this tab shows.
        if (AViewContainer* own = GetContainer(); own != nullptr && form->GetContainer() != nullptr) {
            own->SetNewTitle(form->GetContainer()->GetShortTitle());
            own->SetNewIcon(form->GetContainer()->GetNewIcon());
        }
    }
    m_buffer.SetReadOnly(true);
    SetCursorPos(QPoint(0, 0));
    SetSelection(QPoint(0, 0), QPoint(0, 0));
    ResetView();
    update();
}

void AShowDDLView::contextMenuEvent(QContextMenuEvent* event) {
    AMenu menu(this);
    menu.AppendMenuItem(EditorCommand::Copy);
    menu.AppendMenuItem(EditorCommand::SelectAll);
    menu.TrackPopupMenu(event->globalPos(), this);
    event->accept();
}

bool AShowDDLView::OnCommand(int commandId) {
    if (commandId == CommandId::SaveObject) {
        if (ATabChildFrm* frame = FrameOf(this); frame != nullptr) {
            frame->OnCommand(commandId);
        }
        return true;
    }
    return CCrystalEditView::OnCommand(commandId);
}

bool AShowDDLView::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId == CommandId::SaveObject) {
        state.enabled = true;
        return true;
    }
    return CCrystalEditView::OnUpdateCommand(commandId, state);
}
