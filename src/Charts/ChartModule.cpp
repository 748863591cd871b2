#include "Charts/ChartModule.h"

#include "platform/ModuleLibrary.h"

namespace {

MakeChart& linkedMaker() {
    static MakeChart maker = nullptr;
    return maker;
}

} // namespace

namespace ChartModule {

Chart* Make(QWidget* parent) {
    if (const MakeChart linked = linkedMaker(); linked != nullptr) {
        return linked(parent);
    }
    static const auto fromModule = reinterpret_cast<MakeChart>(
        ModuleLibrary::Resolve(QStringLiteral(KORVANE_CHART_MODULE), MakeChartSymbol));
    return fromModule != nullptr ? fromModule(parent) : nullptr;
}

void UseMaker(MakeChart maker) {
    linkedMaker() = maker;
}

} // namespace ChartModule
