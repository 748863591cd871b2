#include "Shell/CommandRouter.h"

#include "AMenu/CommandIcon.h"
#include "AMenu/CommandTable.h"
#include "AMenu/MenuCommandTable.h"
#include "platform/ACommandTarget.h"
#include "platform/CommandIds.h"
#include "platform/gui/MenuImages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QWidget>
#include <utility>

namespace {

bool StartsBurst(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// The program's print commands, which the menu, the tool bar and Ctrl+P hold, and the framework's
// twins that the printing views answer.
constexpr std::pair<int, int> PrintTwins[] = {{CommandId::Print, CommandId::FrameworkPrint},
                                              {CommandId::PrintPreview, CommandId::FrameworkPrintPreview}};

// The framework's twin of the command, or 0.
int TwinOf(int commandId) {
    for (const auto& [own, framework] : PrintTwins) {
        if (own == commandId) {
            return framework;
        }
    }
    return 0;
}

// A target that does not know the command is asked for its twin.
bool RunOn(ACommandTarget& target, int commandId) {
    const int twin = TwinOf(commandId);
    return target.OnCommand(commandId) || (twin != 0 && target.OnCommand(twin));
}

bool UpdateOn(ACommandTarget& target, int commandId, CommandState& state) {
    const int twin = TwinOf(commandId);
    return target.OnUpdateCommand(commandId, state) || (twin != 0 && target.OnUpdateCommand(twin, state));
}

} // namespace

CommandRouter::CommandRouter(QWidget* owner) : QObject(owner) {
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CommandRouter::Refresh);
    CreateActions(owner);
    if (qApp != nullptr) {
        qApp->installEventFilter(this);
    }
    ScheduleRefresh();
}

void CommandRouter::CreateActions(QWidget* owner) {
    for (const CommandRow& row : CommandRows()) {
        QAction* action = AddAction(owner, row.id, CommandCaption(row), CommandIcon(row));
        action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    for (const WindowKeyRow& row : WindowKeyRows()) {
        // Shown beside the command; bound only to the main window itself, which never has the
        // focus, so the focused window's own key table answers the key.
        QAction* action = m_actions.value(row.id);
        action->setShortcut(QKeySequence(QString::fromLatin1(row.key)));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    // The commands only popup menus show get an action as well, so every command has one.
    for (const MenuCommandRow& row : MenuCommandRows()) {
        if (!m_actions.contains(row.commandId)) {
            AddAction(owner, row.commandId, CommandCaption(row.commandId),
                      row.imageIndex != kNoImage ? MenuImages::table.icon(row.imageIndex) : QIcon());
        }
    }
}

QAction* CommandRouter::AddAction(QWidget* owner, int commandId, const QString& caption, const QIcon& icon) {
    auto* action = new QAction(icon, caption, owner);
    action->setStatusTip(QString(caption).remove(u'&'));
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, commandId] { Execute(commandId); });
    m_actions.insert(commandId, action);
    owner->addAction(action);
    return action;
}

bool CommandRouter::Execute(int commandId) {
    // A key can reach a command whose state is stale; ask again before running it.
    if (!StateOf(commandId).enabled || !m_route) {
        return false;
    }
    bool handled = false;
    for (ACommandTarget* target : m_route()) {
        if (target != nullptr && RunOn(*target, commandId)) {
            handled = true;
            break;
        }
    }
    ScheduleRefresh();
    return handled;
}

CommandState CommandRouter::StateOf(int commandId) const {
    CommandState state;
    if (!m_route) {
        return state;
    }
    for (ACommandTarget* target : m_route()) {
        CommandState asked;
        if (target != nullptr && UpdateOn(*target, commandId, asked)) {
            return asked;
        }
    }
    return state;
}

void CommandRouter::Refresh() {
    m_refreshTimer.stop();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const CommandState state = StateOf(it.key());
        QAction* action = it.value();
        action->setEnabled(state.enabled);
        if (state.checked && !action->isCheckable()) {
            action->setCheckable(true);
        }
        if (action->isCheckable()) {
            action->setChecked(state.checked);
        }
        if (!state.text.isEmpty() && action->text() != state.text) {
            action->setText(state.text);
            action->setStatusTip(QString(state.text).remove(u'&'));
        }
    }
}

void CommandRouter::ScheduleRefresh() {
    if (!m_refreshTimer.isActive()) {
        m_refreshTimer.start();
    }
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event) {
    if (StartsBurst(event->type())) {
        ScheduleRefresh();
    }
    return QObject::eventFilter(watched, event);
}
