#pragma once

#include "DBUtilities/OracleClusterStatements.h"
#include "Dialogs/OracleDialogs/OracleColumnGrid.h"

// The "Columns" tab of the Oracle cluster editor: the cluster's key columns with name, type,
// length and scale. A new cluster's keys are entered in ten empty rows (more are added, selected
// ones dropped); an existing cluster's keys are shown read-only, and cannot be added or dropped.
class AOracleClusterGridView : public OracleColumnGrid {
    Q_OBJECT
public:
    enum Column { Name = 2, Type = 3, Len = 4, Scale = 5 };

    // The columns of the cluster, in column order.
    static QString ColumnsQuery(const QString& schema, const QString& cluster);

    explicit AOracleClusterGridView(QWidget* parent = nullptr);

    // The rows as the statement builder takes them, texts trimmed.
    std::vector<OracleClusterStatements::KeyColumn> KeyColumns() const;
    // The cluster's columns again, read-only, once the form alters the cluster.
    FormLoad<> Reload();

protected:
    FormLoad<> PrepareData(int createMode) override;
};
