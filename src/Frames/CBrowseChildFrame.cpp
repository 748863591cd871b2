/*
 * Puts an editor and a grid into one vertical splitter, turns the window icon from a timer and
 * routes commands. Until OnCreateClient has succeeded there is no splitter, and the pane methods
 * do nothing or return a neutral value. Commands in a short list go to the editor first; the
 * others, and those the editor declines, go to the document the editor names, so the focused pane
 * plays no part.
 */
#include "Frames/CBrowseChildFrame.h"

#include "Frames/ASplitterWnd.h"
#include "Frames/AView.h"
#include "platform/CommandIds.h"
#include "platform/gui/ProgramBitmaps.h"

#include <algorithm>
#include <iterator>

CBrowseChildFrame::CBrowseChildFrame(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("CBrowseChildFrame"));
    connect(&m_timer, &QTimer::timeout, this, &CBrowseChildFrame::OnTimer);
}

CBrowseChildFrame::~CBrowseChildFrame() = default;

// Both views are required and a second call is refused, since the splitter is made only once; a
// false return leaves the window unchanged.
bool CBrowseChildFrame::OnCreateClient(QWidget* editor, QWidget* grid) {
    if (editor == nullptr || grid == nullptr || m_splitter != nullptr) {
        return false;
    }
    m_splitter = new ASplitterWnd(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("BrowseSplitter"));
    // The order of adding gives the panes their indexes: the editor becomes 0 and the grid 1, as
    // EditorRow and GridRow expect.
    m_splitter->addWidget(editor);
    m_splitter->addWidget(grid);
    m_splitter->HidePane(GridRow);
    SetClient(m_splitter);
    AddBrowseEditToolBar();
    m_icon.SetImageList(ProgramBitmaps::BusyIcon, ProgramBitmaps::BusyIconPictures, 0);
    m_icon.ShowRealImage();
    // The timer keeps running while the editor is idle; OnTimer decides on each tick whether the
    // picture changes.
    m_timer.start(AnimationMs);
    SetSplitterEnabled(1);
    return true;
}

QWidget* CBrowseChildFrame::GetActiveView() const {
    if (m_splitter == nullptr) {
        return AChildFrm::GetActiveView();
    }
    // This is the window's own last focused child, so the answer holds while another window is
    // active. The focus may sit on a widget deep inside a pane, hence the ancestor test below.
    QWidget* focus = focusWidget();
    for (int row : {EditorRow, GridRow}) {
        QWidget* pane = m_splitter->widget(row);
        if (focus != nullptr && pane != nullptr && (pane == focus || pane->isAncestorOf(focus))) {
            return pane;
        }
    }
    return m_splitter->widget(EditorRow);
}

void CBrowseChildFrame::HideGridPane() {
    if (m_splitter != nullptr) {
        m_splitter->HidePane(GridRow);
    }
}

void CBrowseChildFrame::ShowGridPane() {
    if (m_splitter != nullptr) {
        m_splitter->ShowPane(GridRow);
    }
}

// Zero means that the grid is hidden or there is no splitter, so there is no divided height to
// report.
int CBrowseChildFrame::EditorRowHeight() const {
    if (m_splitter == nullptr || !m_splitter->IsPaneShown(GridRow)) {
        return 0;
    }
    return m_splitter->GetRowHeight(EditorRow);
}

void CBrowseChildFrame::SetEditorRowHeight(int height) {
    if (m_splitter != nullptr) {
        m_splitter->SetRowHeight(EditorRow, height);
    }
}

void CBrowseChildFrame::OnTimer() {
    const auto* editor = qobject_cast<const AView*>(GetEditView());
    if (editor == nullptr) {
        return;
    }
    if (editor->GetBusy() != 0) {
        m_icon.ShowNextImage();
        m_animating = true;
    } else if (m_animating) {
        // The flag limits this to the first idle tick after busy ones, so an idle window does not
        // set its icon again every 50 ms.
        m_icon.ShowRealImage();
        m_animating = false;
    }
}

// Null when the edit view is missing or takes no commands; both command methods then answer false.
ACommandTarget* CBrowseChildFrame::EditorDocument() const {
    auto* editor = dynamic_cast<ACommandTarget*>(GetEditView());
    return editor != nullptr ? editor->GetDocumentTarget() : nullptr;
}

ACommandTarget* CBrowseChildFrame::EditorFor(int commandId) const {
    // The statement's commands that the grid leaves to the editor: the tool bar's buttons and
    // the SQL menu work the same wherever the focus is in the window.
    static constexpr int editorCommands[] = {CommandId::ExecuteCurrentLine, CommandId::CancelStatement,
                                             CommandId::Commit, CommandId::Rollback, CommandId::Watchdog};
    if (std::find(std::begin(editorCommands), std::end(editorCommands), commandId) ==
        std::end(editorCommands)) {
        return nullptr;
    }
    return dynamic_cast<ACommandTarget*>(GetEditView());
}

bool CBrowseChildFrame::OnCommand(int commandId) {
    if (ACommandTarget* editor = EditorFor(commandId); editor != nullptr && editor->OnCommand(commandId)) {
        return true;
    }
    ACommandTarget* document = EditorDocument();
    return document != nullptr && document->OnCommand(commandId);
}

// Asks in the same order as OnCommand, so the state shown comes from the object that is first in
// line to run the command. Keep the two in step.
bool CBrowseChildFrame::OnUpdateCommand(int commandId, CommandState& state) {
    if (ACommandTarget* editor = EditorFor(commandId);
        editor != nullptr && editor->OnUpdateCommand(commandId, state)) {
        return true;
    }
    ACommandTarget* document = EditorDocument();
    return document != nullptr && document->OnUpdateCommand(commandId, state);
}
