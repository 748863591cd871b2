#include "Dialogs/OracleDialogs/WizardReadNote.h"

#include "Tree/TreeListingLane.h"
#include "platform/gui/ControlName.h"

WizardReadNote::WizardReadNote(QWidget* page) : m_page(page) {
    setObjectName(ControlName::Of(NoteId));
    setWordWrap(true);
    hide();
    m_grace.setSingleShot(true);
    m_grace.setInterval(TreeListingLane::BusyGrace);
    connect(&m_grace, &QTimer::timeout, this, &WizardReadNote::ShowWaiting);
}

void WizardReadNote::Start(const QString& what) {
    m_waitingText = TreeListingLane::BusyText(what);
    // A failure of the read before stays until this one is seen to wait.
    m_grace.start();
}

void WizardReadNote::ShowWaiting() {
    if (!m_page.isNull()) {
        m_page->setCursor(Qt::WaitCursor);
    }
    setText(m_waitingText);
    show();
}

void WizardReadNote::End(const QString& failure) {
    m_grace.stop();
    if (!m_page.isNull() && m_page->testAttribute(Qt::WA_SetCursor)) {
        m_page->unsetCursor();
    }
    if (failure.isEmpty()) {
        if (!isHidden() || !text().isEmpty()) {
            hide();
            clear();
        }
        return;
    }
    setText(failure.trimmed());
    show();
}
