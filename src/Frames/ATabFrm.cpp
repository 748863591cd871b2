#include "Frames/ATabFrm.h"

#include "Frames/AScrollView.h"
#include "Frames/AView.h"
#include "Frames/AViewContainer.h"
#include "Tree/HandOverState.h"
#include "platform/gui/ControlName.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMenu>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>

namespace {

AViewContainer* ContainerOf(QWidget* view) {
    if (auto* plain = dynamic_cast<AView*>(view)) {
        return plain->GetContainer();
    }
    if (auto* scrolling = dynamic_cast<AScrollView*>(view)) {
        return scrolling->GetContainer();
    }
    return nullptr;
}

} // namespace

ATabFrm::ATabFrm(QWidget* parent) : AChildFrm(parent) {}

ATabFrm::~ATabFrm() = default;

const ATabFrm::Group* ATabFrm::CurrentGroup() const {
    if (m_groupTable == nullptr || m_currentGroup < 0 || m_currentGroup >= m_groupTable->groups.size()) {
        return nullptr;
    }
    return &m_groupTable->groups[m_currentGroup];
}

bool ATabFrm::OnCreateClient() {
    m_groupTable = OnGetGroups();
    if (m_groupTable == nullptr || m_groupTable->groups.isEmpty()) {
        QWidget* view = MakeDefaultView();
        if (view == nullptr) {
            return false;
        }
        SetClient(view);
        return true;
    }
    m_currentGroup = m_groupTable->initialGroup;
    m_objectName = CurrentGroup()->name;
    if (IsReplaceLocked() != 0) {
        return false;
    }
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("TabClient"));
    auto* layout = new QVBoxLayout(client);
    layout->setSpacing(0);
    GetExtraSize(m_rightMargin, m_bottomMargin);
    layout->setContentsMargins(0, 0, m_rightMargin, 0);
    m_stack = new QStackedLayout;
    layout->addLayout(m_stack, 1);
    layout->addSpacing(m_bottomMargin);
    m_tabs = new QTabBar;
    m_tabs->setObjectName(ControlName::Of(TabControlId));
    m_tabs->setShape(m_groupTable->tabsStyle != 0 ? QTabBar::RoundedSouth : QTabBar::TriangularSouth);
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    m_tabs->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    m_tabs->installEventFilter(this);
    layout->addWidget(m_tabs);
    m_views.clear();
    for (int tab = 0; tab < CurrentGroup()->TabCount(); ++tab) {
        m_views.append(nullptr);
    }
    BuildGroup();
    SetClient(client);
    QWidget* first = CurrentGroup()->makers.value(0) ? CurrentGroup()->makers[0]() : nullptr;
    if (first == nullptr) {
        return false;
    }
    AddViewIntoContainer(first, 0);
    m_stack->addWidget(first);
    m_stack->setCurrentWidget(first);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) { OnSelectTab(tab); });
    return true;
}

void ATabFrm::BuildGroup() {
    const Group* group = CurrentGroup();
    if (m_tabs == nullptr || group == nullptr) {
        return;
    }
    const QSignalBlocker quiet(m_tabs);
    while (m_tabs->count() > 0) {
        m_tabs->removeTab(0);
    }
    m_tooltips.clear();
    for (const QString& title : group->titles) {
        m_tooltips << (m_objectName.isEmpty() ? title : m_objectName + QStringLiteral(" : ") + title);
        m_tabs->addTab(title);
    }
}

int ATabFrm::OnSelectTab(int tab) {
    if (const int locked = IsReplaceLocked(); locked != 0) {
        return locked;
    }
    const Group* group = CurrentGroup();
    if (group == nullptr || tab < 0 || tab >= group->TabCount()) {
        return 0;
    }
    return ReplaceView(group->makers[tab], tab);
}

void ATabFrm::RunInitialUpdate(QWidget* view) {
    if (auto* plain = dynamic_cast<AView*>(view)) {
        plain->OnInitialUpdate();
    } else if (auto* scrolling = dynamic_cast<AScrollView*>(view)) {
        scrolling->OnInitialUpdate();
    }
}

int ATabFrm::ReplaceView(const ViewMaker& maker, int tab) {
    if (tab < 0 || tab >= m_views.size() || m_stack == nullptr) {
        return 0;
    }
    QWidget* view = m_views[tab];
    if (view == nullptr) {
        view = maker ? maker() : nullptr;
        if (view == nullptr) {
            return 0;
        }
        AddViewIntoContainer(view, tab);
        m_stack->addWidget(view);
        // The window keeps the first view's name on its tab, whichever view shows.
        if (HandOverState* state = HandOverState::Application(); state != nullptr) {
            if (const AViewContainer* first = ContainerOf(m_views.value(0)); first != nullptr) {
                state->SetShortForContainer(first->GetShortTitle());
            }
        }
        RunInitialUpdate(view);
    }
    ShowView(view);
    return 1;
}

void ATabFrm::ShowView(QWidget* view) {
    if (IsReplaceLocked() != 0) {
        return;
    }
    m_stack->setCurrentWidget(view);
    if (m_tabs != nullptr) {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(static_cast<int>(m_views.indexOf(view)));
    }
}

QWidget* ATabFrm::GetViewAt(int tab) const {
    return tab >= 0 && tab < m_views.size() ? m_views[tab].data() : nullptr;
}

void ATabFrm::AddViewIntoContainer(QWidget* view, int tab) {
    if (tab >= 0 && tab < m_views.size()) {
        m_views[tab] = view;
    }
}

QWidget* ATabFrm::GetActiveView() const {
    if (m_stack == nullptr) {
        return AChildFrm::GetActiveView();
    }
    return m_stack->currentWidget();
}

void ATabFrm::GetExtraSize(int& rightMargin, int& bottomMargin) const {
    rightMargin = 0;
    bottomMargin = 0;
}

int ATabFrm::GetTabTooltip(int tab, QString& text) const {
    if (tab < 0 || tab >= m_tooltips.size()) {
        return 0;
    }
    text = m_tooltips[tab];
    return 1;
}

QMenu* ATabFrm::GetTabMenu(int, int) {
    return nullptr;
}

bool ATabFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_tabs) {
        return AChildFrm::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        const int tab = m_tabs->tabAt(help->pos());
        if (tab >= 0 && GetTabTooltip(tab, text) != 0) {
            QToolTip::showText(help->globalPos(), text.left(TooltipLength), m_tabs);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        const int tab = m_tabs->tabAt(request->pos());
        if (tab < 0) {
            return false;
        }
        if (std::unique_ptr<QMenu> menu(GetTabMenu(tab, m_tabs->currentIndex())); menu != nullptr) {
            menu->exec(request->globalPos());
        }
        return true;
    }
    return AChildFrm::eventFilter(watched, event);
}
