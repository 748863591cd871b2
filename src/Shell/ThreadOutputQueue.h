#pragma once

#include "Kernel/ConnectionHandle.h"
#include "Shell/OutputLines.h"

#include <QPointer>
#include <mutex>
#include <vector>

// The only output path of worker threads: whole lines queued under one lock and taken out by
// the user-interface thread, which alone shows them. A line keeps every column (place, unit,
// kind), and its connection and payload as links that let go of what goes away before the line
// is shown. While the flag is on, lines added while the output window is hidden are queued
// instead of dropped.
class ThreadOutputQueue {
public:
    void SetFlag(int on);
    int GetFlag() const;
    // For the thread that made the line, while its connection and payload live.
    void Push(const OutputLine& line);
    // The same with the flag switched on in the one step: a TakeAll between switching it on and
    // queueing the line cannot switch it off before the line is in.
    void PushSwitchedOn(const OutputLine& line);
    // Takes every queued line in order, empties the queue and switches the flag off; nothing
    // changes when the queue is empty. A link whose object went meanwhile is null.
    std::vector<OutputLine> TakeAll();
    bool IsEmpty() const;

private:
    struct Queued {
        OutputLine line;
        ConnectionHandle connection;
        QPointer<QObject> payload;
    };
    static Queued QueuedOf(const OutputLine& line);

    mutable std::mutex m_lock;
    int m_flag = 0;
    std::vector<Queued> m_queued;
};
