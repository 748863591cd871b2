#include "DBUtilities/OracleTriggerStatements.h"

#include "Kernel/SqlLiteral.h"

namespace OracleTriggerStatements {

namespace {

QString TimingWord(Timing timing) {
    switch (timing) {
    case Timing::Before:
        return QStringLiteral("BEFORE");
    case Timing::After:
        return QStringLiteral("AFTER");
    case Timing::InsteadOf:
        return QStringLiteral("INSTEAD OF");
    case Timing::None:
        break;
    }
    return QString();
}

// "INSERT OR DELETE OR UPDATE OF A, B", the columns named as DDL takes them.
QString Events(const Header& header, OracleDdlValues::Checker& check) {
    QStringList events;
    if (header.onInsert) {
        events << QStringLiteral("INSERT");
    }
    if (header.onDelete) {
        events << QStringLiteral("DELETE");
    }
    if (header.onUpdate) {
        QString update = QStringLiteral("UPDATE");
        if (TakesColumns(header) && !header.updateColumns.isEmpty()) {
            QStringList columns;
            for (const QString& column : header.updateColumns) {
                columns << check.Name(column);
            }
            update += QStringLiteral(" OF ") + columns.join(QStringLiteral(", "));
        }
        events << update;
    }
    return events.join(QStringLiteral(" OR "));
}

QString ReferencingPart(const Header& header, OracleDdlValues::Checker& check) {
    const bool eachRow = header.eachRow || header.timing == Timing::InsteadOf;
    if (!eachRow) {
        return QString();
    }
    const QString newName = header.newName.trimmed();
    const QString oldName = header.oldName.trimmed();
    if (!newName.isEmpty() && !oldName.isEmpty()) {
        return QStringLiteral("REFERENCING OLD AS %1 NEW AS %2")
            .arg(check.Name(oldName), check.Name(newName));
    }
    if (!newName.isEmpty()) {
        return QStringLiteral("REFERENCING NEW AS ") + check.Name(newName);
    }
    if (!oldName.isEmpty()) {
        return QStringLiteral("REFERENCING OLD AS ") + check.Name(oldName);
    }
    return QString();
}

} // namespace

bool TakesWhen(const Header& header) {
    return header.eachRow && header.timing != Timing::InsteadOf;
}

bool TakesColumns(const Header& header) {
    return header.onUpdate && header.timing != Timing::InsteadOf;
}

Built Create(const Header& header, const QString& body) {
    OracleDdlValues::Checker check;
    const QString schema = check.Name(header.schema);
    const QString trigger = check.Name(header.trigger);
    const QString tableOwner = check.Name(header.tableOwner);
    const QString table = check.Name(header.table);
    const QString events = TimingWord(header.timing) + QLatin1Char(' ') + Events(header, check);
    const QString referencing = ReferencingPart(header, check);
    const bool eachRow = header.eachRow || header.timing == Timing::InsteadOf;
    QString level = eachRow ? QStringLiteral("FOR EACH ROW") : QString();
    if (!header.enabled) {
        level += QStringLiteral(" DISABLE");
    }
    const QString when = TakesWhen(header) && !header.when.trimmed().isEmpty()
                             ? QStringLiteral("WHEN (%1)").arg(header.when)
                             : QString();
    QString text = body;
    text.remove(QLatin1Char('\r'));
    Built built;
    built.refusal = check.GetRefusal();
    if (!built.refusal) {
        built.statement = QStringLiteral("%1 TRIGGER %2.%3 %4 ON %5.%6 %7 %8 %9 %10 ")
                              .arg(OracleDdlValues::CreateWords(header.creation), schema, trigger, events,
                                   tableOwner, table, referencing, level, when, text);
    }
    return built;
}

QString DetailsQuery(const QString& owner, const QString& trigger) {
    return QStringLiteral(
               "SELECT owner,        trigger_name,        trigger_type,        triggering_event,        "
               "table_owner,        base_object_type,        table_name,        column_name,        "
               "referencing_names,        when_clause,        status,        description,        "
               "action_type,        trigger_body FROM   sys.all_triggers WHERE  owner = %1 AND    "
               "trigger_name = %2")
        .arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(trigger));
}

QString UpdateColumnsQuery(const QString& owner, const QString& trigger) {
    return QStringLiteral("SELECT column_name FROM   sys.all_trigger_cols WHERE  trigger_owner = %1 AND    "
                          "trigger_name = %2 AND    column_list = 'YES'")
        .arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(trigger));
}

DictionaryRow RowOf(const QStringList& details, const QStringList& updateColumns) {
    DictionaryRow row;
    if (details.size() < DetailCount) {
        return row;
    }
    row.owner = details[Owner];
    row.name = details[TriggerName];
    row.triggerType = details[TriggerType];
    row.triggeringEvent = details[TriggeringEvent];
    row.tableOwner = details[TableOwner];
    row.tableName = details[TableName];
    row.baseObjectType = details[BaseObjectType];
    row.referencingNames = details[ReferencingNames];
    row.whenClause = details[WhenClause];
    row.status = details[Status];
    row.updateColumns = updateColumns;
    return row;
}

Timing TimingOf(const QString& triggerType) {
    if (triggerType.startsWith(QLatin1String("BEFORE"))) {
        return Timing::Before;
    }
    if (triggerType.startsWith(QLatin1String("AFTER"))) {
        return Timing::After;
    }
    if (triggerType.startsWith(QLatin1String("INSTEAD"))) {
        return Timing::InsteadOf;
    }
    return Timing::None;
}

Referencing ReferencingOf(const QString& referencingNames) {
    Referencing names;
    const QStringList words = referencingNames.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype at = 0; at + 2 < words.size(); ++at) {
        if (words[at + 1] != QLatin1String("AS")) {
            continue;
        }
        if (words[at] == QLatin1String("NEW")) {
            names.newName = words[at + 2];
        } else if (words[at] == QLatin1String("OLD")) {
            names.oldName = words[at + 2];
        }
    }
    return names;
}

std::optional<Header> FromDictionary(const DictionaryRow& row) {
    const bool onTableOrView =
        row.baseObjectType == QLatin1String("TABLE") || row.baseObjectType == QLatin1String("VIEW");
    const Timing timing = TimingOf(row.triggerType);
    if (!onTableOrView || timing == Timing::None || row.tableName.isEmpty()) {
        return std::nullopt;
    }
    Header header;
    header.schema = row.owner;
    header.trigger = row.name;
    header.tableOwner = row.tableOwner;
    header.table = row.tableName;
    header.timing = timing;
    header.onInsert = row.triggeringEvent.contains(QLatin1String("INSERT"));
    header.onUpdate = row.triggeringEvent.contains(QLatin1String("UPDATE"));
    header.onDelete = row.triggeringEvent.contains(QLatin1String("DELETE"));
    header.updateColumns = row.updateColumns;
    header.eachRow = row.triggerType.contains(QLatin1String("EACH ROW")) || timing == Timing::InsteadOf;
    header.when = row.whenClause;
    const Referencing names = ReferencingOf(row.referencingNames);
    header.newName = names.newName;
    header.oldName = names.oldName;
    header.enabled = row.status != QLatin1String("DISABLED");
    header.creation = OracleDdlValues::Creation::ReplaceLoaded;
    return header;
}

} // namespace OracleTriggerStatements
