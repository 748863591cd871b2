#include "KnowledgeBase/ForumTopicBar.h"

#include "KnowledgeBase/ForumStringIds.h"
#include "KnowledgeBase/ForumTopics.h"
#include "platform/Strings.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QStyle>

namespace {

// The picture of each folder's items, by the folder's image number.
QStyle::StandardPixmap pictureOf(int image) {
    switch (image) {
    case 0:
        return QStyle::SP_ComputerIcon;
    case 2:
        return QStyle::SP_DriveHDIcon;
    case 3:
        return QStyle::SP_DesktopIcon;
    case 4:
        return QStyle::SP_DirIcon;
    default:
        return QStyle::SP_FileDialogContentsView;
    }
}

} // namespace

ForumTopicBar::ForumTopicBar(QWidget* parent) : QToolBox(parent) {
    for (const ForumTopics::Folder& folder : ForumTopics::Folders) {
        auto* list = new QListWidget(this);
        list->setViewMode(QListView::IconMode);
        // One column of topics that scrolls down, big icons or small: the icon mode would wrap
        // the topics that do not fit into further columns beside, and scroll sideways.
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(false);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setWordWrap(true);
        list->setContextMenuPolicy(Qt::NoContextMenu);
        const QIcon icon = style()->standardIcon(pictureOf(folder.image));
        for (int i = 0; i < folder.topicCount; ++i)
            list->addItem(
                new QListWidgetItem(icon, QLatin1String(ForumTopics::Captions[folder.firstTopic + i])));
        connect(list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { emit TopicClicked(item->text()); });
        addItem(list, QLatin1String(folder.title));
    }
    setCurrentIndex(0);
    SetBigIcons(true);
}

QListWidget* ForumTopicBar::GetFolder(int index) const {
    return qobject_cast<QListWidget*>(widget(index));
}

void ForumTopicBar::SetBigIcons(bool big) {
    m_big = big;
    const int size = big ? BigIconSize : SmallIconSize;
    for (int i = 0; i < count(); ++i) {
        QListWidget* list = GetFolder(i);
        list->setViewMode(big ? QListView::IconMode : QListView::ListMode);
        list->setIconSize(QSize(size, size));
    }
}

void ForumTopicBar::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* small = menu.addAction(Strings::load(StringId::ForumSmallIcons));
    QAction* bigIcons = menu.addAction(Strings::load(StringId::ForumBigIcons));
    small->setEnabled(m_big);
    bigIcons->setEnabled(!m_big);
    if (QAction* chosen = menu.exec(event->globalPos()); chosen != nullptr)
        SetBigIcons(chosen == bigIcons);
}
