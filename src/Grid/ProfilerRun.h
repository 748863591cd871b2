#pragma once

#include "Grid/EscapeDuringRun.h"
#include "Profiler/AOracleProfiler.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class AChildFrm;
class AConnection;
class CMyGridView;
class ProfileSink;

// A profiled run of a result grid's statement, held by the grid view (its child) until the next
// one replaces it or the view goes. The run goes on off the user-interface thread; meanwhile the
// grid and its editor are busy, Break aborts the program at its next event (and cancels a
// statement it runs at the server), Escape in the main window aborts it too, and the window
// refuses to close. The engine's events come here on its threads and reach the window by queued calls.
class ProfilerRun : public QObject, private ProfilerRunEvents {
    Q_OBJECT
public:
    // The user-interface side's work once a run has ended (the editors take the new figures).
    using Ended = std::function<void()>;

    // The grid's runner in profiler mode: starts the run on the grid's Oracle session. False when
    // the session is no Oracle one.
    static bool Start(CMyGridView& view, AConnection* connection, const QString& statement,
                      ProfileSink& profile, const Ended& ended);
    // A run that goes on is aborted and waited for.
    ~ProfilerRun() override;
    bool IsRunning() const { return m_profiler.IsRunning(); }

private:
    ProfilerRun(CMyGridView& view, ProfileSink& profile, const Ended& ended, int traceFlag);
    void Finish();

    void OutputLine(const QString& line) override;
    void RunEnded(int lastError) override;

    CMyGridView& m_view;
    Ended m_ended;
    QPointer<AChildFrm> m_frame;
    AOracleProfiler m_profiler;
    std::unique_ptr<EscapeDuringRun> m_escape;
};
