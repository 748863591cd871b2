// Closing the document windows that work on a connection that goes away.
#include "Frames/AViewContainer.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

namespace {

// The document window that holds the container's view, or null.
QMdiSubWindow* WindowOf(const AViewContainer& container) {
    for (QWidget* widget = container.GetView(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget); window != nullptr) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

bool CMainFrame::CloseWindowsOfConnection(ATreeElement* node) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    const AConnection* connection = node != nullptr ? node->GetConnection() : nullptr;
    if (connection == nullptr || app == nullptr || m_mdiArea == nullptr) {
        return true;
    }
    // Every window is asked once: one that refuses (a running statement, a cancelled save
    // question) stays open, and a closed one leaves the container list only a moment later.
    QSet<const QMdiSubWindow*> asked;
    auto nextWindow = [&]() -> QMdiSubWindow* {
        for (const AViewContainer* container : app->State().GetViewContainerList().Snapshot()) {
            QMdiSubWindow* window = container->GetConnection() == connection ? WindowOf(*container) : nullptr;
            if (window != nullptr && !asked.contains(window)) {
                return window;
            }
        }
        return nullptr;
    };
    bool allClosed = true;
    while (QMdiSubWindow* window = nextWindow()) {
        asked.insert(window);
        m_mdiArea->setActiveSubWindow(window);
        allClosed = window->close() && allClosed;
    }
    return allClosed;
}
