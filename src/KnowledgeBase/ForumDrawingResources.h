#pragma once

#include "KnowledgeBase/ForumDrawSurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <array>

// The pen, the colours and the seven fonts of the thread view. The fonts ask for "Verdana";
// where it is missing the system's font matching puts its nearest sans-serif in its place, and
// nothing depends on the widths of one particular font.
class ForumDrawingResources {
public:
    static const QColor Pen;
    static const QColor Header;
    static const QColor Odd;
    static const QColor Even;
    static const QColor HeaderText;
    static const QColor Text;
    static const QColor Online;

    ForumDrawingResources();

    const QFont& Font(ForumFont font) const { return m_fonts[static_cast<std::size_t>(font)]; }
    const QFontMetrics& Metrics(ForumFont font) const { return m_metrics[static_cast<std::size_t>(font)]; }
    // The font's ascent as a line laid out in it has it, to the fraction of a pixel.
    qreal Ascent(ForumFont font) const { return m_ascents[static_cast<std::size_t>(font)]; }
    // The font's line height and its widest character's advance, as its metrics give them; kept,
    // as a paint asks for them for every text.
    int LineHeight(ForumFont font) const { return m_lineHeights[static_cast<std::size_t>(font)]; }
    int WidestAdvance(ForumFont font) const { return m_widestAdvances[static_cast<std::size_t>(font)]; }

private:
    static constexpr std::size_t FontCount = 7;
    std::array<QFont, FontCount> m_fonts;
    std::array<QFontMetrics, FontCount> m_metrics;
    std::array<qreal, FontCount> m_ascents;
    std::array<int, FontCount> m_lineHeights;
    std::array<int, FontCount> m_widestAdvances;
};
