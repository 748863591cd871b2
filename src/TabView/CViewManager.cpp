#include "TabView/CViewManager.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AUtil.h"
#include "TabView/CWindowTabCtrl.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextDocument>

namespace {

// A tip holds at most this many characters of the document title.
constexpr int TipLength = 79;

// The tab bar reads "&" as a mnemonic mark and a tip that looks like markup as rich text: both
// show the title as it is.
QString tabLabel(const QString& title) {
    QString label = title;
    return label.replace(u'&', QStringLiteral("&&"));
}

QString plainTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

QMdiArea* areaOf(QMainWindow* frame) {
    return frame != nullptr ? qobject_cast<QMdiArea*>(frame->centralWidget()) : nullptr;
}

} // namespace

CViewManager::CViewManager(QWidget* parent) : QToolBar(parent), m_tabs(new CWindowTabCtrl(this)) {
    setObjectName(QStringLiteral("CViewManager"));
    setWindowTitle(Strings::load(StringId::FileTabsBarTitle));
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    setFloatable(true);
    setMovable(true);
    addWidget(m_tabs);
    m_titleSource = [](QMdiSubWindow* window) { return AUtil().GetContainerTitleOfWindow(window); };
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) { ActivateTab(index); });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_updating) {
            ActivateTab(index);
        }
    });
    connect(m_tabs, &CWindowTabCtrl::tabMenuRequested, this,
            [this](int index, const QPoint& globalPos) { ShowTabMenu(index, globalPos); });
}

CViewManager::~CViewManager() = default;

int CViewManager::CreateViewManager(QMainWindow* frame, int id) {
    if (frame == nullptr) {
        return 0;
    }
    m_frame = frame;
    // The area is kept apart from the frame: a frame destroyed while shown hides its area, whose
    // signals then reach the bar while only the frame's base is left.
    m_area = areaOf(frame);
    setProperty("controlId", id);
    // A row of its own, below the tool bars.
    frame->addToolBarBreak(Qt::TopToolBarArea);
    frame->addToolBar(Qt::TopToolBarArea, this);
    if (m_area) {
        connect(m_area, &QMdiArea::subWindowActivated, this, [this] { OnUpdateCmdUI(); });
    }
    m_idle.setInterval(300);
    connect(&m_idle, &QTimer::timeout, this, [this] { OnUpdateCmdUI(); });
    m_idle.start();
    return 1;
}

int CViewManager::IndexOf(const QMdiSubWindow* window) const {
    return static_cast<int>(m_windows.indexOf(const_cast<QMdiSubWindow*>(window)));
}

QMdiSubWindow* CViewManager::GetWindow(int index) const {
    return index >= 0 && index < m_windows.size() ? m_windows[index] : nullptr;
}

QString CViewManager::GetTitle(int index) const {
    return index >= 0 && index < m_titles.size() ? m_titles[index] : QString();
}

void CViewManager::AddView(const QString& title, QMdiSubWindow* window) {
    if (window == nullptr || IndexOf(window) >= 0) {
        return;
    }
    if (m_followWindows && !m_blocked && m_windows.isEmpty()) {
        show();
    }
    m_windows.append(window);
    m_titles.append(title);
    m_updating = true;
    m_tabs->addTab(AUtil().GetTabIconOfWindow(window), tabLabel(title));
    m_updating = false;
}

void CViewManager::RemoveView(QMdiSubWindow* window) {
    const int index = IndexOf(window);
    if (index < 0) {
        return;
    }
    m_updating = true;
    m_tabs->removeTab(index);
    m_updating = false;
    m_windows.removeAt(index);
    m_titles.removeAt(index);
    if (m_windows.isEmpty() && m_followWindows) {
        hide();
    }
}

void CViewManager::SetViewName(const QString& title, QMdiSubWindow* window) {
    const int index = IndexOf(window);
    if (index < 0) {
        return;
    }
    m_tabs->setTabText(index, tabLabel(title));
    m_titles[index] = title;
}

