#include "Shell/CreateDatabaseCommand.h"

#include "AMySql/MySqlStringIds.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Shell/AppRules.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace CreateDatabaseCommand {

void OnCreateDatabase(ATreeElement& node, OutputWindow& output) {
    AConnection* connection = node.GetConnection();
    if (AppRules::ElementTypeToDBType(node.GetType()) != DbType::MySql || connection == nullptr ||
        connection->GetDBType() != DbType::MySql) {
        return;
    }
    AMySqlCreateDlg dialog;
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString name = *dialog.GetDatabaseName();
    CWorkBar* workBar = CWorkBar::Instance();
    ConnectionTurn::Take(connection, workBar, [workBar, &output, target = &node, connection, name] {
        // The node may have been refreshed away while a listing held the statement back.
        if (workBar->FindRegisteredEntry(target) == nullptr) {
            return;
        }
        QString error;
        const bool created = static_cast<AMySqlConnection*>(connection)->CreateDatabase(name, &error);
        output.ShowOutputLineText(Strings::fill(
            Strings::load(created ? StringId::MySqlDatabaseCreated : StringId::MySqlDatabaseNotCreated),
            {name}));
        if (!error.isEmpty()) {
            output.ShowOutputLineText(error);
        }
        target->RefreshNode();
    });
}

} // namespace CreateDatabaseCommand
