#pragma once

#include "Network/NetworkCalls.h"

namespace NetworkModule {

// The network module's calls: the module is opened on the first call and stays open. When it
// cannot be opened, every call fails as a network without a peer would (no download, no public
// address, no local socket).
const NetworkCalls& Calls();

} // namespace NetworkModule
