#pragma once

#include "AMySql/ATreeMySqlElement.h"

// The MySQL tree's databases and their tables.

class ATreeMySqlDatabaseRoot : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlDatabaseRoot)
public:
    ATreeMySqlDatabaseRoot();
};

class ATreeMySqlDatabase : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlDatabase)
public:
    ATreeMySqlDatabase();
    explicit ATreeMySqlDatabase(const QString& database);

    // Makes the database the connection's current one on every expansion; when the tables are
    // still to be listed, the listing does it first.
    void OnExpanding() override;
    // Drops the database by its name (not the label, which may carry a count) on the connection's
    // worker; the node leaves the tree once it went.
    int OnDropObject() override;

protected:
    // Labelled with its name, the database shows the number of its tables like a folder.
    bool ShowsCount() const override { return true; }
    // The tables listed, and counted, in the database made current first.
    TreeListingLane::Work ListingWork(CatalogSession& session) override;
};

class ATreeMySqlTable : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlTable)
public:
    ATreeMySqlTable();
    ATreeMySqlTable(const QString& database, const QString& table);

    // The family's menu, Browse data and the maintenance commands with their modes.
    void OnRClick() override;

    // Each opens a maintenance window on the table's own database, whatever database the window's
    // connection is in.
    void OptimizeTable() override;
    void AnalyzeTable() override;
    void CheckTable(int mode) override;
    void RepairTable(int mode) override;
};
