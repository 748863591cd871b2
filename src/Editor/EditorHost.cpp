/*
 * Keeps one process-wide host pointer, null until Install sets it and not deleted here.
 */
#include "Editor/EditorHost.h"

namespace {

EditorHost*& installed() {
    static EditorHost* host = nullptr;
    return host;
}

} // namespace

EditorHost* EditorHost::Instance() {
    return installed();
}

void EditorHost::Install(EditorHost* host) {
    installed() = host;
}
