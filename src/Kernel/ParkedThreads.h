#pragma once

#include <functional>

// Work that must not hold up the calling thread and may never return (a logon to a server that
// does not answer): each work runs on a thread of its own, but a thread that has ended its work
// waits a while for the next one instead of ending, so that a work seldom pays for a thread's
// start. A work that hangs keeps only its own thread.
namespace ParkedThreads {

void Run(std::function<void()> work);

} // namespace ParkedThreads
