#include "Tree/StoredLoginReconnect.h"

#include "Kernel/ConnectAttempt.h"
#include "Tree/AWorkTree.h"
#include "Tree/BreakKeys.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "platform/ProgressDisplay.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace {

// The user's input while a logon that can be cancelled runs: Escape or Break cancels it, and the
// rest of what the user gives is dropped, shortcuts and window closes included.
class CancellingInput final : public QObject {
public:
    explicit CancellingInput(std::function<void()> cancel) : m_cancel(std::move(cancel)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            BreakKeys::Breaks(static_cast<const QKeyEvent&>(*event).key())) {
            m_cancel();
            return true;
        }
        if (!event->spontaneous()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken, so that no shortcut fires; the key press that follows is dropped or cancels.
            event->accept();
            return true;
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return event->isInputEvent();
        }
    }

private:
    std::function<void()> m_cancel;
};

// The wait cursor and the status bar's progress text while a logon runs, and for one that can be
// cancelled its busy text, the tree painting its node meanwhile even while a project is read. All
// of it once the logon has run for the grace: a logon that answers at once changes nothing on the
// screen until its node is in, and the tree paints the node then, once.
class LogonShown {
public:
    LogonShown(CWorkBar* workBar, const QString& label, const QString& busyText)
        : m_progress(workBar != nullptr ? workBar->GetProgressDisplay() : nullptr),
          m_progressText(
              QCoreApplication::translate("StoredLoginReconnect", "Connecting to %1 ...").arg(label)),
          m_busyText(busyText),
          m_tree(!busyText.isEmpty() && workBar != nullptr ? workBar->GetTreeCtrl() : nullptr),
          m_treeWasPainting(m_tree.isNull() || m_tree->updatesEnabled()) {
        if (m_treeWasPainting && !m_tree.isNull()) {
            m_tree->setUpdatesEnabled(false);
        }
        m_grace.setSingleShot(true);
        m_grace.callOnTimeout([this] { Show(); });
        m_grace.start(TreeListingLane::BusyGrace);
    }
    ~LogonShown() {
        if (!m_tree.isNull()) {
            // A tree that painted before paints the node now; one held while a project is read
            // waits for it again.
            m_tree->setUpdatesEnabled(m_treeWasPainting);
        }
        if (m_waitCursor && m_progress != nullptr) {
            m_progress->SetProgressText({});
            if (!m_busyText.isEmpty()) {
                m_progress->SetBusyText({});
            }
        }
    }
    LogonShown(const LogonShown&) = delete;
    LogonShown& operator=(const LogonShown&) = delete;

private:
    void Show() {
        if (!m_tree.isNull()) {
            m_tree->setUpdatesEnabled(true);
        }
        if (m_progress != nullptr) {
            m_progress->SetProgressText(m_progressText);
            if (!m_busyText.isEmpty()) {
                m_progress->SetBusyText(m_busyText);
            }
        }
        m_waitCursor.emplace();
    }

    ProgressDisplay* m_progress;
    QString m_progressText;
    QString m_busyText;
    QPointer<QWidget> m_tree;
    bool m_treeWasPainting;
    QTimer m_grace;
    std::optional<WaitCursor> m_waitCursor;
};

} // namespace

bool ReconnectWithStoredLogin(CWorkBar* workBar, const QString& label,
                              std::unique_ptr<AConnection>& connection,
                              const std::function<bool(AConnection&)>& login) {
    const LogonShown shown(workBar, label, {});
    ConnectAttempt attempt(std::move(connection), login);
    const ConnectAttempt::Outcome outcome = attempt.Run(QEventLoop::ExcludeUserInputEvents);
    connection = attempt.TakeConnection();
    return outcome == ConnectAttempt::Outcome::Connected;
}

StoredLogonOutcome LogOnCancellably(CWorkBar* workBar, const QString& label,
                                    std::unique_ptr<AConnection>& connection,
                                    const std::function<bool(AConnection&)>& login,
                                    const std::function<void()>& breakRunning) {
    return LogOnCancellablyWhileShowing(
        workBar, [&label] { return label; }, connection, login, breakRunning);
}

StoredLogonOutcome LogOnCancellablyWhileShowing(CWorkBar* workBar, const std::function<QString()>& show,
                                                std::unique_ptr<AConnection>& connection,
                                                const std::function<bool(AConnection&)>& login,
                                                const std::function<void()>& breakRunning) {
    ConnectAttempt attempt(std::move(connection), login);
    attempt.Start();
    const QString label = show();
    const LogonShown shown(workBar, label, TreeListingLane::BusyText(label));
    const CancellingInput input([&attempt, &breakRunning] {
        if (attempt.IsRunning()) {
            breakRunning();
            attempt.Abandon();
        }
    });
    const ConnectAttempt::Outcome outcome = attempt.Run();
    connection = attempt.TakeConnection();
    switch (outcome) {
    case ConnectAttempt::Outcome::Connected:
        return StoredLogonOutcome::Connected;
    case ConnectAttempt::Outcome::Failed:
        return StoredLogonOutcome::Failed;
    case ConnectAttempt::Outcome::Abandoned:
        break;
    }
    return StoredLogonOutcome::Cancelled;
}
