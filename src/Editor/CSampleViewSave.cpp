#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/StoredCodeStatement.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "Editor/EditorHost.h"
#include "Editor/StoredCodeHost.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Kernel/BusyState.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The editor's texts about saving stored code.
namespace SaveStringId {
constexpr int ThreadNotStarted = 756;
constexpr int Cancelled = 758;
constexpr int NothingToSave = 9250;
} // namespace SaveStringId

void showOutputLine(const QString& text) {
    if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
        host->ShowOutputLine(text);
    }
}

} // namespace

ATreeElement* CSampleView::ListNodeOfUnit() const {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (workBar == nullptr || m_parentType == 0) {
        return nullptr;
    }
    return workBar->FindTreeElementOfSchema(m_connection.get(), m_parentType, m_owner);
}

void CSampleView::UnlockDocument(AChildFrm* frame) {
    SetBusy(0);
    if (AChildFrm* own = frame != nullptr ? frame : AChildFrm::FrameOf(this); own != nullptr) {
        own->SetCloseDocument(0);
    }
}

void CSampleView::OnSaveobjects() {
    auto* connection = dynamic_cast<AOracleConnection*>(m_connection.get());
    if (connection == nullptr || m_editorDBType != DbType::Oracle || GetBusy() != 0) {
        return;
    }
    if (StoredCodeHost* host = StoredCodeHost::Instance(); host != nullptr) {
        host->ClearOutput();
    }
    const WaitCursor waiting;
    // The editor's text is read here; its statement is made on the compile thread.
    QString text = TextToSave();
    if (StoredCodeStatement::IsBlank(text)) {
        showOutputLine(Strings::load(SaveStringId::NothingToSave));
        return;
    }
    AChildFrm* frame = AChildFrm::FrameOf(this);
    SetBusy(1);
    if (frame != nullptr) {
        frame->SetCloseDocument(StringId::SaveRequestCloseRefused);
    }
    const int run = ++m_compileRun;
    m_executeStarted = 1;
    m_executeEnded = 0;
    m_executeCancel = 0;
    // The end reaches this view only through a queued call on the user-interface thread, which
    // finds the view gone safely.
    auto onEnd = [view = QPointer<CSampleView>(this), run](const CUIThreadOracleExecute::Outcome& outcome) {
        const auto handle = [view, run, outcome] {
            if (view != nullptr) {
                view->OnCompileEnded(run, outcome);
            }
        };
        QMetaObject::invokeMethod(QCoreApplication::instance(), handle, Qt::QueuedConnection);
    };
    // The unit the debugger compiles again with debug information: the editor's own, read now on
    // this thread (its list node is the folder, which has no debugger namespace), and whether it
    // is to be: the debugger mode as the save starts.
    AOracleUtil::UnitListNode unit;
    if (const EditorHost* host = EditorHost::Instance(); host != nullptr && !m_object.isEmpty()) {
        unit = {m_constructionNodeType, m_owner, m_object, host->GetDebuggerMode()};
    }
    const StoredCodeStatement::Unit kind =
        m_newUnit ? StoredCodeStatement::Unit::New : StoredCodeStatement::Unit::Existing;
    auto makeStatement = [text = std::move(text), kind] { return StoredCodeStatement::Build(text, kind); };
    m_compileThread = AOracleUtil().ExecuteThreadStatement(connection, std::move(makeStatement),
                                                           std::move(unit), this, std::move(onEnd));
    if (m_compileThread == nullptr) {
        m_executeStarted = 0;
        m_executeEnded = 1;
        UnlockDocument(frame);
        MessageBox::error(Strings::load(SaveStringId::ThreadNotStarted));
    }
}

QString CSampleView::TextToSave() {
    const int last = GetLineCount() - 1;
    QString text;
    const CCrystalTextBuffer* buffer = GetTextBuffer();
    if (buffer != nullptr && last >= 0 && (last > 0 || GetLineLength(0) > 0)) {
        // Joined as the server takes the lines, so that the statement is made in one copy.
        static const QString lineFeed = QStringLiteral("\n");
        buffer->GetText(0, 0, last, GetLineLength(last), text, &lineFeed);
    }
    return text;
}

bool CSampleView::CancelCompile() {
    if (m_compileThread == nullptr || m_executeEnded != 0) {
        return false;
    }
    m_compileThread->Cancel();
    m_executeCancel = 1;
    return true;
}

void CSampleView::OnCompileEnded(int run, const CUIThreadOracleExecute::Outcome& outcome) {
    if (run != m_compileRun || m_executeStarted == 0) {
        return;
    }
    m_executeEnded = 1;
    m_executeStarted = 0;
    UnlockDocument(nullptr);
    // Once stored, the new unit is the editor's own: later saves replace it.
    m_newUnit = m_newUnit && !outcome.saved;
    if (outcome.cancelled) {
        showOutputLine(Strings::load(SaveStringId::Cancelled));
    } else {
        ReadSaveResult(outcome.lines);
    }
    if (m_compileThread != nullptr) {
        m_compileThread->SetEndTaken();
        m_compileThread = nullptr;
    }
    AOracleUtil::RemoveFinishedExecuteThreads();
}

void CSampleView::ReadSaveResult(const QStringList& lines) {
    StoredCodeHost* host = StoredCodeHost::Instance();
    if (host == nullptr || m_object.isEmpty()) {
        ShowSaveResult(lines, {});
        return;
    }
    // The unit's errors are read on the tree's connection's worker, after the tree's own work.
    ConnectionTurn::WindowWork work;
    work.context = this;
    work.window = this;
    work.busyText = m_owner + QLatin1Char('.') + m_object;
    work.serverPart = [this, host, lines, type = m_constructionNodeType, owner = m_owner, object = m_object,
                       connection = m_connection.get()]() -> std::function<void()> {
        std::function<void()> listErrors = host->ReadCompileErrors(type, owner, object, connection, this);
        return [this, lines, listErrors] { ShowSaveResult(lines, listErrors); };
    };
    work.refused = [this, lines] {
        ShowBusyMessage(StringId::OracleBusy);
        ShowSaveResult(lines, {});
    };
    ConnectionTurn::RunForWindow(m_connection.get(), std::move(work));
}

void CSampleView::ShowSaveResult(const QStringList& lines, const std::function<void()>& listErrors) {
    // The run's own lines, then the unit's errors below them.
    for (const QString& line : lines) {
        showOutputLine(line);
    }
    if (listErrors) {
        listErrors();
    }
    if (ATreeElement* node = ListNodeOfUnit(); node != nullptr) {
        if (HandOverState* state = HandOverState::Application(); state != nullptr) {
            state->SetElementOfView(node, 0);
            state->SetModifyObject(true);
            state->SetIntoBox(m_object);
        }
        if (GetContainer() != nullptr) {
            GetContainer()->SetNewTitle(m_owner, m_object);
        }
        if (m_document != nullptr) {
            m_document->SetTitle(QString());
        }
        node->RefreshNode();
    }
}
