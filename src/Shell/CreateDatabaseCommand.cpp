#include "Shell/CreateDatabaseCommand.h"

#include "AMySql/ATreeMySqlElement.h"
#include "AMySql/MySqlStringIds.h"
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"
#include "Kernel/AConnection.h"
#include "Shell/AppRules.h"
#include "Tree/ATreeElement.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace CreateDatabaseCommand {

void OnCreateDatabase(ATreeElement& node, OutputWindow& output) {
    AConnection* connection = node.GetConnection();
    auto* mySqlNode = dynamic_cast<ATreeMySqlElement*>(&node);
    if (AppRules::ElementTypeToDBType(node.GetType()) != DbType::MySql || mySqlNode == nullptr ||
        connection == nullptr || connection->GetDBType() != DbType::MySql) {
        return;
    }
    AMySqlCreateDlg dialog;
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString name = *dialog.GetDatabaseName();
    // The node shows the new database once the server has answered; a node refreshed away
    // meanwhile drops the answer.
    const auto report = [&output, name](bool created) {
        output.ShowOutputLineText(Strings::fill(
            Strings::load(created ? StringId::MySqlDatabaseCreated : StringId::MySqlDatabaseNotCreated),
            {name}));
    };
    const bool sent =
        mySqlNode->CreateDatabase(name, [report, &output, mySqlNode](bool created, const QString& error) {
            report(created);
            if (!error.isEmpty()) {
                output.ShowOutputLineText(error);
            }
            mySqlNode->RefreshNode();
        });
    if (!sent) {
        report(false);
    }
}

} // namespace CreateDatabaseCommand
