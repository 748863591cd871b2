/*
 * Answers whether a style would paint anything for a cell by letting it paint one into a
 * transparent image and looking for a touched pixel. PaintsNothing builds a key from the option,
 * returns the kept answer if m_blank has one, and otherwise paints, tests with Blank and stores
 * the result.
 */
#include "Dialogs/Controls/BareCellLook.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// Enough for the columns and states of a few lists; when full, the kept looks are all dropped.
constexpr qsizetype KeptLooks = 256;

// In the premultiplied format used here a fully transparent pixel is exactly 0, so one nonzero
// value proves that something was painted.
bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return pixel != 0; })) {
            return false;
        }
    }
    return true;
}

} // namespace

bool BareCellLook::PaintsNothing(const QStyleOptionViewItem& bare, const QStyle* style) {
    const Qt::BrushStyle brush = bare.backgroundBrush.style();
    // A pattern or gradient may be painted apart from the cell's size and colours.
    if (bare.rect.isEmpty() || (brush != Qt::NoBrush && brush != Qt::SolidPattern)) {
        return false;
    }
    const Key key{bare.rect.size(),
                  style,
                  bare.widget,
                  bare.palette.cacheKey(),
                  unsigned(bare.state),
                  unsigned(bare.features),
                  int(brush),
                  bare.backgroundBrush.color().rgba(),
                  int(bare.direction),
                  int(bare.viewItemPosition),
                  bare.showDecorationSelected};
    if (auto kept = m_blank.constFind(key); kept != m_blank.constEnd()) {
        return *kept;
    }
    if (m_blank.size() >= KeptLooks) {
        m_blank.clear();
    }
    QImage image(bare.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStyleOptionViewItem atOrigin = bare;
    // The image covers the cell alone, so a cell at (40, 200) must move to (0, 0) or it would be
    // painted outside and look blank.
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    QPainter painter(&image);
    style->drawControl(QStyle::CE_ItemViewItem, &atOrigin, &painter, bare.widget);
    painter.end();
    return *m_blank.insert(key, Blank(image));
}
