#include "Makro/MacroInput.h"

#include "Makro/JournalHooks.h"
#include "Makro/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

bool IsPasswordField(const QObject* target) {
    const auto* edit = qobject_cast<const QLineEdit*>(target);
    return edit != nullptr && edit->echoMode() != QLineEdit::Normal;
}

struct ButtonMessages {
    Qt::MouseButton button;
    std::uint32_t down;
    std::uint32_t up;
};
constexpr ButtonMessages buttonMessages[] = {
    {Qt::LeftButton, MacroMessage::LeftButtonDown, MacroMessage::LeftButtonUp},
    {Qt::RightButton, MacroMessage::RightButtonDown, MacroMessage::RightButtonUp},
    {Qt::MiddleButton, MacroMessage::MiddleButtonDown, MacroMessage::MiddleButtonUp},
};

class InputFilter : public QObject {
public:
    void SetKeyboardOnly(bool on) { m_keyboardOnly = on; }
    void StartPlayback() {
        m_modifiers = {};
        m_buttons = {};
        Schedule(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return OnKey(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return OnMouse(watched, static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    // A key goes first to the focus widget, or to the window when nothing has the focus; the
    // deliveries to its parents are the same key.
    static bool IsFirstReceiver(const QObject* watched) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr) {
            return false;
        }
        const QWidget* focus = widget->window()->focusWidget();
        return focus != nullptr ? widget == focus : widget->isWindow();
    }

    bool OnKey(QObject* watched, QKeyEvent* key) {
        if (!key->spontaneous() || !IsFirstReceiver(watched)) {
            return false;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers().testFlag(Qt::ControlModifier)) {
            if (key->type() == QEvent::KeyPress) {
                PostJournalCancel();
            }
            return true;
        }
        if (IsMacroPlaying()) {
            // The user's own keys wait while a macro plays.
            return true;
        }
        if (!IsMacroRecording()) {
            return false;
        }
        const std::uint32_t code = VirtualKeys::FromQtKey(key->key(), key->modifiers());
        // Nothing typed into a password field is kept; Ctrl+Break still ends the recording there.
        const bool stops = code == VirtualKeys::Cancel && key->type() == QEvent::KeyRelease;
        if (code == 0 || (IsPasswordField(watched) && !stops)) {
            return false;
        }
        const bool alt = key->modifiers().testFlag(Qt::AltModifier);
        const bool down = key->type() == QEvent::KeyPress;
        MacroEvent event;
        event.message = down ? (alt ? MacroMessage::SysKeyDown : MacroMessage::KeyDown)
                             : (alt ? MacroMessage::SysKeyUp : MacroMessage::KeyUp);
        event.paramL = code | ((key->nativeScanCode() & 0xffu) << 8);
        event.paramH = 1;
        JournalRecorderFunc(HookCode::Action, &event);
        return false;
    }

    bool OnMouse(QObject* watched, QMouseEvent* mouse) {
        if (!mouse->spontaneous() || !watched->isWidgetType()) {
            return false;
        }
        if (IsMacroPlaying()) {
            return true;
        }
        // A mouse event that a widget ignores goes on to its parents: record it once.
        const bool again =
            mouse == m_lastMouse && mouse->type() == m_lastType && mouse->timestamp() == m_lastTimestamp;
        m_lastMouse = mouse;
        m_lastType = mouse->type();
        m_lastTimestamp = mouse->timestamp();
        if (again || m_keyboardOnly || !IsMacroRecording()) {
            return false;
        }
        MacroEvent event;
        event.message = MessageOf(*mouse);
        if (event.message == 0) {
            return false;
        }
        const QPoint screen = mouse->globalPosition().toPoint();
        event.paramL = std::uint32_t(screen.x());
        event.paramH = std::uint32_t(screen.y());
        JournalRecorderFunc(HookCode::Action, &event);
        return false;
    }

    static std::uint32_t MessageOf(const QMouseEvent& mouse) {
        if (mouse.type() == QEvent::MouseMove) {
            return MacroMessage::MouseMove;
        }
        for (const ButtonMessages& row : buttonMessages) {
            if (row.button == mouse.button()) {
                return mouse.type() == QEvent::MouseButtonRelease ? row.up : row.down;
            }
        }
        return 0;
    }

    void Schedule(int wait) {
        QTimer::singleShot(wait, this, [this] { Step(); });
    }

    // One request of the playback hook: an event to deliver now, or a wait before asking again.
    void Step() {
        if (!IsMacroPlaying()) {
            return;
        }
        MacroEvent record;
        const int wait = JournalPlaybackFunc(HookCode::GetNext, &record);
        if (!IsMacroPlaying()) {
            return;
        }
        if (wait > 0) {
            Schedule(wait);
            return;
        }
        // Delivered in turn with the events the previous ones caused, so that a click that moves
        // the focus has done so before the next key looks for it.
        QMetaObject::invokeMethod(
            this, [this, record] { Deliver(record); }, Qt::QueuedConnection);
        JournalPlaybackFunc(HookCode::Skip, nullptr);
        if (IsMacroPlaying()) {
            Schedule(0);
        }
    }

    void Deliver(const MacroEvent& record) {
        switch (record.message) {
        case MacroMessage::KeyDown:
        case MacroMessage::SysKeyDown:
        case MacroMessage::KeyUp:
        case MacroMessage::SysKeyUp:
            DeliverKey(record);
            break;
        default:
            DeliverMouse(record);
            break;
        }
    }

    void DeliverKey(const MacroEvent& record) {
        const bool down =
            record.message == MacroMessage::KeyDown || record.message == MacroMessage::SysKeyDown;
        const std::uint32_t code = record.paramL & 0xff;
        const Qt::KeyboardModifier modifier = code == VirtualKeys::Shift     ? Qt::ShiftModifier
                                              : code == VirtualKeys::Control ? Qt::ControlModifier
                                              : code == VirtualKeys::Menu    ? Qt::AltModifier
                                                                             : Qt::NoModifier;
        if (modifier != Qt::NoModifier) {
            m_modifiers.setFlag(modifier, down);
        }
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = QApplication::activeWindow();
        }
        const VirtualKeys::Key key = VirtualKeys::ToQtKey(code, m_modifiers);
        if (target == nullptr || key.key == 0) {
            return;
        }
        const QString text = m_modifiers.testFlag(Qt::ControlModifier) ? QString() : key.text;
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key.key, m_modifiers, text);
        QCoreApplication::sendEvent(target, &event);
    }

