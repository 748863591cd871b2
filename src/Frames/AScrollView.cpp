#include "Frames/AScrollView.h"

#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"

#include <QKeyEvent>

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

void AScrollView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    OnInitialUpdate();
}

void AScrollView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}
