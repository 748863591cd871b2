#include "KnowledgeBase/ForumDrawingResources.h"

#include <QFontMetricsF>

namespace {

struct FontRow {
    int pixelSize;
    int weight;
    bool italic;
    bool underline;
};

// In the order of ForumFont.
constexpr FontRow Fonts[] = {
    {12, 300, false, false}, // small: user title, author details, post date
    {14, 300, false, false}, // regular: post text
    {12, 700, false, false}, // small bold: header captions, post title
    {14, 700, false, false}, // bold
    {14, 300, true, false},  // italic
    {14, 300, false, true},  // underlined
    {18, 700, false, false}, // large bold: user name
};

QFont fontOf(const FontRow& row) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(row.pixelSize);
    font.setWeight(static_cast<QFont::Weight>(row.weight));
    font.setItalic(row.italic);
    font.setUnderline(row.underline);
    font.setStrikeOut(false);
    return font;
}

} // namespace

const QColor ForumDrawingResources::Pen{80, 87, 112};
const QColor ForumDrawingResources::Header{127, 127, 159};
const QColor ForumDrawingResources::Odd{223, 223, 223};
const QColor ForumDrawingResources::Even{239, 239, 239};
const QColor ForumDrawingResources::HeaderText{255, 255, 255};
const QColor ForumDrawingResources::Text{0, 0, 0};
const QColor ForumDrawingResources::Online{207, 103, 0};

ForumDrawingResources::ForumDrawingResources()
    : m_fonts{fontOf(Fonts[0]), fontOf(Fonts[1]), fontOf(Fonts[2]), fontOf(Fonts[3]),
              fontOf(Fonts[4]), fontOf(Fonts[5]), fontOf(Fonts[6])},
      m_metrics{QFontMetrics(m_fonts[0]), QFontMetrics(m_fonts[1]), QFontMetrics(m_fonts[2]),
                QFontMetrics(m_fonts[3]), QFontMetrics(m_fonts[4]), QFontMetrics(m_fonts[5]),
                QFontMetrics(m_fonts[6])} {
    for (std::size_t font = 0; font < FontCount; ++font) {
        m_ascents[font] = QFontMetricsF(m_fonts[font]).ascent();
        m_lineHeights[font] = m_metrics[font].height();
        m_widestAdvances[font] = m_metrics[font].maxWidth();
    }
}
