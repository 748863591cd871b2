/*
 * Fills, titles and saves the text of an SQL or source editor and answers its file commands. A new
 * document empties the buffer, then takes its text from the node left in the application's
 * HandOverState or, without a node, from a stored-unit request, a statement for browsing or
 * nothing. An opened path is loaded from disk unless it names a project. The hand-over state is
 * shared by the whole application, so text is read out of it before the element is reset.
 * m_fileBacked decides whether Save asks for a name and whether Save As does anything.
 */
#include "Editor/CSampleDoc.h"

#include "DBUtilities/AUtilRecentFiles.h"
#include "Editor/CSampleView.h"
#include "Editor/EditorHost.h"
#include "Editor/SampleDocKinds.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "Tree/NodeTextBuffer.h"
#include "platform/AppContext.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"

#include <QFileInfo>

namespace {

// Lets a node's nullable strings go into a message: null becomes an empty string.
QString textOf(const QString* value) {
    return value != nullptr ? *value : QString();
}

ToolStates* toolStates() {
    CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr ? workBar->GetToolStates() : nullptr;
}

} // namespace

// The document keeps its own copy of the flag, so the window's question before closing is answered
// without going to the buffer. Code that changes the buffer's state must come through here, or the
// two drift apart.
void CSampleDoc::CSampleTextBuffer::SetModified(bool modified) {
    CCrystalTextBuffer::SetModified(modified);
    m_document->SetModifiedFlag(modified);
}

CSampleDoc::CSampleDoc(QObject* parent) : ADocument(parent) {
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    m_font.setWeight(QFont::Normal);
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    if (options != nullptr) {
        if (!options[Option::EditorFontType].isEmpty()) {
            m_font.setFamily(options[Option::EditorFontType]);
        }
        // toInt gives 0 for an empty or non-numeric option, so such a value, like a negative one,
        // leaves the default point size.
        if (const int height = options[Option::EditorFontHeight].toInt(); height > 0) {
            m_font.setPointSize(height);
        }
    }
}

CSampleDoc::~CSampleDoc() = default;

void CSampleDoc::AddView(QWidget* view) {
    m_views << view;
}

// A view that has been destroyed reads as null but keeps its slot, so the result grid stays at
// index 1 even when the editor at index 0 has gone.
QWidget* CSampleDoc::GetView(int index) const {
    return index >= 0 && index < m_views.size() ? m_views[index].data() : nullptr;
}

QWidget* CSampleDoc::WindowOfViews() const {
    for (const QPointer<QWidget>& view : m_views) {
        if (view != nullptr) {
            return AChildFrm::FrameOf(view);
        }
    }
    return nullptr;
}

// Goes straight to the base class, past the node rule of SetTitle. The window is renamed only once
// a living view leads to it; before that just the document knows the title.
void CSampleDoc::ShowTitle(const QString& title) {
    ADocument::SetTitle(title);
    if (QWidget* window = WindowOfViews(); window != nullptr) {
        window->setWindowTitle(title);
    }
}

void CSampleDoc::SetTitle(const QString& title) {
    HandOverState* state = HandOverState::Application();
    // Every call empties the name mailbox, whether the title uses it or not.
    const QString unitName = state != nullptr ? state->GetOutBox() : QString();
    ATreeElement* node = state != nullptr ? state->GetElementOfView() : nullptr;
    // Once the element has been reset to null, a later call shows the caller's title unchanged.
    ShowTitle(node != nullptr ? SampleDocKinds::TitleOf(*node, unitName, title) : title);
}

void CSampleDoc::SetPathName(const QString& path) {
    m_path = path;
    // The title gets the bare file name, "a.sql" for "dir/a.sql", whereas Save passes on the whole
    // name it wrote to.
    SetTitle(QFileInfo(path).fileName());
}

void CSampleDoc::DeleteContents() {
    m_buffer.FreeAll();
}

bool CSampleDoc::LoadText(const QString& text) {
    m_buffer.InitNew(CCrystalTextBuffer::NewTextMode, false);
    return m_buffer.LoadFromString(text);
}

bool CSampleDoc::OnNewDocument() {
    if (!ADocument::OnNewDocument()) {
        return false;
    }
    DeleteContents();
    // Text that starts from a node or a statement has no file behind it yet, so the first Save
    // asks for a name.
    m_fileBacked = 0;
    HandOverState* state = HandOverState::Application();
    ATreeElement* node = state != nullptr ? state->GetElementOfView() : nullptr;
    if (node != nullptr) {
        return NewDocumentFromNode(*node);
    }
    return NewDocumentWithoutNode();
}

