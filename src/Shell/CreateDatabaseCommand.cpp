#include "Shell/CreateDatabaseCommand.h"

#include "AMySql/MySqlStringIds.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Shell/AppRules.h"
#include "Tree/ATreeElement.h"
#include "Tree/TreeListingLane.h"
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
    // The tree's worker is done with the connection before the statement goes.
    if (TreeListingLane* lane = TreeListingLane::Find(connection); lane != nullptr) {
        lane->WaitForWorker();
    }
    const QString name = *dialog.GetDatabaseName();
    const bool created = static_cast<AMySqlConnection*>(connection)->CreateDatabase(name);
    output.ShowOutputLineText(Strings::fill(
        Strings::load(created ? StringId::MySqlDatabaseCreated : StringId::MySqlDatabaseNotCreated), {name}));
    node.RefreshNode();
}

} // namespace CreateDatabaseCommand
