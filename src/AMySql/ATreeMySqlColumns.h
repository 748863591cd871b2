#pragma once

#include "AMySql/ATreeMySqlElement.h"

// The MySQL tree's columns and indexes of a table.

class ATreeMySqlColumnRoot : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlColumnRoot)
public:
    ATreeMySqlColumnRoot();
    ATreeMySqlColumnRoot(const QString& database, const QString& table);
};

class ATreeMySqlColumn : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlColumn)
public:
    ATreeMySqlColumn();
    ATreeMySqlColumn(const QString& database, const QString& column);
};

class ATreeMySqlIndex;

// Lists the table's index keys, each with the table columns it covers, in the key's order.
class ATreeMySqlIndexRoot : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlIndexRoot)
public:
    ATreeMySqlIndexRoot();
    ATreeMySqlIndexRoot(const QString& database, const QString& table);

    void SetTable(const QString& table) { SetObject(table); }

    // Rows of one key make one index; the key's next rows, in a later block too, its columns.
    void ListingBlock(std::deque<TreeFamilyChild>& rows) override;
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;

protected:
    // The table's column descriptions first, then its index rows, labelled with them.
    TreeListingLane::Work ListingWork(CatalogSession& session) override;

private:
    ATreeMySqlIndex* m_current = nullptr;
    QString m_currentKey;
};

class ATreeMySqlIndex : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlIndex)
public:
    ATreeMySqlIndex();
    ATreeMySqlIndex(const QString& database, const QString& key);

    void SetTable(const QString& table) { m_table = table; }
    const QString& GetTable() const { return m_table; }
    // Shows the number of columns behind the label, when the options show counts.
    void SetCount(int count);
    // One more index column, labelled with the column's description.
    void SetColumn(const QString& description);

    // -1 while counts are off, else the number of its columns: nothing is sent.
    std::optional<int> CountWithoutServer() override;
    // Its columns came with it: only the placeholder goes.
    void OnExpanding() override;
    // An index cannot list its own columns: its folder lists the indexes again, columns and all.
    void RefreshNode() override;
    bool Lists() const override { return true; }

private:
    QString m_table;
    int m_count = 0;
};

class ATreeMySqlIndexColumn : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlIndexColumn)
public:
    ATreeMySqlIndexColumn();
    explicit ATreeMySqlIndexColumn(const QString& database);
};
