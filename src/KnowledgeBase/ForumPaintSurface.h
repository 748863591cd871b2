#pragma once

#include "KnowledgeBase/ForumDrawSurface.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <Qt>

class ForumDrawingResources;
class ForumTextLayouts;
class QPainter;

// The thread view's pictures at their sizes, made once: the stars, the post icons (the message
// pictures 0 to 14) and the smilies.
class ForumPictures {
public:
    const QPixmap& Picture(ForumImageList list, int index);

private:
    QHash<int, QPixmap> m_pictures;
};

// Draws onto a painter with the view's fonts, pictures and texts laid out before.
class ForumPaintSurface : public ForumDrawSurface {
public:
    ForumPaintSurface(QPainter& painter, const ForumDrawingResources& resources, ForumPictures& pictures,
                      ForumTextLayouts& texts)
        : m_painter(painter), m_resources(resources), m_pictures(pictures), m_texts(texts) {}

    void Rectangle(const QRect& rect, const QColor& fill, const QColor& outline) override;
    void Line(const QPoint& from, const QPoint& to, const QColor& colour) override;
    void Text(const QRect& rect, const QString& text, ForumFont font, const QColor& colour,
              const QColor& background) override;
    void Image(ForumImageList list, int index, const QPoint& at) override;

private:
    void SetPen(const QColor& colour);

    QPainter& m_painter;
    const ForumDrawingResources& m_resources;
    ForumPictures& m_pictures;
    ForumTextLayouts& m_texts;
    // What this surface set on the painter last; none before it set any.
    QColor m_penColour;
    QColor m_backgroundColour;
};

// Lays out the texts that a paint of the same area draws, in the direction its painter has, and
// draws nothing: a paint after it finds them shaped.
class ForumTextLayingSurface : public ForumDrawSurface {
public:
    ForumTextLayingSurface(ForumTextLayouts& texts, Qt::LayoutDirection direction)
        : m_texts(texts), m_direction(direction) {}

    void Rectangle(const QRect&, const QColor&, const QColor&) override {}
    void Line(const QPoint&, const QPoint&, const QColor&) override {}
    void Text(const QRect& rect, const QString& text, ForumFont font, const QColor& colour,
              const QColor& background) override;
    void Image(ForumImageList, int, const QPoint&) override {}

private:
    ForumTextLayouts& m_texts;
    Qt::LayoutDirection m_direction;
};
