/*
 * Provides the single notices object, created on the first Instance call.
 */
#include "Profiler/DebugRunNotices.h"

DebugRunNotices& DebugRunNotices::Instance() {
    static DebugRunNotices notices;
    return notices;
}
