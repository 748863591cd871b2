#pragma once

#include <functional>
#include <optional>

// The states of the keyboard's lock keys, as the platform tells them. A state the platform does
// not tell (no X keyboard extension, another windowing system, a keyboard without that light)
// is unknown rather than guessed.
namespace KeyboardLocks {

struct State {
    std::optional<bool> caps;
    std::optional<bool> num;
    std::optional<bool> scroll;
};

State Query();

// Tests give the states themselves; an empty probe asks the platform again.
using Probe = std::function<State()>;
void SetProbe(Probe probe);

} // namespace KeyboardLocks
