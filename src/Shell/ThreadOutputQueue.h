#pragma once

#include <QString>
#include <QStringList>
#include <mutex>

// The only output path of worker threads: texts queued under one lock and taken out by the
// user-interface thread, which alone shows them. While the flag is on, lines added while the
// output window is hidden are queued instead of dropped.
class ThreadOutputQueue {
public:
    struct Taken {
        QStringList texts, lines, positions;
    };

    void SetFlag(int on);
    int GetFlag() const;
    void Push(const QString& text, const QString& line, const QString& position);
    // Takes every queued line in order, empties the queue and switches the flag off; nothing
    // changes when the queue is empty.
    Taken TakeAll();
    bool IsEmpty() const;

private:
    mutable std::mutex m_lock;
    int m_flag = 0;
    Taken m_queued;
};
