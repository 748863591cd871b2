#include "AMySql/ATreeMySqlElement.h"

#include "AMenu/AMenu.h"
#include "AMySql/MySqlCatalog.h"
#include "AMySql/MySqlCatalogSession.h"
#include "AMySql/MySqlStringIds.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "Kernel/SqlIdentifier.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/ToolStates.h"

#include <mysql.h>

ATreeMySqlElement::ATreeMySqlElement(const MySqlNodeRow& row)
    : ATreeFamilyElement(row.family), m_mySqlRow(row) {
    InitializeClass(nullptr);
    ResetError();
}

ATreeMySqlElement::ATreeMySqlElement(const MySqlNodeRow& row, const TreeFamilyIdentity& identity)
    : ATreeFamilyElement(row.family), m_mySqlRow(row) {
    SetIdentity(identity);
}

AMySqlConnection* ATreeMySqlElement::QuietConnection() const {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::MySql) {
        return nullptr;
    }
    if (TreeListingLane* lane = TreeListingLane::Find(connection); lane != nullptr) {
        lane->WaitForWorker();
    }
    return static_cast<AMySqlConnection*>(connection);
}

std::unique_ptr<CatalogSession> ATreeMySqlElement::OpenSession() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::MySql) {
        return nullptr;
    }
    return std::make_unique<MySqlCatalogSession>(*static_cast<AMySqlConnection*>(connection));
}

TreeFamilyIdentity ATreeMySqlElement::FolderIdentity() {
    return Identity();
}

QString ATreeMySqlElement::ObjectIdentifier() {
    const TreeFamilyIdentity identity = Identity();
    return identity.name.isEmpty() ? SqlIdentifier::backtickQuoted(identity.schema)
                                   : MySqlCatalog::QualifiedName(identity.schema, identity.name);
}

TreeListingLane::Work ATreeMySqlElement::ListingWork(CatalogSession&) {
    const TreeFamilyStatement& statement = *Row().listing;
    QString text = QString::fromLatin1(statement.text);
    text.replace(QStringLiteral("%1"), ObjectIdentifier());
    return [text, &statement, identity = Identity()](CatalogSession& session,
                                                     const TreeListingLane::Emit& handOver, QString& error) {
        return session.run(
            text, statement.columns,
            [&](const QStringList& row) { return handOver(statement.child(row, identity)); }, error);
    };
}

int ATreeMySqlElement::checkChild() {
    const bool counting = CountsChildren();
    switch (Row().count) {
    case TreeChildCount::Always:
        return counting ? 1 : -1;
    case TreeChildCount::Never:
        return counting ? 0 : -1;
    case TreeChildCount::Counted:
        break;
    }
    if (!counting) {
        return -1;
    }
    AMySqlConnection* connection = QuietConnection();
    if (connection == nullptr) {
        return 0;
    }
    MySqlCatalogSession session(*connection);
    // A child counts when its identity differs from the one before: the rows of one index key
    // make one index.
    int count = 0;
    QStringList previous;
    const TreeListingLane::Emit counter = [&count, &previous](TreeFamilyChild child) {
        QStringList identity = child.parameters.mid(0, 2);
        if (count == 0 || identity != previous) {
            ++count;
        }
        previous = std::move(identity);
        return true;
    };
    QString error;
    if (!ListingWork(session)(session, counter, error)) {
        ShowMySqlError(error);
        return 0;
    }
    return count;
}

void ATreeMySqlElement::OnExpanding() {
    const TreeFamilyRow& row = Row();
    if (row.listing != nullptr || !row.folders.empty()) {
        ATreeFamilyElement::OnExpanding();
        return;
    }
    AConnection* connection = GetConnection();
    if (AUtil().IsElementConnected() == 0 || connection == nullptr || connection->CheckRunning() != 0) {
        return;
    }
    DeleteDummyElement();
    ATreeElement::OnExpanding();
}

void ATreeMySqlElement::OnRClick() {
    ATreeElement::OnRClick();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->addSeparator();
    menu->AppendMenuItem(CommandId::Refresh);
    menu->AppendMenuItem(CommandId::SessionManager, StringId::MySqlProcessmanagement, 1);
    menu->AppendMenuItem(MySqlCommands::Usermanager, 0, 1);
    if (m_mySqlRow.menuSeparator) {
        menu->addSeparator();
    }
    for (const MySqlMenuEntry& entry : m_mySqlRow.menu) {
        menu->AppendMenuItem(entry.command, entry.caption);
    }
}

bool ATreeMySqlElement::SelectDatabase() {
    AMySqlConnection* connection = QuietConnection();
    if (connection == nullptr || connection->GetMySqlConnection() == nullptr) {
        return false;
    }
    if (mysql_select_db(connection->GetMySqlConnection(), GetSchema()->toUtf8().constData()) != 0) {
        connection->display_error();
        return false;
    }
    return true;
}

void ATreeMySqlElement::ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = WorkBar();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

void ATreeMySqlElement::SwitchOnRowTools() const {
    for (ToolFlag flag : m_mySqlRow.tools) {
        SwitchOn(flag);
    }
}

void ATreeMySqlElement::OnSetFocus() {
    ATreeElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        const bool connected = AUtil().IsElementConnected() != 0;
        tools->SetToolState(ToolFlag::Session, connected);
        tools->SetToolState(ToolFlag::ObjectFinder, false);
        tools->SetToolState(ToolFlag::Usermanager, connected);
    }
    if (m_mySqlRow.selectsDatabase && !SelectDatabase()) {
        return;
    }
    SwitchOnRowTools();
}