// The node's type selects a rule, and the rule names the source of the text. The state needs no
// null check because the caller got the node from it.
bool CSampleDoc::NewDocumentFromNode(ATreeElement& node) {
    HandOverState* state = HandOverState::Application();
    const SampleDocKinds::NewText rule = SampleDocKinds::NewTextOf(node.GetType());
    // A node that holds no text and one whose text is empty look the same from here on: both give
    // an empty string.
    const auto* holder = dynamic_cast<const NodeTextBuffer*>(&node);
    const QString nodeText = holder != nullptr ? holder->GetTextBuffer() : QString();
    QString text;
    switch (rule.source) {
    case SampleDocKinds::Source::NodeText:
        if (nodeText.isEmpty()) {
            // This kind cannot open without its text; the message names the node's schema and
            // title, and false stops the new document.
            MessageBox::information(Strings::fill(Strings::load(rule.missingMessage),
                                                  {textOf(node.GetSchema()), textOf(node.GetTitle())}));
            return false;
        }
        text = nodeText;
        break;
    case SampleDocKinds::Source::TriggerTemplate:
        text = SampleDocKinds::TriggerTemplate();
        break;
    case SampleDocKinds::Source::TriggerText:
        text = nodeText.isEmpty() ? SampleDocKinds::TriggerTemplate() : nodeText;
        break;
    case SampleDocKinds::Source::FileLink: {
        const auto* file = dynamic_cast<const ATreeFile*>(&node);
        const QString path = file != nullptr ? file->GetPath() : QString();
        // The path was copied out of the node before the element is reset. This case loads from
        // disk itself and returns, so it does not reach the LoadText at the end.
        state->SetElementOfView(nullptr, 0);
        state->SetShortForContainer(path);
        m_buffer.InitNew(CCrystalTextBuffer::NewTextMode, false);
        return m_buffer.LoadFromFile(path, -1);
    }
    case SampleDocKinds::Source::BrowseStatement:
        text = state->GetSqlStatementForBrowsing(0);
        if (ToolStates* tools = toolStates(); tools != nullptr) {
            tools->SetToolState(ToolFlag::Execute, true);
        }
        break;
    case SampleDocKinds::Source::Empty:
        m_buffer.InitNew(CCrystalTextBuffer::NewTextMode, true);
        state->SetElementOfView(nullptr, 0);
        return true;
    }
    // Reset only after the switch has taken the text, so that the next document does not start
    // from this node again.
    state->SetElementOfView(nullptr, 0);
    return LoadText(text);
}

// Tries the sources in a fixed order: a stored unit named by both owner and name, then a statement
// for browsing, then an empty buffer. A request with only one of the two names falls through to
// the statement.
bool CSampleDoc::NewDocumentWithoutNode() {
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        m_buffer.InitNew(CCrystalTextBuffer::NewTextMode, true);
        return true;
    }
    // A request to show a stored unit (a compile error's or the debugger's) is read here and
    // emptied by the view: the unit's source was read from the server before the editor opened.
    QString owner;
    QString name;
    // Only owner and name are wanted here; the view asks for kind, line and position in its
    // OnInitialUpdate, so the request must still be there then.
    state->GetOpenNameForDebugger(&owner, &name, nullptr, nullptr, nullptr, nullptr, 0);
    if (!owner.isEmpty() && !name.isEmpty()) {
        QString title;
        const QString text = state->TakeStoredUnitSource(title);
        if (!title.isEmpty()) {
            // No element is handed over on this path, so SetTitle shows this title as it stands.
            SetTitle(title);
        }
        return LoadText(text);
    }
    const QString statement = state->GetSqlStatementForBrowsing(0);
    if (!statement.isEmpty()) {
        return LoadText(statement);
    }
    state->SetShortForContainer(Strings::load(StringId::UndefinedObject));
    m_buffer.InitNew(CCrystalTextBuffer::NewTextMode, true);
    state->SetElementOfView(nullptr, 0);
    return true;
}

