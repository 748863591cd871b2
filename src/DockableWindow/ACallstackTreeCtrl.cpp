#include "DockableWindow/ACallstackTreeCtrl.h"

#include "DockableWindow/DebuggerBar.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int FrameImage = 101;

} // namespace

ACallstackTreeCtrl::ACallstackTreeCtrl(const DeferredPixmaps* images, QWidget* parent)
    : QTreeWidget(parent), m_images(images) {
    setObjectName(QStringLiteral("CallstackTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    header()->setStretchLastSection(true);
}

QSize ACallstackTreeCtrl::sizeHint() const {
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int callBlock =
        2 * indentation() + icon + fontMetrics().horizontalAdvance(QStringLiteral("9: ANONYMOUS BLOCK"));
    const int frames = std::max(sizeHintForColumn(0), callBlock);
    return {frames + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
            QTreeWidget::sizeHint().height()};
}

QStringList ACallstackTreeCtrl::Frames(const QString& backtrace) {
    QStringList frames;
    for (const QString& line : backtrace.split(u'\n')) {
        const QString text = line.endsWith(u'\r') ? line.chopped(1) : line;
        // The package's buffer comes back padded with blanks after its last line.
        if (text.trimmed().isEmpty()) {
            break;
        }
        frames << text;
    }
    return frames;
}

void ACallstackTreeCtrl::RefreshValues(const QString& backtrace) {
    setUpdatesEnabled(false);
    clear();
    const QIcon image = MainImage(m_images, FrameImage);
    const QStringList frames = Frames(backtrace);
    QTreeWidgetItem* parent = nullptr;
    for (auto frame = frames.crbegin(); frame != frames.crend(); ++frame) {
        auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, *frame);
        item->setIcon(0, image);
        if (parent != nullptr) {
            parent->setExpanded(true);
        }
        parent = item;
    }
    setUpdatesEnabled(true);
}
