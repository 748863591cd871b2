/*
 * Binds a thread to one processor through the Linux affinity calls, or opens it to the set the
 * program started with. Elsewhere CallersProcessor answers Anywhere and Place does nothing.
 */
#include "platform/ThreadPlacement.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace ThreadPlacement {

#if defined(__linux__)

namespace {

// The processors the program was started on, taken once from the first thread that asks.
const cpu_set_t& ProgramsProcessors() {
    static const cpu_set_t processors = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) != 0) {
            // When the mask cannot be read, every processor is allowed, so Anywhere then restricts
            // nothing.
            for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
                CPU_SET(processor, &set);
            }
        }
        return set;
    }();
    return processors;
}

} // namespace

int CallersProcessor() {
    const int processor = sched_getcpu();
    return processor >= 0 && CPU_ISSET(processor, &ProgramsProcessors()) ? processor : Anywhere;
}

void Place(std::thread& thread, int processor) {
    // A thread that was joined, detached or never started has no handle to place.
    if (!thread.joinable()) {
        return;
    }
    cpu_set_t set = ProgramsProcessors();
    if (processor != Anywhere) {
        CPU_ZERO(&set);
        CPU_SET(processor, &set);
    }
    pthread_setaffinity_np(thread.native_handle(), sizeof(set), &set);
}

#else

int CallersProcessor() {
    return Anywhere;
}

void Place(std::thread&, int) {}

#endif

} // namespace ThreadPlacement
