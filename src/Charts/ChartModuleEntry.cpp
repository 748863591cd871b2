// The chart module's entry point: the charts the program makes.
#include "Charts/CXGraph.h"

extern "C" __attribute__((visibility("default"))) Chart* KorvaneMakeChart(QWidget* parent) {
    return CXGraph::Make(parent);
}
