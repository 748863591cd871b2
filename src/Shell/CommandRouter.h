#pragma once

#include "platform/CommandState.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class ACommandTarget;
class QIcon;
class QAction;
class QWidget;

// One action per command id, made once with its caption, key and picture. A chosen command goes
// to the first target of the route that handles it; the enable and check states are asked of the
// same route after each burst of events and whenever Refresh is scheduled. A command that no
// target handles is disabled. A target that does not know the program's print or print preview
// command is asked for the framework's twin of it, which the printing views answer.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    // The targets in the order they are asked: active view, its frame, its document, main frame,
    // application. Null entries are skipped.
    using Route = std::function<std::vector<ACommandTarget*>()>;

    // The actions are added to the owner so their keys work in all its windows.
    explicit CommandRouter(QWidget* owner);

    void SetRoute(Route route) { m_route = std::move(route); }

    // Null for a command the program does not know.
    QAction* GetAction(int commandId) const { return m_actions.value(commandId); }
    const QHash<int, QAction*>& Actions() const { return m_actions; }

    // Hands the command to the route; false when no target handled it.
    bool Execute(int commandId);
    // The state the route gives the command; disabled when no target handles it.
    CommandState StateOf(int commandId) const;
    // Applies the route's states to every action now.
    void Refresh();
    // Refreshes once the current burst of events has been handled.
    void ScheduleRefresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions(QWidget* owner);
    QAction* AddAction(QWidget* owner, int commandId, const QString& caption, const QIcon& icon);

    QHash<int, QAction*> m_actions;
    Route m_route;
    QTimer m_refreshTimer;
};
