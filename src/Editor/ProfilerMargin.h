#pragma once

#include "Editor/EditorHost.h"

#include <QString>
#include <unordered_map>
#include <vector>

class QFont;

// The profiler's figures an editor shows in its margin: each profiled line of the editor's own
// unit with its total, average and count, looked up by line as the margin is painted.
class ProfilerMargin {
public:
    // Replaces the figures; false when there are none.
    bool Load(const std::vector<LineTiming>& timings);
    bool IsEmpty() const { return m_byLine.empty(); }
    // The figures of a line (one-based), or null.
    const LineTiming* Find(int line) const;
    // The lines (one-based) of the three largest totals, largest first; -1 where there is none.
    void Busiest(int& first, int& second, int& third) const;
    // The widest text in that font.
    int WidestText(const QFont& font) const;

    // "%ims, avg: %ims, #%i" in milliseconds, else "%it, avg: %it, #%i" in ticks.
    static QString Text(const LineTiming& timing, bool milliseconds);
    // The unit an editor profiles: "owner.name,namespace", the namespace by the element type of
    // the unit's node ("1" for a kind the debugger does not know).
    static QString UnitKey(const QString& owner, const QString& name, int elementType);

private:
    std::unordered_map<int, LineTiming> m_byLine;
};
