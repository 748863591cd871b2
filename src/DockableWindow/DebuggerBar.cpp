#include "DockableWindow/DebuggerBar.h"

#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"
#include "platform/gui/DeferredPixmaps.h"

#include <QFont>
#include <QIcon>
#include <QStyle>
#include <utility>

DebuggerBar::DebuggerBar(QWidget* parent) : QDockWidget(parent) {}

void DebuggerBar::setVisible(bool visible) {
    if (visible) {
        Control();
    }
    QDockWidget::setVisible(visible);
}

QWidget* DebuggerBar::Control() {
    if (widget() == nullptr) {
        MakeControl();
    }
    return widget();
}

void DebuggerBar::SetControl(QWidget* control) {
    setWidget(control);
    SetNewFont();
}

void DebuggerBar::SetNewFont() {
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    if (options == nullptr || widget() == nullptr) {
        return;
    }
    const QString& face = options[Option::OutputFontType];
    const int points = options[Option::OutputFontHeight].trimmed().toInt();
    if (face.trimmed().isEmpty() || points <= 0) {
        return;
    }
    QFont font(face);
    font.setPointSize(points);
    widget()->setFont(font);
}

int DebuggerBar::ContentWidth() const {
    const int frame = style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, this);
    return (widget() != nullptr ? widget()->sizeHint().width() : 0) + 2 * frame;
}

bool DebuggerBar::TakeFirstShow() {
    return !std::exchange(m_shown, true);
}

QIcon MainImage(const DeferredPixmaps* images, int index) {
    if (images == nullptr || index < 0 || index >= images->size()) {
        return {};
    }
    return QIcon(images->at(index));
}
