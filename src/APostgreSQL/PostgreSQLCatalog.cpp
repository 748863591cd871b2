#include "APostgreSQL/PostgreSQLCatalog.h"

#include "platform/StringIds.h"
#include "platform/Strings.h"

// The words of the trigger events and timing that only this description shows.
namespace StringId {
inline constexpr int TriggerTruncate = 1125;
inline constexpr int TriggerInsteadOf = 1126;
} // namespace StringId

namespace PostgreSQLCatalog {

namespace {

const QLatin1StringView Flagged("t");

// The leading digits of the text as a number; 0 without any.
int LeadingNumber(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit()) {
            break;
        }
        value = value * 10 + c.digitValue();
    }
    return value;
}

QString UniqueMark(const QString& flag) {
    return flag == Flagged ? QStringLiteral(" (Unique)") : QString();
}

// An object of the folder's schema and owner, named after the row's first column.
TreeFamilyChild Object(const QStringList& row, const TreeFamilyIdentity& folder, const QString& title) {
    return {{folder.schema, row.value(0), folder.owner}, title};
}

} // namespace

QString TriggerDescription(const QString& triggerType) {
    const int type = LeadingNumber(triggerType);
    // A trigger on a view fires in place of the change (64).
    const int timing = (type & 64) != 0  ? StringId::TriggerInsteadOf
                       : (type & 2) != 0 ? StringId::TriggerBefore
                                         : StringId::TriggerAfter;
    QString text = u'(' + Strings::load(timing) + u' ' +
                   Strings::load((type & 1) != 0 ? StringId::TriggerRow : StringId::TriggerStatement) +
                   QStringLiteral(" - ");
    const struct {
        int bit;
        int word;
    } events[] = {{4, StringId::TriggerInsert},
                  {16, StringId::TriggerUpdate},
                  {8, StringId::TriggerDelete},
                  {32, StringId::TriggerTruncate}};
    bool first = true;
    for (const auto& event : events) {
        if ((type & event.bit) == 0) {
            continue;
        }
        if (!first) {
            text += QStringLiteral(" or ");
        }
        first = false;
        text += Strings::load(event.word);
    }
    if ((type & 8) != 0) {
        text += u' ';
    }
    return text + u')';
}

QString ColumnLabel(const QString& name, const QString& type, const QString& notNull) {
    return name + u' ' + type + (notNull == Flagged ? QStringLiteral(" not null") : QString());
}

QList<int> IndexKeyColumns(const QString& indexKey) {
    QList<int> columns;
    for (const QString& part : indexKey.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int column = part.toInt(&ok);
        if (ok && column != 0) {
            columns.append(column);
        }
    }
    return columns;
}

QString IndexColumnStatement(const QStringList& keyRow) {
    const QList<int> columns = IndexKeyColumns(keyRow.value(0));
    bool ok = false;
    const qulonglong table = keyRow.value(1).trimmed().toULongLong(&ok);
    if (columns.isEmpty() || !ok) {
        return {};
    }
    QStringList numbers;
    for (int column : columns) {
        numbers.append(QString::number(column));
    }
    return QStringLiteral("SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull "
                          "FROM   pg_attribute a, pg_type t "
                          "WHERE  attrelid = %1 AND    attnum IN (%2) AND    a.atttypid = t.oid")
        .arg(QString::number(table), numbers.join(u','));
}

TreeFamilyChild NamedChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder, row.value(0));
}

TreeFamilyChild AggregateChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder, row.value(0) + u' ' + row.value(1));
}

TreeFamilyChild DashedChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder, row.value(0) + QStringLiteral(" - ") + row.value(1));
}

TreeFamilyChild ColumnChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder, ColumnLabel(row.value(0), row.value(2), row.value(4)));
}

TreeFamilyChild IndexOnTableChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    // The index keeps its own owner, not the folder's.
    return {{folder.schema, row.value(0), row.value(1)},
            row.value(0) + QStringLiteral(" on ") + row.value(2) + UniqueMark(row.value(3))};
}

TreeFamilyChild TableIndexChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder, row.value(0) + UniqueMark(row.value(1)));
}

TreeFamilyChild TriggerOnTableChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder,
                  row.value(0) + u' ' + TriggerDescription(row.value(1)) + QStringLiteral(" on Table ") +
                      row.value(2));
}

TreeFamilyChild TableTriggerChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return Object(row, folder, row.value(0) + u' ' + TriggerDescription(row.value(1)));
}

TreeFamilyChild DatabaseChild(const QStringList& row, const TreeFamilyIdentity&) {
    // Only "f" refuses connections.
    const bool accepts = row.value(1) != QLatin1StringView("f");
    return {{row.value(0), row.value(2), accepts ? QStringLiteral("TRUE") : QStringLiteral("FALSE")},
            row.value(0)};
}

TreeFamilyChild AccountChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0)};
}

} // namespace PostgreSQLCatalog
