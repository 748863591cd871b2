#include "Dialogs/OracleDialogs/OracleWindowRead.h"

#include "DBUtilities/OracleArgumentQueries.h"
#include "Kernel/BusyState.h"
#include "Tree/ConnectionTurn.h"
#include "platform/StringIds.h"

#include <memory>

void OracleWindowRead::Rows(AConnection* connection, QObject* context, QWidget* window,
                            const QString& busyText, const QString& statement, int columns,
                            std::function<void(const QueryRows&)> answer) {
    auto shared = std::make_shared<std::function<void(const QueryRows&)>>(std::move(answer));
    ConnectionTurn::WindowWork work;
    work.context = context;
    work.window = window;
    work.busyText = busyText;
    work.serverPart = [connection, statement, columns, shared]() -> std::function<void()> {
        return
            [shared, rows = OracleArgumentQueries::Run(connection, statement, columns)] { (*shared)(rows); };
    };
    work.refused = [shared] {
        ShowBusyMessage(StringId::OracleBusy);
        (*shared)(QueryRows{});
    };
    ConnectionTurn::RunForWindow(connection, std::move(work));
}
