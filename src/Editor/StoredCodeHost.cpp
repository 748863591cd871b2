#include "Editor/StoredCodeHost.h"

namespace {

StoredCodeHost*& installed() {
    static StoredCodeHost* host = nullptr;
    return host;
}

} // namespace

StoredCodeHost* StoredCodeHost::Instance() {
    return installed();
}

void StoredCodeHost::Install(StoredCodeHost* host) {
    installed() = host;
}
