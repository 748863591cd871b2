/*
 * Calls the one installed handler with true on construction and with false on destruction; with
 * none set, nothing happens.
 */
#include "platform/WaitCursor.h"

#include <utility>

namespace {

WaitCursor::Handler& handler() {
    static WaitCursor::Handler current;
    return current;
}

} // namespace

WaitCursor::WaitCursor() {
    if (handler())
        handler()(true);
}

WaitCursor::~WaitCursor() {
    if (handler())
        handler()(false);
}

void WaitCursor::setHandler(Handler newHandler) {
    handler() = std::move(newHandler);
}
