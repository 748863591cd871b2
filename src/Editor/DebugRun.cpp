#include "Editor/DebugRun.h"

#include "DBUtilities/AOracleUtil.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CSampleView.h"
#include "Editor/EditorHost.h"
#include "Frames/AChildFrm.h"
#include "Grid/CMyGridView.h"
#include "Grid/EscapeDuringRun.h"
#include "Grid/GridHost.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Profiler/DebugRunNotices.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Thread/QueuedCalls.h"
#include "Tree/HandOverState.h"
#include "platform/StringIds.h"

#include <QApplication>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The events of one run, taken on the user-interface thread. Each call of the engine is posted
// to this object, which lives on that thread; when the grid deletes the run (after its end
// event), what is still posted goes with it.
class DebugRunEvents final : public QObject, public DebuggerEvents {
public:
    // Escape anywhere in the main window reaches the run while it goes on.
    explicit DebugRunEvents(CMyGridView& grid)
        : m_grid(&grid), m_escape(grid.window(), [this] {
              if (CUIThreadOracleDebugger* thread = m_grid ? m_grid->GetTheDebuggerThread() : nullptr) {
                  thread->PressEscape();
              }
          }) {}

    void Position(const DebugPosition& position, bool display, bool executionPoint) override {
        Post([this, position, display, executionPoint] { OnPosition(position, display, executionPoint); });
    }
    void Stopped(const DebugPosition& position, const QString& backtrace,
                 const std::vector<WatchValue>& values, int reason) override {
        Post([this, position, backtrace, values, reason] {
            OnPosition(position, true, true);
            emit DebugRunNotices::Instance().stopped(position, backtrace, values, reason);
            OnStubBusy(false);
        });
    }
    void BreakpointSent(const BreakpointKey& key, int number) override {
        Post([key, number] { OnBreakpointSent(key, number); });
    }
    void RunToCursorRefused(const BreakpointKey&) override {
        Post([] { QApplication::beep(); });
    }
    void ValueRead(const WatchValue& value) override {
        Post([value] { emit DebugRunNotices::Instance().valueRead(value); });
    }
    void StubBusy(bool on) override {
        Post([this, on] { OnStubBusy(on); });
    }
    void OutputLine(const QString& line) override {
        Post([line] {
            if (GridHost* host = GridHost::Instance(); host != nullptr) {
                host->AddOutputLineText(line);
                host->FlushThreadMessages();
            }
        });
    }
    void RunEnded(int lastError) override {
        Post([this, lastError] { OnRunEnded(lastError); });
    }

private:
    // The engine's calls reach this thread in bursts (a stop is its position, its values and the
    // end of the busy state), each burst as one event after which the editors' command states
    // are asked once.
    template <typename Fn> void Post(Fn&& fn) { m_calls.Post(std::forward<Fn>(fn)); }

    // The editor the run shows its line in: the one the user last stepped from or the one
    // opened for the unit, else the call stub (which opens the unit again when its editor was
    // closed).
    CSampleView* CodeView() const {
        if (CUIThreadOracleDebugger* thread = m_grid ? m_grid->GetTheDebuggerThread() : nullptr) {
            if (auto* view = qobject_cast<CSampleView*>(thread->GetParentEditor()); view != nullptr) {
                return view;
            }
        }
        HandOverState* state = HandOverState::Application();
        return state != nullptr ? qobject_cast<CSampleView*>(state->GetOracleStub()) : nullptr;
    }

    void Remember(CSampleView* view) {
        for (const QPointer<CSampleView>& shown : m_shown) {
            if (shown == view) {
                return;
            }
        }
        m_shown.emplace_back(view);
    }

    void OnPosition(const DebugPosition& position, bool display, bool executionPoint) {
        CSampleView* view = CodeView();
        if (view == nullptr) {
            return;
        }
        Remember(view);
        const QString line = QString::number(position.line);
        if (executionPoint) {
            view->SetDebugCursor(display ? 1 : 0, position.owner, position.name, position.nameSpace, line, 1);
        } else {
            view->SetDebugCursorOff(position.owner, position.name, position.nameSpace, line);
        }
    }

