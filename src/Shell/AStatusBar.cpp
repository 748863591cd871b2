#include "Shell/AStatusBar.h"

#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/KeyboardLocks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>

namespace {

QPixmap recordPicture(bool on) {
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(on ? QColor(220, 0, 0) : QColor(170, 170, 170));
    painter.drawEllipse(1, 1, 10, 10);
    return picture;
}

// The lock-key panes, each as wide as the text it shows when its key is on.
constexpr const char* lockNames[] = {"CAP", "NUM", "SCRL"};

QLabel* indicator(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    return label;
}

} // namespace

AStatusBar::AStatusBar(QWidget* parent)
    : QStatusBar(parent), m_message(new QLabel(this)), m_error(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_record(new QLabel(this)), m_caret(new QLabel(this)) {
    setObjectName(QStringLiteral("AStatusBar"));
    // White on dark blue from the pane's palette: a style sheet set up a style of its own for the
    // pane while the program started, for a pane hidden until an error comes.
    QPalette colours = m_error->palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 127));
    colours.setColor(QPalette::WindowText, Qt::white);
    m_error->setPalette(colours);
    m_error->setAutoFillBackground(true);
    m_error->hide();
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(fontMetrics().height());
    m_progress->hide();
    addWidget(m_message, 1);
    addWidget(m_error, 1);
    addWidget(m_progress, 1);

    m_record->setAlignment(Qt::AlignCenter);
    m_record->setMinimumWidth(fontMetrics().horizontalAdvance(Strings::load(StringId::RecordPane)) + 12);
    addPermanentWidget(m_record);
    m_caret->setAlignment(Qt::AlignCenter);
    m_caret->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Ln 00000, Pos 0000")) + 12);
    addPermanentWidget(m_caret);
    for (int pane = 0; pane < 3; ++pane) {
        m_locks[pane] = indicator(QString::fromLatin1(lockNames[pane]), this);
        addPermanentWidget(m_locks[pane]);
    }
    ShowRecordOff();
    SetPaneText(Strings::load(StringId::Ready));
    UpdateLockIndicators();
    qApp->installEventFilter(this);
}

void AStatusBar::UpdateLockIndicators() {
    const KeyboardLocks::State state = KeyboardLocks::Query();
    const std::optional<bool> on[] = {state.caps, state.num, state.scroll};
    for (int pane = 0; pane < 3; ++pane) {
        m_locks[pane]->setText(on[pane].value_or(false) ? QString::fromLatin1(lockNames[pane]) : QString());
    }
}

QString AStatusBar::GetLockIndicatorText(int pane) const {
    return m_locks[pane]->text();
}

bool AStatusBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            UpdateLockIndicators();
            break;
        default:
            break;
        }
        break;
    case QEvent::ApplicationActivate:
        UpdateLockIndicators();
        break;
    default:
        break;
    }
    return QStatusBar::eventFilter(watched, event);
}

void AStatusBar::SetPaneText(const QString& text) {
    m_message->setText(text);
}

QString AStatusBar::GetPaneText() const {
    return m_errorSet ? m_errorText : m_message->text();
}

void AStatusBar::SetProgressRange(int lower, int upper) {
    m_progress->setRange(lower, upper);
    m_progress->setValue(lower);
    m_message->clear();
    m_message->hide();
    m_error->hide();
    m_progress->show();
}

void AStatusBar::SetProgressText(const QString& text) {
    // The message pane, hidden while the progress shows, names the step beside the bar.
    if (m_progress->isHidden()) {
        return;
    }
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

QString AStatusBar::GetProgressText() const {
    return !m_progress->isHidden() && !m_message->isHidden() ? m_message->text() : QString();
}

void AStatusBar::SetBusyText(const QString& text) {
    SetPaneText(text.isEmpty() ? Strings::load(StringId::Ready) : text);
}

void AStatusBar::SetProgressPosition(int position) {
    m_progress->setValue(std::clamp(position, m_progress->minimum(), m_progress->maximum()));
}

void AStatusBar::ResetProgress() {
    m_progress->hide();
    if (m_errorSet) {
        SetErrorText(m_errorText, 1);
        return;
    }
    m_message->show();
    SetPaneText(Strings::load(StringId::Ready));
}

void AStatusBar::SetErrorText(const QString& text, int set) {
    if (set != 0) {
        m_errorSet = true;
    }
    m_errorText = text;
    m_error->setText(text);
    m_message->hide();
    m_progress->hide();
    m_error->show();
}

void AStatusBar::ClearErrorHasBeenSet() {
    m_errorSet = false;
    m_errorText.clear();
    m_error->hide();
    m_error->clear();
    if (!m_progress->isVisibleTo(this)) {
        m_message->show();
    }
}

void AStatusBar::ShowRecordOn() {
    m_recordOn = true;
    m_record->setPixmap(recordPicture(true));
}

void AStatusBar::ShowRecordOff() {
    m_recordOn = false;
    m_record->setPixmap(recordPicture(false));
}

void AStatusBar::SetCaretPosition(const QString& text) {
    m_caret->setText(text);
}
