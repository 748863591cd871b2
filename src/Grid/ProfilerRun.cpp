/*
 * Runs a statement under the profiler while the grid, its editor and its frame are marked busy,
 * and undoes those marks when it ends. Start puts the hooks for breaking in place and then starts
 * the profiler; RunEnded queues Finish, which releases everything and calls the ended callback.
 * The run is a child of the view, which therefore owns it and can find the previous one.
 */
#include "Grid/ProfilerRun.h"

#include "Frames/AChildFrm.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridEditor.h"
#include "Grid/GridHost.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "platform/StringIds.h"

#include <QApplication>

bool ProfilerRun::Start(CMyGridView& view, AConnection* connection, const QString& statement,
                        ProfileSink& profile, const Ended& ended) {
    auto* oracle = dynamic_cast<AOracleConnection*>(connection);
    // Another kind of connection returns here before the old run or any busy state is touched.
    if (oracle == nullptr) {
        return false;
    }
    // The grid holds one run: the one before, long ended (its window refused to close
    // meanwhile), goes.
    delete view.findChild<ProfilerRun*>(QString(), Qt::FindDirectChildrenOnly);
    GridEditor* editor = view.GetEditView();
    auto* run = new ProfilerRun(view, profile, ended, editor != nullptr ? editor->GetWatchDog() : 0);
    GridHost* host = GridHost::Instance();
    view.SetBusy(1);
    if (editor != nullptr) {
        editor->SetEditorBusy(1);
    }
    if (host != nullptr) {
        // The run's lines start an empty output window.
        host->ClearOutput();
        host->SetBreak(true);
    }
    if (AChildFrm* frame = AChildFrm::FrameOf(&view)) {
        frame->SetCloseDocument(StringId::DebugStubCloseRefused);
        // The frame is remembered so that Finish can lift the refusal from the same one.
        run->m_frame = frame;
    }
    view.SetPlsqlBreak([run] { run->m_profiler.Break(); });
    run->m_escape =
        std::make_unique<EscapeDuringRun>(view.window(), [run] { run->m_profiler.PressEscape(); });
    // The profiler starts last, when the break and Escape hooks are already in place.
    run->m_profiler.Start(oracle, statement, host != nullptr && host->GetDebuggerMode());
    return true;
}

ProfilerRun::ProfilerRun(CMyGridView& view, ProfileSink& profile, const Ended& ended, int traceFlag)
    : QObject(&view), m_view(view), m_ended(ended), m_profiler(*this, profile, 1, traceFlag) {}

ProfilerRun::~ProfilerRun() {
    // A run deleted before its end is broken first, and only then is the profiler taken down.
    m_profiler.Break();
    m_profiler.deinitProfiler();
}

void ProfilerRun::OutputLine(const QString& line) {
    if (GridHost* host = GridHost::Instance()) {
        host->AddOutputLineText(line);
    }
}

void ProfilerRun::RunEnded(int) {
    // Finish takes the profiler down, so it waits for the event loop and does not run inside the
    // profiler's own call. The QPointer turns null if the run is deleted before the queued call
    // arrives, which then does nothing.
    QPointer<ProfilerRun> self(this);
    QMetaObject::invokeMethod(
        qApp,
        [self] {
            if (self) {
                self->Finish();
            }
        },
        Qt::QueuedConnection);
}

void ProfilerRun::Finish() {
    // The Escape and break hooks hold a bare pointer to this run, so both are removed here.
    m_escape.reset();
    m_profiler.deinitProfiler();
    m_view.SetPlsqlBreak(nullptr);
    m_view.SetBusy(0);
    if (GridEditor* editor = m_view.GetEditView()) {
        editor->SetEditorBusy(0);
        editor->SetBreakBack();
    }
    GridHost* host = GridHost::Instance();
    if (host != nullptr) {
        host->FlushThreadMessages();
        host->SetBreak(false);
    }
    if (m_frame) {
        m_frame->SetCloseDocument(0);
    }
    // The callback comes last, so it finds the view no longer busy and the frame free to close.
    if (m_ended) {
        m_ended();
    }
}