    // A breakpoint the server refused shows as invalid in its editor.
    static void OnBreakpointSent(const BreakpointKey& key, int number) {
        if (number == 0) {
            const QString line = QString::number(key.line);
            if (HandOverState* state = HandOverState::Application(); state != nullptr) {
                QPointer<QObject> editor;
                const bool found = state->GetOracleBreakpoints().Find(
                    [&](const AOracleBreakpoints* record) {
                        return record->Is(key.schema, key.object, key.nameSpace, line);
                    },
                    [&](const AOracleBreakpoints* record) { editor = record->GetView(); });
                if (auto* view = qobject_cast<CSampleView*>(editor.data()); found && view != nullptr) {
                    view->ClearBreakpointCursor(key.schema, key.object, key.nameSpace, line);
                    view->SetBreakpointCursor(key.schema, key.object, key.nameSpace, line, 0);
                }
            }
        }
        emit DebugRunNotices::Instance().breakpointSent(key, number);
    }

    // The program runs (on) or waits for the user: the stub and the editor that gave the step
    // are busy while it runs.
    void OnStubBusy(bool on) {
        HandOverState* state = HandOverState::Application();
        if (auto* stub = state != nullptr ? qobject_cast<AView*>(state->GetOracleStub()) : nullptr) {
            stub->SetBusy(on ? 1 : 0);
        }
        if (!on) {
            if (CSampleView* view = CodeView(); view != nullptr) {
                view->SetBusy(0);
            }
        }
    }

    void OnRunEnded(int lastError) {
        HandOverState* state = HandOverState::Application();
        if (state != nullptr) {
            if (auto* stub = qobject_cast<CSampleView*>(state->GetOracleStub()); stub != nullptr) {
                Remember(stub);
            }
        }
        for (const QPointer<CSampleView>& view : m_shown) {
            if (view == nullptr) {
                continue;
            }
            if (CCrystalTextBuffer* buffer = view->LocateTextBuffer(); buffer != nullptr) {
                buffer->SetLineFlag(-1, LineFlag::ExecutionPoint, false);
            }
            view->SetActualDebugCode(0);
            view->SetBusy(0);
            view->SetReadOnly(false);
        }
        AOracleUtil::UnlockDocuments();
        if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
            host->SetDebuggerRunning(false);
        }
        if (GridHost* host = GridHost::Instance(); host != nullptr) {
            host->FlushThreadMessages();
            host->SetBreak(false);
        }
        if (state != nullptr) {
            state->SetOracleStub(nullptr, nullptr);
            if (state->GetTheGrid() == m_grid.data()) {
                state->SetTheGrid(nullptr);
            }
        }
        emit DebugRunNotices::Instance().runEnded(lastError);
        // The grid deletes the run, and this object with it, once this call has returned.
        if (m_grid) {
            QMetaObject::invokeMethod(m_grid.data(), &CMyGridView::EndDebugRun, Qt::QueuedConnection);
        }
    }

    QPointer<CMyGridView> m_grid;
    std::vector<QPointer<CSampleView>> m_shown;
    EscapeDuringRun m_escape;
    QueuedCalls m_calls{this, [] {
                            if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
                                host->RefreshCommandStates();
                            }
                        }};
};

bool StartDebugRun(CMyGridView& grid, AConnection* connection, const QString& statement) {
    auto* oracle = dynamic_cast<AOracleConnection*>(connection);
    auto* editor = dynamic_cast<CSampleView*>(grid.GetEditView());
    HandOverState* state = HandOverState::Application();
    if (oracle == nullptr || editor == nullptr || state == nullptr ||
        grid.GetTheDebuggerThread() != nullptr) {
        return false;
    }
    AChildFrm* frame = AChildFrm::FrameOf(editor);
    editor->SetActualDebugCode(1);
    if (frame != nullptr) {
        frame->SetCloseDocument(StringId::DebugStubCloseRefused);
    }
    auto thread = std::make_unique<CUIThreadOracleDebugger>(std::make_unique<DebugRunEvents>(grid));
    thread->SetParent(&grid, editor, frame);
    thread->SetTheParameter(oracle, statement, editor->GetWatchDog(), true);
    // The stub and the debugger's grid are known before the run starts: the editors of other
    // units reach the run through them.
    state->SetOracleStub(editor, frame);
    state->SetTheGrid(&grid);
    // Break stops the debugged program at the server.
    if (GridHost* host = GridHost::Instance(); host != nullptr) {
        host->SetBreak(true);
    }
    grid.StartDebugRun(std::move(thread));
    // The step commands follow the run from its start, and the profiler is off while it goes;
    // its end switches them back.
    if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
        host->SetDebuggerRunning(true);
        host->SetProfiler(false);
    }
    return true;
}

} // namespace

void DebugRun::Install() {
    CMyGridView::SetPlsqlRunner(
        CMyGridView::Debugger, [](CMyGridView& grid, int, AConnection* connection, const QString& statement) {
            return StartDebugRun(grid, connection, statement);
        });
}
