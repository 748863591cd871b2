#include "platform/EscapeKey.h"

#include <utility>

namespace {

EscapeKey::Probe& probe() {
    static EscapeKey::Probe current;
    return current;
}

std::function<void()>& forgetter() {
    static std::function<void()> current;
    return current;
}

} // namespace

namespace EscapeKey {

Probe setProbe(Probe newProbe, std::function<void()> forget) {
    forgetter() = std::move(forget);
    return std::exchange(probe(), std::move(newProbe));
}

void Forget() {
    if (forgetter()) {
        forgetter()();
    }
}

bool WasPressed() {
    return probe() ? probe()() : false;
}

} // namespace EscapeKey
