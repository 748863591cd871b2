#pragma once

#include <atomic>
#include <memory>

class QObject;

// What the loads an owner (a form) has under way share: once a step of one of them has found the
// window closed, or its statement broken by the user, none of them sends another statement (not
// even one already waiting for its turn on the connection's worker) and each runs to its end
// with nothing read, so that a save waiting for its reload still ends. Loads the owner starts
// after that share a stop of their own.
class FormLoadStop {
public:
    // The stop of the loads the owner starts now.
    static std::shared_ptr<FormLoadStop> Of(QObject* owner);

    void Stop() { m_stopped.store(true); }
    // Read on the worker too, before the statement it would send.
    bool Stopped() const { return m_stopped.load(); }

private:
    std::atomic<bool> m_stopped{false};
};
