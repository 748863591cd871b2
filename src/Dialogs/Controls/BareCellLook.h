#pragma once

#include <QHash>
#include <QSize>
#include <QStyle>
#include <QStyleOptionViewItem>

// Whether the style paints anything at all for a list cell without text (its text drawn apart):
// found once for each look of the cell by letting the style paint one into an image, and kept.
// A cell the style leaves blank need not be handed to the style on every paint.
class BareCellLook {
public:
    bool PaintsNothing(const QStyleOptionViewItem& bare, const QStyle* style);

private:
    // What the style paints a cell from, apart from where it is.
    struct Key {
        QSize size;
        const QStyle* style;
        const QWidget* widget;
        qint64 palette;
        unsigned state;
        unsigned features;
        int brushStyle;
        QRgb brushColour;
        int direction;
        int viewItemPosition;
        bool showDecorationSelected;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.size.width(), key.size.height(), key.style, key.widget, key.palette,
                              key.state, key.features, key.brushStyle, key.brushColour, key.direction,
                              key.viewItemPosition, key.showDecorationSelected);
        }
    };

    QHash<Key, bool> m_blank;
};
