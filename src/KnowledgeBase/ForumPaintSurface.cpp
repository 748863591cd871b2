#include "KnowledgeBase/ForumPaintSurface.h"

#include "KnowledgeBase/ForumDrawingResources.h"
#include "KnowledgeBase/ForumTextLayouts.h"
#include "platform/gui/SmileyImages.h"
#include "platform/gui/StarImages.h"

#include <QPainter>
#include <QTextLine>
#include <algorithm>

namespace {

constexpr int StarSize = 10;
constexpr int IconSize = 20;
constexpr int ListStride = 100;

// The message picture of each smilie, by the smilie's index.
constexpr int SmiliePictures[] = {7, 8, 11, 10, 12, 15, 6, 16, 8, 17, 18};

QIcon iconOf(ForumImageList list, int index) {
    switch (list) {
    case ForumImageList::Stars:
        return StarImages::table.icon(index);
    case ForumImageList::PostIcons:
        return SmileyImages::table.icon(index);
    case ForumImageList::Smilies:
        return index >= 0 && index < static_cast<int>(std::size(SmiliePictures))
                   ? SmileyImages::table.icon(SmiliePictures[index])
                   : QIcon();
    }
    return {};
}

// Whether the text is one line that the rectangle holds whole: no line break in it, its widest
// possible width and its line's height within the rectangle.
bool FitsOneLine(const QRect& rect, const QString& text, const ForumDrawingResources& resources,
                 ForumFont font) {
    if (resources.LineHeight(font) > rect.height() ||
        static_cast<qint64>(resources.WidestAdvance(font)) * text.size() > rect.width())
        return false;
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
}

} // namespace

const QPixmap& ForumPictures::Picture(ForumImageList list, int index) {
    const int key = static_cast<int>(list) * ListStride + index;
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) {
        const int size = list == ForumImageList::Stars ? StarSize : IconSize;
        found = m_pictures.insert(key, iconOf(list, index).pixmap(size, size));
    }
    return *found;
}

void ForumPaintSurface::Rectangle(const QRect& rect, const QColor& fill, const QColor& outline) {
    m_painter.fillRect(rect, fill);
    // The outline along the rectangle's edge pixels, as a pen of one pixel draws it round the
    // rectangle a pixel smaller; four strips are filled without stroking a path.
    if (rect.width() < 2 || rect.height() < 2) {
        SetPen(outline);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect.adjusted(0, 0, -1, -1));
        return;
    }
    const QRect strips[] = {
        QRect(rect.left(), rect.top(), rect.width(), 1), QRect(rect.left(), rect.bottom(), rect.width(), 1),
        QRect(rect.left(), rect.top(), 1, rect.height()), QRect(rect.right(), rect.top(), 1, rect.height())};
    for (const QRect& strip : strips)
        m_painter.fillRect(strip, outline);
}

void ForumPaintSurface::SetPen(const QColor& colour) {
    // A pen made only when its colour changes: most texts of a page are black.
    if (m_penColour != colour) {
        m_painter.setPen(colour);
        m_penColour = colour;
    }
}

void ForumPaintSurface::Line(const QPoint& from, const QPoint& to, const QColor& colour) {
    SetPen(colour);
    m_painter.drawLine(from, to);
}

void ForumPaintSurface::Text(const QRect& rect, const QString& text, ForumFont font, const QColor& colour,
                             const QColor& background) {
    SetPen(colour);
    // Without a background the text goes onto what is there.
    m_painter.setBackgroundMode(background.isValid() ? Qt::OpaqueMode : Qt::TransparentMode);
    if (background.isValid() && m_backgroundColour != background) {
        m_painter.setBackground(background);
        m_backgroundColour = background;
    }
    if (const QTextLayout* layout = m_texts.Line(text, font, m_painter.layoutDirection());
        layout != nullptr) {
        // The line laid out before, at the same base line. A line that the rectangle may not hold
        // and does not is clipped to it, as a text laid out in the rectangle is.
        const QTextLine line = layout->lineAt(0);
        const bool clipped = !QRectF(rect).contains(QRectF(rect.left(), rect.top(), line.naturalTextWidth(),
                                                           line.ascent() + line.descent())) &&
                             !FitsOneLine(rect, text, m_resources, font);
        if (clipped) {
            m_painter.save();
            m_painter.setClipRect(rect, Qt::IntersectClip);
        }
        line.draw(&m_painter, QPointF(rect.left(), rect.top() + m_resources.Ascent(font) - line.ascent()));
        if (clipped)
            m_painter.restore();
    } else if (FitsOneLine(rect, text, m_resources, font)) {
        m_painter.setFont(m_resources.Font(font));
        // One line that the rectangle holds: drawn at its base line, without the line breaking
        // and clipping of a text laid out in a rectangle, the same pixels.
        m_painter.drawText(QPointF(rect.left(), rect.top() + m_resources.Ascent(font)), text);
    } else {
        m_painter.setFont(m_resources.Font(font));
        // A carriage return alone breaks the line as a line feed does.
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, shown);
    }
    m_painter.setBackgroundMode(Qt::TransparentMode);
}

void ForumPaintSurface::Image(ForumImageList list, int index, const QPoint& at) {
    m_painter.drawPixmap(at, m_pictures.Picture(list, index));
}

void ForumTextLayingSurface::Text(const QRect&, const QString& text, ForumFont font, const QColor&,
                                  const QColor&) {
    m_texts.Line(text, font, m_direction);
}
