#pragma once

#include "platform/gui/PrintCalls.h"

namespace PrintModule {

// The printing module's calls: the module is opened on the first call and stays open. When it
// cannot be opened nothing is printed and no dialog shows.
const PrintCalls& Calls();

} // namespace PrintModule
