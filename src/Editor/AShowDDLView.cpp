#include "Editor/AShowDDLView.h"

#include "AMenu/AMenu.h"
#include "Editor/CSampleDoc.h"
#include "Editor/EditorCommandIds.h"
#include "Frames/AFormView.h"
#include "Frames/ATabChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/Forms/FormDdl.h"
#include "Tree/ConnectionTurn.h"
#include "platform/CommandIds.h"

#include <QContextMenuEvent>
#include <QPointer>

namespace {

ATabChildFrm* FrameOf(QWidget* view) {
    return qobject_cast<ATabChildFrm*>(AChildFrm::FrameOf(view));
}

} // namespace

AShowDDLView::AShowDDLView(QWidget* parent) : CSampleView(new CSampleDoc, parent) {
    // The document lives as long as the view that shows its text.
    GetDocument()->setParent(this);
}

AShowDDLView::~AShowDDLView() = default;

void AShowDDLView::OnInitialUpdate() {
    // Not the SQL editor's initial update: the DDL view belongs to no node and is not its
    // frame's editor.
    SetFont(GetDocument()->GetEditorFont());
    SetFileType(Oracle);
    CCrystalEditView::OnInitialUpdate();
}

void AShowDDLView::showEvent(QShowEvent* event) {
    CSampleView::showEvent(event);
    ShowTheDDL();
}

AFormView* AShowDDLView::Form() {
    ATabChildFrm* frame = FrameOf(this);
    return frame != nullptr ? dynamic_cast<AFormView*>(frame->GetViewAt(0)) : nullptr;
}

void AShowDDLView::ShowTheDDL() {
    const AFormView* form = Form();
    // The form builds its statements with literals of its session: in turn with the tree's
    // listings on that connection.
    if (!ConnectionTurn::Take(form != nullptr ? form->GetConnection() : nullptr, this,
                              [this] { Fill(Form()); })) {
        // Empty until then.
        Fill(nullptr);
    }
}

void AShowDDLView::Fill(AFormView* form) {
    CCrystalTextBuffer& buffer = GetDocument()->GetTextBuffer();
    buffer.SetReadOnly(false);
    buffer.FreeAll();
    if (form == nullptr) {
        buffer.InitNew();
    } else {
        SetFileType(form->GetEditType());
        buffer.LoadFromStringA(FormDdl::Text(*form, form->GetModifyState() != 0));
        // The window's tab keeps the form's name while this tab shows.
        if (AViewContainer* own = GetContainer(); own != nullptr && form->GetContainer() != nullptr) {
            own->SetNewTitle(form->GetContainer()->GetShortTitle());
            own->SetNewIcon(form->GetContainer()->GetNewIcon());
        }
    }
    buffer.SetReadOnly(true);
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
        // The save reloads the form: once it has ended, the tab shows what a further save runs.
        if (AFormView* form = Form(); form != nullptr) {
            form->OnSaveobjects([view = QPointer<AShowDDLView>(this)](bool) {
                if (!view.isNull() && view->isVisible()) {
                    view->ShowTheDDL();
                }
            });
        }
        return true;
    }
    return CSampleView::OnCommand(commandId);
}

bool AShowDDLView::OnUpdateCommand(int commandId, CommandState& state) {
    // The form says whether there is something to save.
    return commandId != CommandId::SaveObject && CSampleView::OnUpdateCommand(commandId, state);
}
