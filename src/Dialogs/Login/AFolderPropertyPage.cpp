#include "Dialogs/Login/AFolderPropertyPage.h"

#include "Dialogs/Login/ConnectionFolderChoice.h"

#include <QListWidget>
#include <QVBoxLayout>

AFolderPropertyPage::AFolderPropertyPage(int dialogId, int pageIndex, QWidget* parent)
    : PropertyPage(parent), m_pageIndex(pageIndex), m_list(new QListWidget(this)) {
    setObjectName(QString::number(dialogId));
    m_list->setObjectName(QString::number(ListId));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(32, 32));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    // The entry follows the selection whether it moved by mouse or by keys. The focus alone
    // makes an item current without selecting it, and chooses nothing.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &AFolderPropertyPage::OnSetActive);
}

int AFolderPropertyPage::GetSelectedRow() const {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void AFolderPropertyPage::OnSetActive() {
    ConnectionFolderChoice::SetPage(m_pageIndex);
    ConnectionFolderChoice::SetEntry(GetSelectedRow());
}

void AFolderPropertyPage::OnCancel() {
    ConnectionFolderChoice::Reset();
}
