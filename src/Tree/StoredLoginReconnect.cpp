#include "Tree/StoredLoginReconnect.h"

#include "Tree/AWorkTree.h"
#include "Tree/BreakKeys.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "platform/ProgressDisplay.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <optional>

namespace {

// The wait cursor, the status bar's progress text and its busy text while a logon runs, once it
// has run for the grace: a logon that answers at once changes nothing on the screen.
class LogonShown {
public:
    LogonShown(CWorkBar* workBar, const QString& label)
        : m_progress(workBar != nullptr ? workBar->GetProgressDisplay() : nullptr),
          m_progressText(
              QCoreApplication::translate("StoredLoginReconnect", "Connecting to %1 ...").arg(label)),
          m_busyText(TreeListingLane::BusyText(label)) {
        m_grace.setSingleShot(true);
        m_grace.callOnTimeout([this] { Show(); });
        m_grace.start(TreeListingLane::BusyGrace);
    }
    ~LogonShown() {
        if (m_waitCursor && m_progress != nullptr) {
            m_progress->SetProgressText({});
            m_progress->SetBusyText({});
        }
    }
    LogonShown(const LogonShown&) = delete;
    LogonShown& operator=(const LogonShown&) = delete;

private:
    void Show() {
        if (m_progress != nullptr) {
            m_progress->SetProgressText(m_progressText);
            m_progress->SetBusyText(m_busyText);
        }
        m_waitCursor.emplace();
    }

    ProgressDisplay* m_progress;
    QString m_progressText;
    QString m_busyText;
    QTimer m_grace;
    std::optional<WaitCursor> m_waitCursor;
};

} // namespace

struct StoredLogon::Shown {
    Shown(CWorkBar* workBar, QWidget* keysWindow, const QString& label, std::function<void()> cancel)
        : shown(workBar, label), keys(keysWindow, std::move(cancel)) {}
    LogonShown shown;
    BreakKeys keys;
};

StoredLogon::StoredLogon(CWorkBar* workBar, const QString& label, std::unique_ptr<AConnection> connection,
                         ConnectAttempt::Login login, std::function<void()> breakRunning, Answer answer)
    : StoredLogon(workBar, workBar != nullptr ? workBar->GetTreeCtrl() : nullptr, label,
                  std::move(connection), std::move(login), std::move(breakRunning), std::move(answer)) {}

StoredLogon::StoredLogon(CWorkBar* workBar, QWidget* keysWindow, const QString& label,
                         std::unique_ptr<AConnection> connection, ConnectAttempt::Login login,
                         std::function<void()> breakRunning, Answer answer)
    : m_attempt(std::move(connection), std::move(login)), m_breakRunning(std::move(breakRunning)),
      m_answer(std::move(answer)),
      m_shown(std::make_unique<Shown>(workBar, keysWindow, label, [this] { Cancel(); })) {
    m_attempt.Start([this](ConnectAttempt::Outcome outcome) {
        Answered(outcome == ConnectAttempt::Outcome::Connected ? StoredLogonOutcome::Connected
                                                               : StoredLogonOutcome::Failed,
                 m_attempt.TakeConnection());
    });
}

StoredLogon::~StoredLogon() {
    // A logon dropped while the server holds a statement of it: broken there, so that its worker
    // can end and close the connection.
    if (m_attempt.IsRunning() && m_breakRunning) {
        m_breakRunning();
    }
}

void StoredLogon::Cancel() {
    if (m_cancelled || !m_attempt.IsRunning()) {
        return;
    }
    m_cancelled = true;
    if (m_breakRunning) {
        m_breakRunning();
    }
    m_attempt.Abandon();
    // Not in the key's own handling: the answer may end this logon and its keys with it.
    QMetaObject::invokeMethod(
        qApp,
        [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.expired()) {
                Answered(StoredLogonOutcome::Cancelled, nullptr);
            }
        },
        Qt::QueuedConnection);
}

void StoredLogon::Answered(StoredLogonOutcome outcome, std::unique_ptr<AConnection> connection) {
    m_shown.reset();
    // The answer may end this logon: nothing of it is used after.
    const Answer answer = std::move(m_answer);
    if (answer) {
        answer(outcome, std::move(connection));
    }
    // The node's commands, grey while it logged on.
    CWorkBar::CommandsMayHaveChanged();
}
