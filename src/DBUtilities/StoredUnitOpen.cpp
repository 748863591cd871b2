#include "DBUtilities/StoredUnitOpen.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/BusyState.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/HandOverState.h"
#include "platform/StringIds.h"

bool StoredUnitOpen::Read(AConnection* connection, QObject* context, QWidget* window, const QString& owner,
                          const QString& name, const QString& selector, std::function<bool()> open) {
    // Without an Oracle login there is no source to read: the editor opens empty at once.
    if (dynamic_cast<AOracleConnection*>(connection) == nullptr) {
        return open();
    }
    ConnectionTurn::WindowWork work;
    work.context = context;
    work.window = window;
    work.busyText = owner + QLatin1Char('.') + name;
    work.serverPart = [connection, owner, name, selector, open = std::move(open)]() -> std::function<void()> {
        const AOracleUtil::StoredUnitRead read =
            AOracleUtil().ReadStoredUnit(connection, owner, name, selector);
        return [read, owner, name, open] {
            HandOverState* state = HandOverState::Application();
            if (!read.loaded || state == nullptr) {
                AOracleUtil::ShowStoredUnitFailure(read, owner, name);
                return;
            }
            state->SetStoredUnitSource(read.text, read.title);
            open();
            // A window that did not open leaves no source behind for the next one.
            QString title;
            state->TakeStoredUnitSource(title);
        };
    };
    work.refused = [] { ShowBusyMessage(StringId::OracleBusy); };
    ConnectionTurn::RunForWindow(connection, std::move(work));
    return true;
}
