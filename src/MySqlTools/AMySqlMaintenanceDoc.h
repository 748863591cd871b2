#pragma once

#include "AMySql/MySqlCatalog.h"
#include "Editor/CSampleDoc.h"

// The document of a table maintenance window (optimize, check, analyze, repair). Its result grid
// runs the statement the table node handed over; the document only gives the window its title,
// from the selected table and, for check and repair, the mode the node handed over. Its text
// buffer stays empty.
class AMySqlMaintenanceDoc : public CSampleDoc {
    Q_OBJECT
public:
    bool OnNewDocument() override;

protected:
    AMySqlMaintenanceDoc(MySqlCatalog::Maintenance kind, QObject* parent);

private:
    MySqlCatalog::Maintenance m_kind;
};

class AMySqlOptimizeTableDoc : public AMySqlMaintenanceDoc {
    Q_OBJECT
public:
    explicit AMySqlOptimizeTableDoc(QObject* parent = nullptr);
};

class AMySqlCheckTableDoc : public AMySqlMaintenanceDoc {
    Q_OBJECT
public:
    explicit AMySqlCheckTableDoc(QObject* parent = nullptr);
};

class AMySqlAnalyzeTableDoc : public AMySqlMaintenanceDoc {
    Q_OBJECT
public:
    explicit AMySqlAnalyzeTableDoc(QObject* parent = nullptr);
};

class AMySqlRepairTableDoc : public AMySqlMaintenanceDoc {
    Q_OBJECT
public:
    explicit AMySqlRepairTableDoc(QObject* parent = nullptr);
};
