#include "Shell/DockRowWidths.h"

#include <algorithm>
#include <numeric>

namespace {

// Room for the wanted docks that is too small for them all: each gets an even share of what the
// narrower ones leave, so a narrow dock keeps its content whole and the widest ones give way.
QList<int> shareTooLittle(int room, const QList<int>& wanted) {
    QList<int> order;
    for (int i = 0; i < wanted.size(); ++i) {
        if (wanted.at(i) > 0) {
            order << i;
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&wanted](int a, int b) { return wanted.at(a) < wanted.at(b); });
    QList<int> widths(wanted.size(), 0);
    int left = room;
    for (int n = 0; n < order.size(); ++n) {
        const int share = left / static_cast<int>(order.size() - n);
        const int index = order.at(n);
        widths[index] = std::min(wanted.at(index), share);
        left -= widths[index];
    }
    return widths;
}

} // namespace

QList<int> DockRowWidths::Split(int available, const QList<int>& wanted) {
    const auto restTakers = static_cast<int>(std::count(wanted.cbegin(), wanted.cend(), 0));
    const int asked = std::accumulate(wanted.cbegin(), wanted.cend(), 0);
    const int forWanted = std::max(0, available - (restTakers > 0 ? available / 4 : 0));
    QList<int> widths = wanted;
    if (asked > forWanted) {
        widths = shareTooLittle(forWanted, wanted);
    } else if (restTakers == 0 && asked > 0) {
        // Without a dock that takes the rest, the wanted docks share what is over.
        for (int& width : widths) {
            width = static_cast<int>(static_cast<double>(width) * available / asked);
        }
    }
    const int given = std::accumulate(widths.cbegin(), widths.cend(), 0);
    for (int i = 0; i < widths.size(); ++i) {
        if (wanted.at(i) == 0) {
            widths[i] = (available - given) / restTakers;
        }
    }
    return widths;
}
