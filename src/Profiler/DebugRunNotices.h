#pragma once

#include "Profiler/DebuggerEvents.h"

#include <QObject>
#include <QString>
#include <vector>

// What a debug run tells the windows that follow it (the editors, the breakpoint, call-stack and
// watch windows), on the user-interface thread only: the run's events as the user-interface side
// took them, and the editors' changes of the breakpoint list. The windows connect to the one
// instance; nothing here calls the debugger.
class DebugRunNotices : public QObject {
    Q_OBJECT
public:
    static DebugRunNotices& Instance();

signals:
    // The program halted there; the call stack as the package printed it, the watched
    // variables' values read at this stop, and the package's reason.
    void stopped(const DebugPosition& position, const QString& backtrace,
                 const std::vector<WatchValue>& values, int reason);
    // A breakpoint's number on the server (0 refused, or deleted after a delete request).
    void breakpointSent(const BreakpointKey& key, int number);
    // The answer of a value request.
    void valueRead(const WatchValue& value);
    // An editor set or removed a breakpoint record.
    void breakpointsChanged();
    // The run is over; the package's last error (0 none).
    void runEnded(int lastError);
};
