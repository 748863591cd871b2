#include "Dialogs/Login/CFolderPropSheet.h"

#include "Dialogs/Login/AFolderPropertyPage.h"
#include "Dialogs/Login/ConnectionFolderChoice.h"
#include "Dialogs/Login/FolderItems.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"
#include "platform/Strings.h"
#include "platform/gui/NodeImages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

CFolderPropSheet::CFolderPropSheet(int captionId, QWidget* parent, int firstPage)
    : CFolderPropSheet(Strings::load(captionId), parent, firstPage) {}

CFolderPropSheet::CFolderPropSheet(const QString& caption, QWidget* parent, int firstPage)
    : CLBTabDemoPropSheet(caption, parent, firstPage), m_startPage(firstPage) {
    OnInitDialog();
}

void CFolderPropSheet::OnInitDialog() {
    const APreferences* store = AppContext::GetPreferences();
    for (int index = 0; index < FolderItems::PageCount; ++index) {
        const FolderItems::Page& row = FolderItems::page(index);
        auto page = std::make_unique<AFolderPropertyPage>(row.dialogId, index);
        page->setWindowTitle(QCoreApplication::translate("CFolderPropSheet", row.caption));
        const QIcon icon = NodeImages::table.icon(row.image);
        if (store) {
            const int last = row.lastIndex(*store);
            for (int entry = 0; entry <= last; ++entry)
                new QListWidgetItem(icon, row.itemText(*store, entry), page->GetList());
        }
        page->GetList()->viewport()->installEventFilter(this);
        AddPage(std::move(page));
    }
    connect(GetTabControl(), &QTabWidget::currentChanged, this, [this](int index) {
        if (AFolderPropertyPage* page = GetFolderPage(index))
            page->OnSetActive();
    });
    SetStartPage(m_startPage);
    installEventFilter(this);
}

AFolderPropertyPage* CFolderPropSheet::GetFolderPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return static_cast<AFolderPropertyPage*>(GetPage(index));
}

void CFolderPropSheet::SetStartPage(int page) {
    m_startPage = page;
    GetTabControl()->setCurrentIndex(page);
    if (AFolderPropertyPage* active = GetFolderPage(page))
        active->OnSetActive();
}

void CFolderPropSheet::TakeChoice() {
    if (AFolderPropertyPage* active = GetFolderPage(GetTabControl()->currentIndex()))
        active->OnSetActive();
}

bool CFolderPropSheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        AFolderPropertyPage* active = GetFolderPage(GetTabControl()->currentIndex());
        if (active && watched == active->GetList()->viewport()) {
            // A double click on empty space clears the choice of an entry.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex under = active->GetList()->indexAt(mouse->position().toPoint());
            if (under.isValid())
                active->GetList()->setCurrentRow(under.row());
            else
                active->GetList()->clearSelection();
        }
        TakeChoice();
        GetButtons()->button(QDialogButtonBox::Ok)->click();
        return true;
    }
    return CLBTabDemoPropSheet::eventFilter(watched, event);
}

void CFolderPropSheet::reject() {
    if (AFolderPropertyPage* active = GetFolderPage(GetTabControl()->currentIndex()))
        active->OnCancel();
    else
        ConnectionFolderChoice::Reset();
    CLBTabDemoPropSheet::reject();
}
