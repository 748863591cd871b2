#include "Shell/ASplash.h"

#include "Shell/AppRules.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/GradientProgressBar.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

namespace {

// Dialog units 384 by 180 at the usual dialog font.
constexpr QSize SplashSize(576, 293);

QFont VersionFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

QFont TitleFont(const QFont& base) {
    QFont title(base);
    title.setPixelSize(54);
    title.setBold(true);
    return title;
}

QFont SubtitleFont(const QFont& base) {
    QFont subtitle(base);
    subtitle.setPixelSize(15);
    return subtitle;
}

} // namespace

ASplash::ASplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_version(new QLabel(this)), m_progress(new GradientProgressBar(this)) {
    setObjectName(QStringLiteral("ASplash"));
    setFixedSize(SplashSize);
    m_version->setObjectName(QStringLiteral("VersionLabel"));
    m_version->setText(
        AppRules::ReleaseLabel(CKorvaneApp::GetProgramVersion(), Strings::load(StringId::InternalRelease)));
    m_version->setFont(VersionFont());
    // White text on black in a thin sunken frame of black, set by the label's palette: a style sheet
    // made the label a style of its own to set up and draw with while the program starts.
    m_version->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette colours = m_version->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Light, QPalette::Midlight, QPalette::Mid,
                                     QPalette::Dark, QPalette::Shadow}) {
        colours.setColor(role, Qt::black);
    }
    colours.setColor(QPalette::WindowText, Qt::white);
    m_version->setPalette(colours);
    m_version->setAutoFillBackground(true);
    m_version->setGeometry(412, 254, 143, 18);
    m_version->setAlignment(Qt::AlignCenter);
    m_progress->setGeometry(14, 273, 375, 8);
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void ASplash::SetProgressParameter(int count) {
    SetProgressRange(0, count);
}

void ASplash::SetProgressRange(int lower, int upper) {
    m_progress->setRange(lower, upper);
    m_lastShown.invalidate();
}

void ASplash::SetProgressPosition(int position) {
    // The bar repaints at once on every step it shows (the start-up does not turn the event loop
    // meanwhile): a step is shown at most once a frame, and the last one always.
    constexpr qint64 FrameMs = 16;
    if (position < m_progress->maximum() && m_lastShown.isValid() && m_lastShown.elapsed() < FrameMs) {
        return;
    }
    m_lastShown.start();
    m_progress->setValue(position);
}

void ASplash::ResetProgress() {
    m_progress->reset();
    m_lastShown.invalidate();
}

QProgressBar* ASplash::GetProgressBar() const {
    return m_progress;
}

QString ASplash::GetVersionLabel() const {
    return m_version->text();
}

void ASplash::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(16, 32, 72));
    background.setColorAt(1, QColor(4, 8, 20));
    painter.fillRect(rect(), background);
    painter.setPen(QColor(90, 140, 220));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // A step of the progress bar repaints the strip beneath it only: the texts are laid out
    // where the paint reaches them.
    const QRect title(0, 70, width(), 80);
    if (event->rect().intersects(title)) {
        painter.setFont(TitleFont(font()));
        painter.setPen(Qt::white);
        painter.drawText(title, Qt::AlignCenter, Strings::load(StringId::MainFrameTitle));
    }
    const QRect subtitle(0, 150, width(), 30);
    if (event->rect().intersects(subtitle)) {
        painter.setFont(SubtitleFont(font()));
        painter.setPen(QColor(170, 195, 235));
        painter.drawText(subtitle, Qt::AlignCenter, tr("Database workbench"));
    }
}

void ASplash::mousePressEvent(QMouseEvent* event) {
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void ASplash::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) != 0) {
        move(event->globalPosition().toPoint() - m_dragOffset);
    }
}
