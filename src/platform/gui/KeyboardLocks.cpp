#include "platform/gui/KeyboardLocks.h"

#include <QGuiApplication>

// After every Qt header: the X headers define names such as None and Bool.
#include <X11/XKBlib.h>

namespace {

KeyboardLocks::Probe& CurrentProbe() {
    static KeyboardLocks::Probe probe;
    return probe;
}

// The lights the X keyboard extension keeps for the lock keys, by their standard names. Qt's
// key events carry no lock states, so the server is asked.
KeyboardLocks::State QueryX11() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return {};
    }
    const auto light = [display](const char* name) -> std::optional<bool> {
        const Atom atom = XInternAtom(display, name, True);
        Bool on = False;
        if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) {
            return std::nullopt;
        }
        return on != False;
    };
    return {light("Caps Lock"), light("Num Lock"), light("Scroll Lock")};
}

} // namespace

namespace KeyboardLocks {

State Query() {
    if (const Probe& probe = CurrentProbe(); probe) {
        return probe();
    }
    return QueryX11();
}

void SetProbe(Probe probe) {
    CurrentProbe() = std::move(probe);
}

} // namespace KeyboardLocks
