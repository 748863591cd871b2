#pragma once

#include <QPoint>
#include <QString>

// Moves a position of a view so that it names the same text after one change of the buffer.
class CUpdateContext {
public:
    virtual ~CUpdateContext() = default;
    virtual void RecalcPoint(QPoint& point) const = 0;
};

// What the buffer tells the views about a change (bits).
namespace TextUpdate {
inline constexpr unsigned LongestLine = 0x0001; // the longest line may have changed
inline constexpr unsigned LineCount = 0x0002;   // lines were added or removed from the line on
inline constexpr unsigned SingleLine = 0x0100;  // only the given line changed
inline constexpr unsigned FlagsOnly = 0x0200;   // only the flag word of the line changed
inline constexpr unsigned Reset = 0x1000;       // the whole text was replaced
inline constexpr unsigned LineFlags = SingleLine | FlagsOnly;
inline constexpr unsigned InLine = SingleLine | LongestLine;
inline constexpr unsigned Lines = LineCount | LongestLine;
} // namespace TextUpdate

// A view as its text buffer sees it. The buffer tells every attached view about each change,
// passing the view the change came from (or null) and a context that moves the view's positions.
class TextBufferView {
public:
    virtual ~TextBufferView() = default;
    virtual void UpdateView(TextBufferView* source, const CUpdateContext* context, unsigned hints,
                            int line) = 0;
    // Called when an undo group this view made is closed, with the last change of the group.
    virtual void OnEditOperation(int action, const QString& text) = 0;
};
