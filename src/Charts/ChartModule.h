#pragma once

#include "Charts/Chart.h"

// Opens the chart module (libkorvane_charts, beside the program or in lib/korvane of an
// installation) when the first chart is made; it stays open.
namespace ChartModule {

// A new chart in the parent, or null when the module cannot be opened.
Chart* Make(QWidget* parent);
// Makes the charts with the maker instead of the module's: a program that links the charts
// itself.
void UseMaker(MakeChart maker);

} // namespace ChartModule