    void DeliverMouse(const MacroEvent& record) {
        const QPoint screen(int(std::int32_t(record.paramL)), int(std::int32_t(record.paramH)));
        QWidget* target = QApplication::widgetAt(screen);
        if (target == nullptr) {
            // A point outside the program's windows is passed over.
            return;
        }
        QEvent::Type type = QEvent::MouseMove;
        Qt::MouseButton button = Qt::NoButton;
        for (const ButtonMessages& row : buttonMessages) {
            if (record.message == row.down || record.message == row.up) {
                button = row.button;
                type = record.message == row.down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
            }
        }
        if (type == QEvent::MouseMove && record.message != MacroMessage::MouseMove) {
            return;
        }
        m_buttons.setFlag(button, type == QEvent::MouseButtonPress);
        const QPointF local = target->mapFromGlobal(QPointF(screen));
        QMouseEvent event(type, local, local, QPointF(screen), button, m_buttons, m_modifiers);
        QCoreApplication::sendEvent(target, &event);
    }

    bool m_keyboardOnly = false;
    Qt::KeyboardModifiers m_modifiers;
    Qt::MouseButtons m_buttons;
    const QMouseEvent* m_lastMouse = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
};

InputFilter* filter() {
    static QPointer<InputFilter> instance;
    if (instance.isNull() && QCoreApplication::instance() != nullptr) {
        instance = new InputFilter;
        instance->moveToThread(QCoreApplication::instance()->thread());
        instance->setParent(QCoreApplication::instance());
    }
    return instance.data();
}

} // namespace

namespace MacroInput {

void Install(bool on, bool keyboardOnly) {
    InputFilter* input = filter();
    if (input == nullptr) {
        return;
    }
    input->SetKeyboardOnly(keyboardOnly);
    QCoreApplication::instance()->removeEventFilter(input);
    if (on) {
        QCoreApplication::instance()->installEventFilter(input);
    }
}

void StartPlayback() {
    if (InputFilter* input = filter(); input != nullptr) {
        input->StartPlayback();
    }
}

} // namespace MacroInput
