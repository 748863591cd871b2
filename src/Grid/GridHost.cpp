/*
 * Keeps one process-wide host pointer in an atomic, so threads can read it during an install; it
 * is null until then and never deleted here.
 */
#include "Grid/GridHost.h"

#include <atomic>

namespace {

std::atomic<GridHost*>& installed() {
    static std::atomic<GridHost*> host{nullptr};
    return host;
}

} // namespace

GridHost* GridHost::Instance() {
    return installed().load();
}

void GridHost::Install(GridHost* host) {
    installed().store(host);
}
