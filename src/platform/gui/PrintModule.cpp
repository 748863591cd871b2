#include "platform/gui/PrintModule.h"

#include "platform/ModuleLibrary.h"

#include <QPagedPaintDevice>

namespace {

const PrintCalls unavailable{
    [](QWidget*, bool, bool, const PrintCalls::Job&) {},
    [](QWidget*, bool, const PrintCalls::Job&) {},
    [](QWidget*, const QMarginsF&) { return std::optional<QMarginsF>(); },
    [](QPagedPaintDevice&) {},
    [](const QPagedPaintDevice& printer) { return printer.logicalDpiY(); },
};

} // namespace

namespace PrintModule {

// The static pointer is set once, so the first outcome, failure included, lasts for the whole run.
const PrintCalls& Calls() {
    static const PrintCalls* const calls =
        ModuleLibrary::CallsOf(QStringLiteral(KORVANE_PRINT_MODULE), PrintCallsSymbol, &unavailable);
    return *calls;
}

} // namespace PrintModule
