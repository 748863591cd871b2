#include "DBUtilities/AUtil.h"
#include "DBUtilities/OracleStoredUnits.h"
#include "Frames/AChildFrm.h"
#include "Frames/AView.h"
#include "Frames/AViewContainer.h"
#include "Frames/CMDIClient.h"
#include "Frames/DocumentArea.h"
#include "Kernel/AConnection.h"
#include "Tree/HandOverState.h"
#include "platform/MainFrameAccess.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/NodeImages.h"

#include <QMdiSubWindow>
#include <QStyle>

namespace {

std::vector<AViewContainer*> containers() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? state->GetViewContainerList().Snapshot() : std::vector<AViewContainer*>();
}

CMDIClient* mdiClient() {
    const DocumentArea* area = MainFrameAccess::Find<DocumentArea>();
    return area != nullptr ? area->GetMDIClient() : nullptr;
}

CViewManager* windowTabs() {
    CMDIClient* client = mdiClient();
    return client != nullptr ? client->GetViewManager() : nullptr;
}

// A package or object type is opened as its specification ("1") or its body ("2"); other units
// have one editor only.
const char* unitKindOf(int type) {
    const OracleStoredUnit* unit = OracleStoredUnits::find(type);
    return unit != nullptr ? unit->pairedKind : nullptr;
}

// The views of a window that carry a container, in the order the window holds them.
QList<AView*> viewsOf(QWidget* view) {
    QList<AView*> views;
    AChildFrm* frame = AChildFrm::FrameOf(view);
    if (frame == nullptr) {
        return views;
    }
    for (AView* candidate : frame->findChildren<AView*>()) {
        if (candidate->GetContainer() != nullptr) {
            views << candidate;
        }
    }
    return views;
}

QString valueOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

QWidget* AUtil::ScanForOpenView(const QString* owner, const QString* name, const QString* kind) const {
    for (AViewContainer* container : containers()) {
        if (container->GetSchema() != valueOf(owner) || container->GetObjectA() != valueOf(name)) {
            continue;
        }
        const char* unitKind = unitKindOf(container->GetType());
        if (unitKind == nullptr || valueOf(kind) == QLatin1String(unitKind)) {
            return container->GetView();
        }
    }
    return nullptr;
}

QWidget* AUtil::GetTheActiveView() const {
    CMDIClient* client = mdiClient();
    QMdiSubWindow* window = client != nullptr ? client->activeSubWindow() : nullptr;
    if (window == nullptr) {
        return nullptr;
    }
    auto* frame = qobject_cast<AChildFrm*>(window);
    return frame != nullptr ? frame->GetActiveView() : window->widget();
}

void AUtil::IdentifyActiveSourceCode(const QString& schema, const QString& object) const {
    // A trigger's window holds its header form above the body's editor.
    CMDIClient* client = mdiClient();
    auto* frame = client != nullptr ? qobject_cast<AChildFrm*>(client->activeSubWindow()) : nullptr;
    QWidget* view =
        frame != nullptr && frame->GetEditView() != nullptr ? frame->GetEditView() : GetTheActiveView();
    if (AViewContainer* container = GetViewContainer(view); container != nullptr) {
        container->SetInternalIdentifier(schema, object);
    }
}

int AUtil::GetTheSchemaObject(const QWidget* view, QString* schema, QString* object) const {
    for (AViewContainer* container : containers()) {
        if (container->GetView() == view) {
            if (schema != nullptr) {
                *schema = container->GetSchema();
            }
            if (object != nullptr) {
                *object = container->GetObjectA();
            }
            return 1;
        }
    }
    return 0;
}

const QString* AUtil::GetContainerTitleOfWindow(const QMdiSubWindow* window) const {
    if (window == nullptr) {
        return nullptr;
    }
    for (AViewContainer* container : containers()) {
        QWidget* view = container->GetView();
        if (view != nullptr && window->isAncestorOf(view)) {
            return &container->GetShortTitle();
        }
    }
    return nullptr;
}

QIcon AUtil::GetTabIconOfWindow(QMdiSubWindow* window) const {
    if (const AViewContainer* container = GetViewContainer(window);
        container != nullptr && container->GetBrowser() != 0 && !container->GetNewIcon().isNull() &&
        CountDistinctConnectionTypes() > 1) {
        return container->GetNewIcon();
    }
    const QIcon icon = window->windowIcon();
    return !icon.isNull() ? icon
                          : window->style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, window);
}

AViewContainer* AUtil::GetViewContainer(const QWidget* window) const {
    for (AViewContainer* container : containers()) {
        if (container->GetView() == window || container->GetTheWindow() == window) {
            return container;
        }
    }
    return nullptr;
}

QString AUtil::GetToolTipForActiveView(const QWidget* window) const {
    const AViewContainer* container = GetViewContainer(window);
    if (container == nullptr) {
        return {};
    }
    const AChildFrm* frame = AChildFrm::FrameOf(container->GetView());
    return frame != nullptr ? frame->windowTitle() : QString();
}

void AUtil::SetBrowseTitle(QWidget* view, AConnection* connection, const QString* statement) const {
    const QList<AView*> views = viewsOf(view);
    // A browse window holds the editor and the grid; anything else is left alone.
    if (views.size() < 2) {
        return;
    }
    const QString tables = GetAssociatedTables(statement);
    views[0]->GetContainer()->SetNewTitle(tables);
    views[1]->GetContainer()->SetNewTitle(tables);
    QStringList values{QString(), QString(), QString(), tables};
    if (connection != nullptr) {
        values[0] = *connection->GetShortDescription();
        values[1] = *connection->GetMainDatabase();
        values[2] = *connection->GetMainUser();
    }
    AChildFrm::FrameOf(view)->setWindowTitle(
        Strings::fill(Strings::load(StringId::BrowseWindowTitle), values));
}

void AUtil::SetNewBrowserIcon(AConnection* connection, QWidget* firstView, QWidget* secondView) const {
    if (connection == nullptr) {
        return;
    }
    const QIcon icon = NodeImages::table.icon(NodeImages::table.imageIndex(connection->GetBrowserIcon()));
    for (QWidget* view : {firstView, secondView}) {
        if (AViewContainer* container = GetViewContainer(view); container != nullptr) {
            container->SetNewIcon(icon);
        }
    }
    if (CViewManager* tabs = windowTabs(); tabs != nullptr) {
        tabs->OnUpdateCmdUI();
    }
}

int AUtil::HideEmptyWindowTabs() const {
    CViewManager* tabs = windowTabs();
    if (tabs == nullptr || !tabs->GetTabBarOn() || tabs->GetWindowNum() != 0) {
        return 0;
    }
    tabs->SetTabBarOn(false);
    return 1;
}

int AUtil::SuspendWindowTabs() const {
    CViewManager* tabs = windowTabs();
    if (tabs == nullptr || !tabs->GetBlockTab() || tabs->GetWindowNum() != 0) {
        return 0;
    }
    tabs->UnblockTab();
    return 1;
}

void AUtil::ResumeWindowTabs(int flag) const {
    CViewManager* tabs = windowTabs();
    if (flag != 1 || tabs == nullptr) {
        return;
    }
    tabs->BlockTab();
    tabs->ShowIfEnabled();
}

void AUtil::RestoreWindowTabs(int flag) const {
    CViewManager* tabs = windowTabs();
    if (flag == 0 || tabs == nullptr) {
        return;
    }
    tabs->SetTabBarOn(true);
    tabs->ShowIfEnabled();
}