bool CSampleDoc::OnOpenDocument(const QString& path) {
    if (!ADocument::OnOpenDocument(path)) {
        return false;
    }
    HandOverState* state = HandOverState::Application();
    if (state != nullptr) {
        state->SetShortForContainer(path);
    }
    m_fileBacked = 1;
    // Compares the last four characters in upper case, so "demo.kvn" and "DEMO.KVN" both count as
    // projects.
    if (path.right(4).toUpper() == QStringLiteral(".KVN")) {
        if (CWorkBar* workBar = CWorkBar::Instance(); workBar != nullptr) {
            workBar->OpenProject(path);
            if (workBar->GetTreeCtrl() != nullptr) {
                workBar->GetTreeCtrl()->update();
            }
        }
        UnblockTab();
        return false;
    }
    // Comes after the project branch, so project files are not recorded here, and before the load,
    // so a file is recorded even if loading it fails.
    AUtilRecentFiles().SaveRecentFileInformation(&path);
    UnblockTab();
    DeleteContents();
    return m_buffer.LoadFromFile(path, -1);
}

bool CSampleDoc::Save(bool askForName) {
    ToolStates* tools = toolStates();
    // With the workbench state on, saving means the project: the text is not written and true is
    // returned.
    if (tools != nullptr && tools->GetToolState(ToolFlag::Workbench) != 0) {
        if (CWorkBar* workBar = CWorkBar::Instance(); workBar != nullptr) {
            workBar->SaveProject();
        }
        return true;
    }
    // The proposed name is the known path, or the title while there is none.
    QString name = m_path.isEmpty() ? GetTitle() : m_path;
    if (m_fileBacked == 0 || askForName) {
        EditorHost* host = EditorHost::Instance();
        if (host == nullptr || !host->PromptSaveFileName(WindowOfViews(), name)) {
            return false;
        }
    }
    // One way to the file: the buffer writes beside it and renames over it, so a failure
    // leaves the old file whole and the document as it was.
    if (!m_buffer.SaveToFile(name, -1, true)) {
        MessageBox::error(
            Strings::fill(Strings::load(StringId::DocumentNotSaved), {name, m_buffer.GetSaveError()}));
        return false;
    }
    // Only a finished write makes the document take over the new name; the returns above leave
    // path, title and flag alone.
    m_fileBacked = 1;
    m_path = name;
    SetTitle(name);
    if (m_editView != nullptr && m_editView->GetContainer() != nullptr) {
        m_editView->GetContainer()->SetNewTitle(FileNames::MakeShortName(name));
    }
    return true;
}

void CSampleDoc::ToggleReadOnly() {
    if (m_buffer.GetReadOnly()) {
        m_buffer.SetReadOnly(false);
        return;
    }
    m_buffer.SetReadOnly(true);
    MessageBox::show(Strings::load(StringId::DocumentReadOnly), Strings::load(StringId::MainFrameTitle),
                     MessageBox::Icon::None, MessageBox::Buttons::Ok);
}

void CSampleDoc::ToggleLineNumbers() {
    if (m_editView == nullptr || !m_editView->IsTextPositionValid()) {
        return;
    }
    m_buffer.SetLinenumbers(!m_buffer.GetLinenumbers());
    m_editView->RedrawWithMargin();
}

// True lets the close go on, which is also the answer without an editor view. False holds it, and
// the view may call resume later to give it again.
bool CSampleDoc::EndUncommittedWork(const std::function<void()>& resume) {
    return m_editView == nullptr || m_editView->EndUncommittedWork(resume);
}

// True means the command was recognised, not that it worked: the result of Save is dropped because
// Save shows its own error.
bool CSampleDoc::OnCommand(int commandId) {
    switch (commandId) {
    case SqlEditorCommand::ReadOnly:
        ToggleReadOnly();
        return true;
    case SqlEditorCommand::Save:
        Save(false);
        return true;
    case SqlEditorCommand::SaveAs:
        if (m_fileBacked != 0) {
            Save(true);
        }
        return true;
    case SqlEditorCommand::LineNumbers:
        ToggleLineNumbers();
        return true;
    default:
        return false;
    }
}

bool CSampleDoc::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case SqlEditorCommand::ReadOnly:
        state.enabled = true;
        state.checked = m_buffer.GetReadOnly();
        return true;
    case SqlEditorCommand::Save:
        state.enabled = true;
        return true;
    case SqlEditorCommand::SaveAs:
        // Matches OnCommand, which ignores Save As until a file stands behind the document.
        state.enabled = m_fileBacked != 0;
        return true;
    case SqlEditorCommand::LineNumbers:
        state.enabled = true;
        state.checked = m_buffer.GetLinenumbers();
        return true;
    default:
        return false;
    }
}
