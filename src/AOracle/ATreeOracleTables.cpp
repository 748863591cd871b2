#include "AOracle/ATreeOracleTables.h"

#include "AOracle/OracleCatalogSession.h"
#include "AOracle/OracleSchemaObjectRows.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/NodeReadBatch.h"
#include "Tree/TreeFamilyStatements.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

void StoreOracleParameters(ATreeElement& node, const QStringList& parameters) {
    for (int index = 0; index < parameters.size(); ++index) {
        node.SetStoredStringParameter(parameters.at(index), index);
    }
    node.InitializeClass(nullptr);
    node.ResetError();
}

KORVANE_ORACLE_OBJECT(ATreeOracleTable, Table)
KORVANE_ORACLE_OBJECT(ATreeOracleObjectTableColumnRoot, ObjectTableColumnRoot)
KORVANE_ORACLE_OBJECT(ATreeOracleObjectTableSnapshotLogs, ObjectTableSnapshotLogs)
KORVANE_ORACLE_OBJECT(ATreeOracleObjectTable, ObjectTable)
KORVANE_ORACLE_OBJECT(ATreeOracleTableColumnRoot, TableColumnRoot)

KORVANE_ORACLE_NODE(ATreeOracleTableColumn, TableColumn)
ATreeOracleTableColumn::ATreeOracleTableColumn(const QString& schema, const QString& table,
                                               const QString& column)
    : ATreeOracleElement(OracleNodeRows::TableColumn) {
    StoreOracleParameters(*this, {schema, column, table});
}

QString ATreeOracleTableColumn::GetTableName() const {
    return GetStoredParameters().value(OracleNodeRows::ColumnTableParameter);
}

KORVANE_ORACLE_NODE(ATreeOracleTableColumnType, TableColumnType)
ATreeOracleTableColumnType::ATreeOracleTableColumnType(const QString& schema, const QString& table,
                                                       const QString& typeOwner, const QString& typeName)
    : ATreeOracleElement(OracleNodeRows::TableColumnType) {
    StoreOracleParameters(*this, {schema, table, typeOwner, typeName});
}

TreeListingLane::Work ATreeOracleTableColumnType::ListingWork(CatalogSession&) {
    const QStringList& stored = GetStoredParameters();
    TreeFamilyChild type =
        OracleNodeRows::ColumnTypeListing.child({}, {stored.value(OracleNodeRows::TypeOwnerParameter),
                                                     stored.value(OracleNodeRows::TypeNameParameter),
                                                     {}});
    return [type](CatalogSession&, const TreeListingLane::Emit& handOver, QString&) {
        handOver(type);
        return true;
    };
}

TreeListingLane::Work ATreeOracleObjectTable::ListingWork(CatalogSession& session) {
    TreeListingLane::Work type = ATreeOracleElement::ListingWork(session);
    const TreeFamilyIdentity table = Identity();
    return [type = std::move(type), table](CatalogSession& on, const TreeListingLane::Emit& handOver,
                                           QString& error) {
        if (!type(on, handOver, error)) {
            return false;
        }
        for (const char* folder : OracleNodeRows::ObjectTableFolders()) {
            if (!handOver({{table.schema, table.name}, {}, folder})) {
                break;
            }
        }
        return true;
    };
}

void ATreeOracleTableColumnRoot::CheckUnusedColumns(AConnection* connection) {
    auto* oracle = dynamic_cast<AOracleConnection*>(connection);
    if (oracle == nullptr) {
        return;
    }
    auto session = std::make_unique<OracleCatalogSession>(*oracle);
    const QString statement =
        TreeFamilyStatements::Fill(OracleSchemaObjectStatements::UnusedColumns, Identity(),
                                   [&session](const QString& value) { return session->literal(value); });
    if (CountsChildren()) {
        // The table's folders count as they are made: the read goes to the server in one trip with
        // their counts (NodeReadBatch), ahead of this folder's own count.
        NodeRead read;
        read.statements = {statement};
        read.context = CommandContext();
        read.answer = [this](const NodeRead::Answer& answer) {
            // Nothing sent: what the label shows stays.
            if (answer.outcome != NodeRead::Answer::Outcome::NotSent) {
                TakeUnused(answer.row.value(0));
            }
        };
        TreeListingLane::Of(connection).Read(std::move(session), std::move(read));
        return;
    }
    // The only read: it goes at once, not with the reads of this turn of the window.
    TreeListingLane::Command command;
    command.context = CommandContext();
    command.session = std::move(session);
    command.serverPart = [this, statement](CatalogSession& on) -> std::function<void()> {
        QString count;
        QString error;
        on.run(
            statement, 1, [&count](const QStringList& row) { return count = row.value(0), false; }, error);
        return [this, count] { TakeUnused(count); };
    };
    ConnectionTurn::Run(connection, std::move(command));
}

bool ATreeOracleTableColumnRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    CheckUnusedColumns(parent != nullptr ? parent->GetConnection() : nullptr);
    return ATreeOracleElement::Create(tree, parent);
}

QString ATreeOracleTableColumnRoot::FolderLabel() const {
    if (m_unused.isEmpty()) {
        return ATreeOracleElement::FolderLabel();
    }
    return QCoreApplication::translate("ATreeOracleTableColumnRoot", "Columns - marked as unused[%1]")
        .arg(m_unused);
}

bool ATreeOracleTableColumnRoot::ShowsCount() const {
    return m_unused.isEmpty() && ATreeOracleElement::ShowsCount();
}

void ATreeOracleTableColumnRoot::TakeUnused(const QString& unused) {
    const QString before = m_unused;
    m_unused = unused;
    if (GetEntry() == nullptr || m_unused == before) {
        return;
    }
    GetEntry()->setText(0, FolderLabel());
    SetTitle(FolderLabel());
    if (m_unused.isEmpty()) {
        // No column is unused any more: the plain label, with its count when counts are shown.
        CountOnWorker([this](int count) { addCount(count); });
    }
}

void ATreeOracleTableColumnRoot::RefreshNode() {
    ATreeOracleElement::RefreshNode();
    CheckUnusedColumns(GetConnection());
}
