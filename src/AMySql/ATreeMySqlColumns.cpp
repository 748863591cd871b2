#include "AMySql/ATreeMySqlColumns.h"

#include "AMySql/MySqlCatalog.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AConnection.h"
#include "Tree/ATreeItemBatch.h"
#include "Tree/CWorkBar.h"
#include "platform/WaitCursor.h"

#include <QHash>
#include <QTreeWidgetItem>

KORVANE_MYSQL_NODE(ATreeMySqlColumnRoot, ColumnRoot)
ATreeMySqlColumnRoot::ATreeMySqlColumnRoot(const QString& database, const QString& table)
    : ATreeMySqlElement(MySqlNodeRows::ColumnRoot, {database, table, {}}) {}

KORVANE_MYSQL_NODE(ATreeMySqlColumn, Column)
ATreeMySqlColumn::ATreeMySqlColumn(const QString& database, const QString& column)
    : ATreeMySqlElement(MySqlNodeRows::Column, {database, column, {}}) {}

KORVANE_MYSQL_NODE(ATreeMySqlIndexRoot, IndexRoot)
ATreeMySqlIndexRoot::ATreeMySqlIndexRoot(const QString& database, const QString& table)
    : ATreeMySqlElement(MySqlNodeRows::IndexRoot, {database, table, {}}) {}

TreeListingLane::Work ATreeMySqlIndexRoot::ListingWork(CatalogSession&) {
    const QString table = ObjectIdentifier();
    const auto filled = [&table](const TreeFamilyStatement& statement) {
        return QString::fromLatin1(statement.text).replace(QStringLiteral("%1"), table);
    };
    return [describe = filled(MySqlNodeRows::ColumnRows), indexes = filled(MySqlNodeRows::IndexRows),
            database = *GetSchema()](CatalogSession& session, const TreeListingLane::Emit& handOver,
                                     QString& error) {
        QHash<QString, QString> descriptions;
        const auto describeRow = [&descriptions](const QStringList& row) {
            descriptions.insert(row.value(0), MySqlCatalog::ColumnDescription(row));
            return true;
        };
        if (!session.run(describe, MySqlNodeRows::ColumnRows.columns, describeRow, error)) {
            return false;
        }
        // Non_unique, Key_name and Column_name; a column missing from the description keeps its name.
        const auto indexRow = [&](const QStringList& row) {
            const QString key = row.value(2);
            const QString column = row.value(4);
            return handOver({{database, key, descriptions.value(column, column)},
                             MySqlCatalog::IndexLabel(key, row.value(1))});
        };
        return session.run(indexes, MySqlNodeRows::IndexRows.columns, indexRow, error);
    };
}

void ATreeMySqlIndexRoot::ListingBlock(std::deque<TreeFamilyChild>& rows) {
    CWorkBar* workBar = WorkBar();
    if (workBar == nullptr) {
        return;
    }
    const ATreeItemBatch batch(GetEntry());
    for (TreeFamilyChild& row : rows) {
        const QString key = row.parameters.value(1);
        if (m_current == nullptr || key != m_currentKey) {
            auto* index = new ATreeMySqlIndex(row.parameters.value(0), key);
            index->SetTitle(row.title);
            index->SetTable(*GetObjectA());
            m_current = workBar->CreateAndRegister(index, this) ? index : nullptr;
            m_currentKey = key;
        }
        if (m_current != nullptr) {
            m_current->SetColumn(row.parameters.value(2));
        }
    }
}

void ATreeMySqlIndexRoot::ListingEnded(bool ok, bool cancelled, const QString& error) {
    m_current = nullptr;
    m_currentKey.clear();
    ATreeMySqlElement::ListingEnded(ok, cancelled, error);
}

KORVANE_MYSQL_NODE(ATreeMySqlIndex, Index)
ATreeMySqlIndex::ATreeMySqlIndex(const QString& database, const QString& key)
    : ATreeMySqlElement(MySqlNodeRows::Index, {database, key, {}}) {}

void ATreeMySqlIndex::SetCount(int count) {
    m_count = count;
    if (QTreeWidgetItem* item = GetEntry(); item != nullptr) {
        item->setText(0, *GetTitle());
    }
    addCount(count);
}

void ATreeMySqlIndex::SetColumn(const QString& description) {
    CWorkBar* workBar = WorkBar();
    if (workBar == nullptr) {
        return;
    }
    auto* column = new ATreeMySqlIndexColumn(*GetSchema());
    column->SetTitle(description);
    if (workBar->CreateAndRegister(column, this)) {
        // Loaded, so that the index takes its columns with it when it goes.
        SetAlreadyLoaded(1);
        SetCount(m_count + 1);
    }
}

std::optional<int> ATreeMySqlIndex::CountWithoutServer() {
    return CountsChildren() ? m_count : -1;
}

void ATreeMySqlIndex::OnExpanding() {
    AConnection* connection = GetConnection();
    if (AUtil().IsElementConnected() == 0 || connection == nullptr || connection->CheckRunning() != 0) {
        return;
    }
    const WaitCursor waitCursor;
    ATreeElement::OnExpanding();
    DeleteDummyElement();
    SetAlreadyLoaded(1);
}

void ATreeMySqlIndex::RefreshNode() {
    // The folder deletes this node: nothing of it may be used afterwards.
    if (ATreeElement* folder = GetParentElement(); folder != nullptr) {
        folder->RefreshNode();
    }
}

KORVANE_MYSQL_NODE(ATreeMySqlIndexColumn, IndexColumn)
ATreeMySqlIndexColumn::ATreeMySqlIndexColumn(const QString& database)
    : ATreeMySqlElement(MySqlNodeRows::IndexColumn, {database, {}, {}}) {}
