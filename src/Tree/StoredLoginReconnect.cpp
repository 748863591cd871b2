#include "Tree/StoredLoginReconnect.h"

#include "Kernel/ConnectAttempt.h"
#include "Tree/CWorkBar.h"
#include "platform/ProgressDisplay.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>

bool ReconnectWithStoredLogin(CWorkBar* workBar, const QString& label,
                              std::unique_ptr<AConnection>& connection,
                              const std::function<bool(AConnection&)>& login) {
    const WaitCursor waitCursor;
    ProgressDisplay* progress = workBar != nullptr ? workBar->GetProgressDisplay() : nullptr;
    if (progress != nullptr) {
        progress->SetProgressText(
            QCoreApplication::translate("StoredLoginReconnect", "Connecting to %1 ...").arg(label));
    }
    ConnectAttempt attempt(std::move(connection), login);
    const ConnectAttempt::Outcome outcome = attempt.Run(QEventLoop::ExcludeUserInputEvents);
    connection = attempt.TakeConnection();
    if (progress != nullptr) {
        progress->SetProgressText({});
    }
    return outcome == ConnectAttempt::Outcome::Connected;
}
