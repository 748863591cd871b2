#pragma once

#include <thread>

// Which processors a worker thread may run on. A worker whose caller only waits for its answer
// (a command of a window) runs best on the caller's own processor: it is woken there without a
// sleeping processor to be woken first, finds in the caches what the caller has just used, and its
// answer wakes the caller where it sleeps. A worker whose caller goes on working beside it (a
// listing whose rows the window puts in while more come) runs wherever the system places it.
// Where the system offers no placement, every thread runs anywhere.
namespace ThreadPlacement {

inline constexpr int Anywhere = -1;

// The processor the calling thread runs on now; Anywhere where the system does not say.
int CallersProcessor();
// From now on the thread runs on the processor only, or on any the program may use (Anywhere).
void Place(std::thread& thread, int processor);

} // namespace ThreadPlacement
