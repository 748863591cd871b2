/*
 * Animates a hint window from a timer. CreateAndShow puts an empty rectangle at the bottom of the
 * work area and starts the ticks; Step then raises its top edge, lowers it once the lifetime has
 * passed and closes the window at zero height. Window geometry and painting both follow m_rect, so
 * the two agree at every step.
 */
#include "Dialogs/Controls/TrayBalloon/CTBalloon.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <qdrawutil.h>

int CTBalloon::s_count = 0;

namespace {

constexpr int Margin = 10;

QRect workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

} // namespace

CTBalloon::CTBalloon(int width, int height)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_workArea(workArea()), m_width(width), m_height(height) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
}

CTBalloon::~CTBalloon() {
    if (m_counted)
        --s_count;
}

// With a work area 1920 wide from x 0 and two balloons up, right is 1920 - 10 - 20 = 1890.
bool CTBalloon::CreateAndShow() {
    // Each balloon already on screen moves the new one 10 pixels further left.
    const int right = m_workArea.x() + m_workArea.width() - Margin - Margin * s_count;
    const int bottom = m_workArea.y() + m_workArea.height();
    create();
    if (!windowHandle())
        return false;
    // Counted once the window exists; m_counted makes the destructor take back no more than was
    // added here.
    ++s_count;
    m_counted = true;
    // Starts with zero height at the bottom edge.
    m_rect = QRect(QPoint(right - m_width, bottom), QSize(m_width, 0));

    m_gradient.SetDirection(CGradient::RightToLeft);
    const QRgb green = qRgb(155, 203, 143);
    m_gradient.SetGradientColorsX({green, green, qRgb(255, 255, 255)});

    m_timer = new QTimer(this);
    m_timer->setInterval(TickMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &CTBalloon::Step);
    m_timer->start();
    return true;
}

void CTBalloon::Step() {
    // The lifetime includes the rise: with 3000 ms, tick 151 reaches 3020 and the balloon turns
    // back, whatever its height.
    m_shown += TickMilliseconds;
    if (m_shown > m_lifeTime)
        m_rising = false;
    const int bottom = m_rect.y() + m_rect.height();
    int top = m_rect.y();
    // The limits cut the last step short: at height 50 of 52 the top moves by 2, not 5.
    top = m_rising ? std::max(top - StepPixels, bottom - m_height) : std::min(top + StepPixels, bottom);
    m_rect.setTop(top);
    if (top >= bottom) {
        m_timer->stop();
        close();
        return;
    }
    setGeometry(m_rect);
    // Showing a window can move the focus on some platforms: give it back.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (isHidden())
        show();
    update();
    if (focused && QApplication::focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

QRect CTBalloon::textRect() const {
    const QFontMetrics metrics(font());
    // The flags match those of drawText, so the measured wrapping is the drawn one; 10000 leaves
    // the height open.
    return metrics.boundingRect(QRect(0, 0, m_rect.width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap,
                                m_text);
}

bool CTBalloon::TextFits() const {
    return m_rect.height() >= textRect().height();
}

void CTBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area(0, 0, m_rect.width(), m_rect.height());
    m_gradient.DrawLinearGradient(painter, area);
    qDrawShadePanel(&painter, area, palette(), true, 1);
    if (!TextFits())
        return;
    const int textHeight = textRect().height();
    const QRect text(0, (area.height() - textHeight) / 2, area.width(), textHeight);
    painter.drawText(text, Qt::AlignHCenter | Qt::TextWordWrap, m_text);
}
