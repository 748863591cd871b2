#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// A list of pictures, each drawn from its icon the first time it is read and kept from then on:
// a list of every node picture costs nothing until a window shows one of them.
class DeferredPixmaps {
public:
    // How a picture is drawn from its icon (its size, its background).
    using Draw = QPixmap (*)(const QIcon& icon);

    explicit DeferredPixmaps(Draw draw) : m_draw(draw) {}

    void append(const QIcon& icon);
    qsizetype size() const { return m_icons.size(); }
    // The picture at the index, which must be in the list.
    const QPixmap& at(qsizetype index) const;

private:
    Draw m_draw;
    QList<QIcon> m_icons;
    // A null pixmap for a picture not drawn yet.
    mutable QList<QPixmap> m_drawn;
};
