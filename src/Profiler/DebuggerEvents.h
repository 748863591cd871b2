#pragma once

#include <QString>
#include <tuple>
#include <vector>

// Where a debugged program is: the unit's owner, name and debugger namespace ("1" unit or
// specification, "2" body, "3" trigger; owner and name empty for the anonymous block) and the
// line in that unit.
struct DebugPosition {
    QString owner;
    QString name;
    QString nameSpace;
    int line = 0;

    bool operator==(const DebugPosition&) const = default;
};

// A breakpoint record's key: the unit line it stands on.
struct BreakpointKey {
    QString schema;
    QString object;
    QString nameSpace;
    int line = 0;

    bool operator==(const BreakpointKey&) const = default;
    bool operator<(const BreakpointKey& other) const {
        return std::tie(schema, object, nameSpace, line) <
               std::tie(other.schema, other.object, other.nameSpace, other.line);
    }
};

// A watched variable read while the program halted: the watch record's fields, the value
// block's result code and the value.
struct WatchValue {
    QString schema;
    QString object;
    QString nameSpace;
    QString variable;
    int type = 0;
    int code = 0;
    QString value;

    // What the watch window and the value tip show: the value for code 1 (even empty), else
    // the text of the debugging package's error.
    QString Text() const;
};

// What the debugger tells the user-interface side. The engine calls it on its own threads; the
// implementation hands each call on to the user-interface thread and never calls back into the
// engine from there. Every value a window shows arrives in an event: windows never ask the
// worker.
class DebuggerEvents {
public:
    virtual ~DebuggerEvents() = default;

    // The program is at a new position; display asks the editor to show that unit's line (and
    // open it when needed), executionPoint whether the line gets the current-line mark.
    virtual void Position(const DebugPosition& position, bool display, bool executionPoint) = 0;
    // The program halted at the position, which gets the current-line mark, and the call stub
    // waits for the user: the call stack as the package printed it, every watched variable's
    // value at this stop and the package's reason. The stop's news in one call, so that the
    // user-interface thread takes them as one event.
    virtual void Stopped(const DebugPosition& position, const QString& backtrace,
                         const std::vector<WatchValue>& values, int reason) = 0;
    // A breakpoint record was sent to the server: its number there, or 0 refused. Also the
    // answer of a set request; a delete request answers with number 0 when deleted.
    virtual void BreakpointSent(const BreakpointKey& key, int number) = 0;
    // Run to the cursor found no breakpoint room on that line: no signal was given.
    virtual void RunToCursorRefused(const BreakpointKey& key) = 0;
    // The answer of a value request (the editor's value tip).
    virtual void ValueRead(const WatchValue& value) = 0;
    // The call stub runs (on) or waits for the user (off).
    virtual void StubBusy(bool on) = 0;
    virtual void OutputLine(const QString& line) = 0;
    // The run is over; the code of the package's last error (0 none).
    virtual void RunEnded(int lastError) = 0;
};

// The events of a profiled run, which never stops: only its output lines and its end.
class ProfilerRunEvents : public DebuggerEvents {
public:
    void Position(const DebugPosition&, bool, bool) override {}
    void Stopped(const DebugPosition&, const QString&, const std::vector<WatchValue>&, int) override {}
    void BreakpointSent(const BreakpointKey&, int) override {}
    void RunToCursorRefused(const BreakpointKey&) override {}
    void ValueRead(const WatchValue&) override {}
    void StubBusy(bool) override {}
};
