#pragma once

#include "Editor/CCrystalTextBuffer.h"

#include <QPoint>
#include <QString>
#include <QStringMatcher>
#include <cstdint>
#include <vector>

// Replace All over a stretch of a buffer in two halves. The pass reads the lines from the start
// to the stretch's end in slices the caller sizes (so that the window can answer between them),
// finding every match as the find commands do (FindInLine: match case, whole word) and building
// the changed lines' new texts beside the buffer, which it leaves as it is. Apply then puts them
// in as one change and one undo step; a pass given up is dropped and the text stays as it was. A
// match on the stretch's last line counts when it begins before the stretch's end.
class ReplaceAllPass {
public:
    ReplaceAllPass(const CCrystalTextBuffer& buffer, QString text, QString replacement, std::uint32_t flags,
                   QPoint start, QPoint end);

    // Reads lines for about the given time (at least one line); true while lines remain.
    bool Step(qint64 nanoseconds);
    int LinesRead() const { return m_next - m_start.y(); }
    int LinesToRead() const { return m_end.y() + 1 - m_start.y(); }
    int Replacements() const { return m_replacements; }

    // Puts the changed lines in as one undo step of the action Replace: their texts handed to the
    // buffer whole, or, when the replacement breaks lines, one deletion and one insertion from the
    // first changed line to the last. Returns the last replacement's start in the
    // new text, or (-1, -1) when nothing matched. The pass must have read every line.
    QPoint Apply(CCrystalTextBuffer& buffer, TextBufferView* source);

    // How far a point on the stretch's last line moves with the replacements before it.
    int ShiftOnLastLine(QPoint point) const;

private:
    void ReadLine(int line);
    void PutInBrokenLines(CCrystalTextBuffer& buffer, TextBufferView* source) const;

    const CCrystalTextBuffer& m_buffer;
    QString m_text;
    QString m_replacement;
    std::uint32_t m_flags;
    QStringMatcher m_matcher;
    QPoint m_start;
    QPoint m_end;
    int m_next;
    int m_replacements = 0;
    // The changed lines' new texts, in line order, and the text a line is built in.
    std::vector<SLineTextSwap> m_changes;
    QString m_work;
    // The last replacement: its line and its start in the new line.
    QPoint m_last{-1, -1};
    // The match starts on the stretch's last line, in the old line.
    std::vector<int> m_lastLineMatches;
};
