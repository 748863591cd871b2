#include "Editor/TextViewArea.h"

#include "Editor/CCrystalTextView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <optional>

TextViewArea::TextViewArea(CCrystalTextView* view) : QAbstractScrollArea(view), m_view(view) {
    setObjectName(QStringLiteral("TextViewArea"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TextViewArea::OnVerticalAction);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &TextViewArea::OnHorizontalAction);
}

void TextViewArea::SetVertical(int maximum, int page, int position, bool enabled) {
    m_settingBars = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, maximum - std::max(page, 1) + 1));
    bar->setPageStep(std::max(page, 1));
    bar->setValue(position);
    bar->setEnabled(enabled);
    m_settingBars = false;
}

void TextViewArea::SetHorizontal(int maximum, int page, int position, bool enabled) {
    m_settingBars = true;
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, maximum - std::max(page, 1) + 1));
    bar->setPageStep(std::max(page, 1));
    bar->setValue(position);
    bar->setEnabled(enabled);
    m_settingBars = false;
}

void TextViewArea::SetVerticalPosition(int position) {
    m_settingBars = true;
    if (position > verticalScrollBar()->maximum()) {
        verticalScrollBar()->setMaximum(position);
    }
    verticalScrollBar()->setValue(position);
    m_settingBars = false;
}

void TextViewArea::SetHorizontalPosition(int position) {
    m_settingBars = true;
    if (position > horizontalScrollBar()->maximum()) {
        horizontalScrollBar()->setMaximum(position);
    }
    horizontalScrollBar()->setValue(position);
    m_settingBars = false;
}

namespace {

// The position a scroll-bar action moves to from the current one, none for an action that moves
// nothing: line and page steps follow the view's own rules, the thumb is taken as it is.
std::optional<int> ActionTarget(const QScrollBar* bar, int action, int current, int toMaximum) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return current + 1;
    case QAbstractSlider::SliderSingleStepSub:
        return current - 1;
    case QAbstractSlider::SliderPageStepAdd:
        return current + bar->pageStep() - 1;
    case QAbstractSlider::SliderPageStepSub:
        return current - (bar->pageStep() - 1);
    case QAbstractSlider::SliderToMinimum:
        return 0;
    case QAbstractSlider::SliderToMaximum:
        return toMaximum;
    case QAbstractSlider::SliderMove:
        return bar->sliderPosition();
    default:
        return std::nullopt;
    }
}

} // namespace

void TextViewArea::OnVerticalAction(int action) {
    OnScrollAction(verticalScrollBar(), action, true);
}

void TextViewArea::OnHorizontalAction(int action) {
    OnScrollAction(horizontalScrollBar(), action, false);
}

void TextViewArea::OnScrollAction(QScrollBar* bar, int action, bool vertical) {
    const int last = vertical ? m_view->GetLineCount() - 1 : m_view->GetMaxLineLength() - 1;
    const int current = vertical ? m_view->GetTopLine() : m_view->GetOffsetChar();
    const int toMaximum = vertical ? m_view->GetLineCount() - m_view->GetScreenLines() + 1 : last;
    const std::optional<int> wanted = ActionTarget(bar, action, current, toMaximum);
    if (!wanted) {
        return;
    }
    const int target = std::clamp(*wanted, 0, std::max(last, 0));
    if (vertical) {
        m_view->ScrollToLine(target, false);
    } else {
        m_view->ScrollToChar(target, false);
        m_view->UpdateCaret();
    }
    // A pane's rows go with the other panes of its row, its columns with those of its column.
    m_view->UpdateSiblingScrollPos(vertical);
    bar->setSliderPosition(std::min(target, bar->maximum()));
}

// The view scrolls itself; the bar only reports.
void TextViewArea::scrollContentsBy(int, int) {}

bool TextViewArea::event(QEvent* event) {
    // The view's keys come before any shortcut of the windows around it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (CCrystalTextView::CommandOfKey(key->key(), key->modifiers()) != 0 ||
            (!key->text().isEmpty() && key->text().at(0).isPrint() &&
             (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool TextViewArea::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        QCoreApplication::sendEvent(m_view, event);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TextViewArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    m_view->PaintArea(painter, event->rect());
}

void TextViewArea::keyPressEvent(QKeyEvent* event) {
    m_view->AreaKeyPress(event);
}

void TextViewArea::inputMethodEvent(QInputMethodEvent* event) {
    m_view->AreaInputMethod(event);
}

void TextViewArea::mousePressEvent(QMouseEvent* event) {
    m_view->AreaMousePress(event);
}

void TextViewArea::mouseMoveEvent(QMouseEvent* event) {
    m_view->AreaMouseMove(event);
}

void TextViewArea::mouseReleaseEvent(QMouseEvent* event) {
    m_view->AreaMouseRelease(event);
}

void TextViewArea::mouseDoubleClickEvent(QMouseEvent* event) {
    m_view->AreaMouseDoubleClick(event);
}

void TextViewArea::wheelEvent(QWheelEvent* event) {
    m_view->AreaWheel(event);
}

void TextViewArea::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    m_view->AreaFocusIn();
}

void TextViewArea::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_view->AreaFocusOut();
}

void TextViewArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (!m_settingBars) {
        m_view->AreaResize();
    }
}

void TextViewArea::dragEnterEvent(QDragEnterEvent* event) {
    m_view->AreaDragEnter(event);
}

void TextViewArea::dragMoveEvent(QDragMoveEvent* event) {
    m_view->AreaDragMove(event);
}

void TextViewArea::dragLeaveEvent(QDragLeaveEvent*) {
    m_view->AreaDragLeave();
}

void TextViewArea::dropEvent(QDropEvent* event) {
    m_view->AreaDrop(event);
}
