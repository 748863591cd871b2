#pragma once

#include <functional>

// Lets long loops on the user-interface thread notice that the user pressed Escape. The
// application installs the probe, which reads the Escape presses recorded as the window's events
// were delivered and dispatches none itself; tests install their own.
namespace EscapeKey {

// Answers whether Escape was pressed since the previous call.
using Probe = std::function<bool()>;

// Installs the probe and returns the previous one. The forgetter, when given, drops an Escape
// pressed before now.
Probe setProbe(Probe probe, std::function<void()> forget = {});

// Drops an Escape pressed before now, so that it does not stop work that begins now.
void Forget();

// True when Escape was pressed since the last call; false while no probe is installed.
bool WasPressed();

} // namespace EscapeKey
