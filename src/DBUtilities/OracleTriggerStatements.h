#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <QStringList>
#include <optional>

// The CREATE TRIGGER statement of the trigger editor and of the trigger body window, built from
// the trigger's header and its PL/SQL body: CREATE OR REPLACE for the trigger the form loaded,
// plain CREATE for a new one. A disabled trigger is written with DISABLE, as CREATE OR REPLACE
// without it would enable the trigger. The names go through the Oracle name rule;
// the WHEN condition and the body are the user's own SQL and go as written, only the carriage
// returns taken out of the body. The clauses Oracle refuses for a choice are left out: a WHEN
// condition on a statement trigger or an INSTEAD OF trigger, REFERENCING without FOR EACH ROW, a
// column list on INSTEAD OF; an INSTEAD OF trigger is always a row trigger, and UPDATE without
// columns fires for any column.
namespace OracleTriggerStatements {

enum class Timing { None, Before, After, InsteadOf };

struct Header {
    QString schema;
    QString trigger;
    // The owner of the table or view the trigger is on, which need not be the trigger's.
    QString tableOwner;
    QString table;
    Timing timing = Timing::Before;
    bool onInsert = true;
    bool onUpdate = false;
    bool onDelete = false;
    QStringList updateColumns;
    bool eachRow = true;
    QString when;
    QString newName;
    QString oldName;
    bool enabled = true;
    OracleDdlValues::Creation creation = OracleDdlValues::Creation::New;
};

struct Built {
    QString statement;
    // Set when a name cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Header& header, const QString& body);

// Whether the form offers the WHEN condition and the column list for this choice.
bool TakesWhen(const Header& header);
bool TakesColumns(const Header& header);

// The trigger as the dictionary describes it (SYS.ALL_TRIGGERS and the UPDATE OF columns of
// SYS.ALL_TRIGGER_COLS).
struct DictionaryRow {
    QString owner;
    QString name;
    QString triggerType;
    QString triggeringEvent;
    QString tableOwner;
    QString tableName;
    QString baseObjectType;
    QString referencingNames;
    QString whenClause;
    QStringList updateColumns;
    // ENABLED or DISABLED.
    QString status;
};

// The trigger's details: owner, trigger_name, trigger_type, triggering_event, table_owner,
// base_object_type, table_name, column_name, referencing_names, when_clause, status,
// description, action_type and trigger_body, in this order.
enum Detail {
    Owner,
    TriggerName,
    TriggerType,
    TriggeringEvent,
    TableOwner,
    BaseObjectType,
    TableName,
    ColumnName,
    ReferencingNames,
    WhenClause,
    Status,
    Description,
    ActionType,
    TriggerBody,
    DetailCount
};
QString DetailsQuery(const QString& owner, const QString& trigger);
// The columns named after UPDATE OF.
QString UpdateColumnsQuery(const QString& owner, const QString& trigger);
// The details row and the UPDATE OF columns as one dictionary row.
DictionaryRow RowOf(const QStringList& details, const QStringList& updateColumns);

Timing TimingOf(const QString& triggerType);
// The correlation names of "REFERENCING NEW AS n OLD AS o" in either order; empty when absent.
struct Referencing {
    QString newName;
    QString oldName;
};
Referencing ReferencingOf(const QString& referencingNames);
// The header that re-creates the trigger as it is, enabled or disabled; none for a trigger this statement
// cannot re-create (a compound trigger, or one on a schema, a database or a nested table column).
std::optional<Header> FromDictionary(const DictionaryRow& row);

} // namespace OracleTriggerStatements
