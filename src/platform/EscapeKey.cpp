#include "platform/EscapeKey.h"

#include <utility>

namespace {

EscapeKey::Probe& probe() {
    static EscapeKey::Probe current;
    return current;
}

} // namespace

namespace EscapeKey {

Probe setProbe(Probe newProbe) {
    return std::exchange(probe(), std::move(newProbe));
}

bool WasPressed() {
    return probe() ? probe()() : false;
}

} // namespace EscapeKey