void CViewManager::ChangeView(QMdiSubWindow* oldWindow, QMdiSubWindow* newWindow) {
    for (QMdiSubWindow*& window : m_windows) {
        if (window == oldWindow) {
            window = newWindow;
        }
    }
}

void CViewManager::UnblockTab() {
    if (!m_blocked) {
        return;
    }
    m_blocked = false;
    if (!m_windows.isEmpty()) {
        ShowIfEnabled();
    }
}

void CViewManager::ShowIfEnabled() {
    if (m_followWindows) {
        show();
    }
}

QString CViewManager::TitleOf(QMdiSubWindow* window) const {
    const QString* title = m_titleSource ? m_titleSource(window) : nullptr;
    return title != nullptr ? *title : Strings::load(StringId::EmptyDocument);
}

void CViewManager::OnUpdateCmdUI() {
    QMdiSubWindow* active = m_area ? m_area->activeSubWindow() : nullptr;
    if (active == nullptr) {
        m_tabs->hide();
        return;
    }
    m_tabs->show();
    for (int i = 0; i < m_windows.size(); ++i) {
        const QString title = TitleOf(m_windows[i]);
        if (title != m_titles[i]) {
            SetViewName(title, m_windows[i]);
        }
        m_tabs->setTabIcon(i, AUtil().GetTabIconOfWindow(m_windows[i]));
        m_tabs->setTabToolTip(i, plainTip(m_windows[i]->windowTitle().left(TipLength)));
    }
    m_updating = true;
    m_tabs->setCurrentIndex(IndexOf(active));
    m_updating = false;
}

void CViewManager::ActivateTab(int index) {
    QMdiSubWindow* window = GetWindow(index);
    if (window != nullptr && m_area) {
        m_area->setActiveSubWindow(window);
    }
}

QMenu* CViewManager::CreateBarMenu(QWidget* parent) const {
    namespace W = CommandId;
    auto* menu = new AMenu(parent);
    for (int id : {W::FileTabs, W::FullScreen, 0, W::CloseAll, W::DestroyAll, W::SaveAll, 0, W::NewWindow,
                   W::ArrangeIcons, W::Cascade, W::TileHorizontally, W::TileVertically, 0, W::NextWindow,
                   W::PreviousWindow, 0, W::ManageWindows}) {
        if (id == 0) {
            menu->addSeparator();
        } else {
            menu->AppendMenuItem(id);
        }
    }
    return menu;
}

QMenu* CViewManager::CreateTabMenu(QWidget* parent) const {
    namespace W = CommandId;
    auto* menu = new AMenu(parent);
    for (int id : {W::Close, W::FileSave, W::SaveAs, 0, W::Print, W::PrintPreview}) {
        if (id == 0) {
            menu->addSeparator();
        } else {
            menu->AppendMenuItem(id);
        }
    }
    return menu;
}

void CViewManager::RunMenu(QMenu* menu, const QPoint& globalPos) {
    static_cast<AMenu*>(menu)->TrackPopupMenu(globalPos, m_frame);
    delete menu;
}

void CViewManager::ShowTabMenu(int index, const QPoint& globalPos) {
    QMdiSubWindow* window = GetWindow(index);
    if (window == nullptr) {
        return;
    }
    m_tabs->setCurrentIndex(index);
    ActivateTab(index);
    RunMenu(CreateTabMenu(this), globalPos);
}

void CViewManager::contextMenuEvent(QContextMenuEvent* event) {
    RunMenu(CreateBarMenu(this), event->globalPos());
    event->accept();
}

void CViewManager::moveEvent(QMoveEvent* event) {
    QToolBar::moveEvent(event);
    UpdateOrientation();
}

bool CViewManager::event(QEvent* event) {
    const bool handled = QToolBar::event(event);
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        UpdateOrientation();
    }
    return handled;
}

void CViewManager::UpdateOrientation() {
    // Docked at the bottom the tabs hang from their top edge; docked at the top or floating they
    // stand on the workspace.
    const bool bottom = m_frame && !isFloating() && m_frame->toolBarArea(this) == Qt::BottomToolBarArea;
    m_tabs->setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
}
