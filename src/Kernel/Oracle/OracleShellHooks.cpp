#include "Kernel/Oracle/OracleShellHooks.h"

#include "Kernel/KernelTrace.h"

#include <mutex>

namespace OracleShellHooks {

namespace {

std::mutex lock;
LineHandler lineHandler;
DebugModeHandler debugModeHandler;

template <typename Handler> Handler replace(Handler& slot, Handler handler) {
    std::lock_guard guard(lock);
    std::swap(slot, handler);
    return handler;
}

template <typename Handler> Handler current(const Handler& slot) {
    std::lock_guard guard(lock);
    return slot;
}

} // namespace

LineHandler setOutputLineHandler(LineHandler handler) {
    return replace(lineHandler, std::move(handler));
}

DebugModeHandler setDebugModeHandler(DebugModeHandler handler) {
    return replace(debugModeHandler, std::move(handler));
}

void writeOutputLine(const QString& line) {
    if (const LineHandler handler = current(lineHandler))
        handler(line);
    else
        KernelTrace::write("AOracleConnection::ShowOutput", line);
}

void setDebugMode(int on) {
    if (const DebugModeHandler handler = current(debugModeHandler))
        handler(on);
}

} // namespace OracleShellHooks
