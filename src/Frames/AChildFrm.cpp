#include "Frames/AChildFrm.h"

#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/AppContext.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QCloseEvent>

AChildFrm::AChildFrm(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

AChildFrm* AChildFrm::FrameOf(QWidget* view) {
    QWidget* window = view;
    while (window != nullptr && qobject_cast<AChildFrm*>(window) == nullptr) {
        window = window->parentWidget();
    }
    return qobject_cast<AChildFrm*>(window);
}

void AChildFrm::ActivateFrame() {
    const bool first = !m_activated;
    m_activated = true;
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    if (first && options != nullptr && options[Option::AlwaysMaximizedViews] == QStringLiteral("1")) {
        showMaximized();
    } else {
        show();
    }
    setFocus();
}

void AChildFrm::closeEvent(QCloseEvent* event) {
    if (m_closeMessage != 0) {
        MessageBox::information(Strings::load(m_closeMessage));
        event->ignore();
        return;
    }
    m_closing = true;
    QMdiSubWindow::closeEvent(event);
    m_closing = event->isAccepted();
}
