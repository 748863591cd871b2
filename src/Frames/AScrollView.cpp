#include "Frames/AScrollView.h"

#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/AutoPan.h"
#include "Frames/WindowCommandIds.h"

#include <QKeyEvent>
#include <QMouseEvent>

AScrollView::AScrollView(QWidget* parent) : QScrollArea(parent) {}

AScrollView::~AScrollView() = default;

void AScrollView::OnInitialUpdate() {
    if (!m_container) {
        m_container = std::make_unique<AViewContainer>(this);
    }
}

void AScrollView::OnClose() {
    if (AChildFrm* frame = AChildFrm::FrameOf(parentWidget()); frame != nullptr) {
        frame->close();
    }
}

bool AScrollView::OnCommand(int commandId) {
    if (commandId != WindowCommand::Close) {
        return false;
    }
    OnClose();
    return true;
}

bool AScrollView::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId != WindowCommand::Close) {
        return false;
    }
    state.enabled = true;
    return true;
}

void AScrollView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    OnInitialUpdate();
}

bool AScrollView::event(QEvent* event) {
    // F1 stays with the view: no key binding of the frame sees it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return QScrollArea::event(event);
}

void AScrollView::mousePressEvent(QMouseEvent* event) {
    if (!AutoPan::TryStart(this, event)) {
        QScrollArea::mousePressEvent(event);
    }
}

void AScrollView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}
