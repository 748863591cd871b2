#include "AMySql/ATreeMySqlDatabases.h"

#include "AMenu/AMenu.h"
#include "AMySql/MySqlCatalog.h"
#include "AMySql/MySqlStringIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/TemplateOpeners.h"

namespace {

using MySqlCatalog::Maintenance;

// Hands the statement to the next maintenance window and opens it.
void OpenMaintenance(ATreeElement& table, Maintenance kind, int mode, TemplateKind window) {
    const QString statement =
        MySqlCatalog::MaintenanceStatement(kind, *table.GetSchema(), *table.GetObjectA(), mode);
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetTypeOfDatabase(DbType::MySql);
        state->SetSqlStatementForBrowsing(statement);
        if (kind == Maintenance::Check || kind == Maintenance::Repair) {
            state->SetMySqlMode(mode);
        }
    }
    if (TemplateOpeners* openers = TemplateOpeners::Application(); openers != nullptr) {
        openers->OpenTemplate(window);
    }
}

} // namespace

KORVANE_MYSQL_NODE(ATreeMySqlDatabaseRoot, DatabaseRoot)

KORVANE_MYSQL_NODE(ATreeMySqlDatabase, Database)
ATreeMySqlDatabase::ATreeMySqlDatabase(const QString& database)
    : ATreeMySqlElement(MySqlNodeRows::Database, {database, {}, {}}) {}

void ATreeMySqlDatabase::OnExpanding() {
    const CWorkBar* workBar = WorkBar();
    const bool noListing =
        GetAlreadyLoaded() != 0 || (workBar != nullptr && workBar->GetProjectLoading() != 0);
    ATreeMySqlElement::OnExpanding();
    if (noListing) {
        SwitchDatabase(false);
    }
}

TreeListingLane::Work ATreeMySqlDatabase::ListingWork(CatalogSession& session) {
    return SwitchingWork(ATreeMySqlElement::ListingWork(session));
}

int ATreeMySqlDatabase::OnDropObject() {
    const QString name = GetStoredStringParameter(0);
    // A refusal is followed by the server's own text.
    const auto report = [name](bool dropped, const QString& error) {
        ShowOutputLine(Strings::fill(
            Strings::load(dropped ? StringId::MySqlDatabaseDropped : StringId::MySqlDatabaseNotDropped),
            {name}));
        if (!error.isEmpty()) {
            ShowOutputLine(error);
        }
    };
    const bool sent = RunOnConnection([this, name, report](AMySqlConnection& connection) {
        QString error;
        const bool dropped = connection.DropDatabase(name, &error);
        return [this, report, dropped, error] {
            report(dropped, error);
            if (dropped) {
                RemoveDropped();
            }
        };
    });
    if (!sent) {
        report(false, {});
    }
    // The node leaves the tree when the server has dropped the database, not now.
    return 0;
}

KORVANE_MYSQL_NODE(ATreeMySqlTable, Table)
ATreeMySqlTable::ATreeMySqlTable(const QString& database, const QString& table)
    : ATreeMySqlElement(MySqlNodeRows::Table, {database, table, {}}) {}

void ATreeMySqlTable::OnRClick() {
    ATreeMySqlElement::OnRClick();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    // Plain items without pictures, as the maintenance commands have none of their own.
    const auto add = [](QMenu* into, int caption, int command) {
        into->addAction(Strings::load(caption))->setData(command);
    };
    add(menu, StringId::MySqlOptimizeMenu, CommandId::MySqlOptimize);
    QMenu* check = menu->addMenu(Strings::load(StringId::MySqlCheckMenu));
    add(check, StringId::MySqlQuick, CommandId::MySqlCheckQuick);
    add(check, StringId::MySqlFast, CommandId::MySqlCheckFast);
    add(check, StringId::MySqlChanged, CommandId::MySqlCheckChanged);
    add(check, StringId::MySqlExtended, CommandId::MySqlCheckExtended);
    add(menu, StringId::MySqlAnalyzeMenu, CommandId::MySqlAnalyze);
    QMenu* repair = menu->addMenu(Strings::load(StringId::MySqlRepairMenu));
    add(repair, StringId::MySqlQuick, CommandId::MySqlRepairQuick);
    add(repair, StringId::MySqlExtended, CommandId::MySqlRepairExtended);
}

void ATreeMySqlTable::OptimizeTable() {
    OpenMaintenance(*this, Maintenance::Optimize, 0, TemplateKind::MySqlOptimizeTable);
}

void ATreeMySqlTable::AnalyzeTable() {
    OpenMaintenance(*this, Maintenance::Analyze, 0, TemplateKind::MySqlAnalyzeTable);
}

void ATreeMySqlTable::CheckTable(int mode) {
    OpenMaintenance(*this, Maintenance::Check, mode, TemplateKind::MySqlCheckTable);
}

void ATreeMySqlTable::RepairTable(int mode) {
    OpenMaintenance(*this, Maintenance::Repair, mode, TemplateKind::MySqlRepairTable);
}
