/*
 * Lets sections with the same title, font, icon and sort-indicator state share one measured size.
 * sectionSizeFromContents looks a section up by these four and measures it only when they are new,
 * while event empties the cache.
 */
#include "Dialogs/Controls/ReportCtrl/ReportHeader.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPixmap>

ReportHeader::ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As a tree view makes its own header.
    setSectionsMovable(true);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize ReportHeader::sectionSizeFromContents(int logicalIndex) const {
    const QAbstractItemModel* titles = model();
    // A size hint from the model is not part of the key, so such a section goes straight to the
    // base class and is not cached.
    if (titles == nullptr || titles->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid()) {
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    }
    const QVariant font = titles->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QVariant decoration = titles->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    QIcon icon = qvariant_cast<QIcon>(decoration);
    if (icon.isNull()) {
        icon = QIcon(qvariant_cast<QPixmap>(decoration));
    }
    const Look look{titles->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                    font.canConvert<QFont>() ? qvariant_cast<QFont>(font).key() : QString(), icon.cacheKey(),
                    isSortIndicatorShown()};
    if (const auto kept = m_sizes.constFind(look); kept != m_sizes.constEnd()) {
        return *kept;
    }
    return *m_sizes.insert(look, QHeaderView::sectionSizeFromContents(logicalIndex));
}

bool ReportHeader::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
        // The key does not hold the header's own font or style, so their change makes every size
        // stale. Clearing comes first, so that a measurement made during the base handling starts
        // afresh.
        m_sizes.clear();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}
