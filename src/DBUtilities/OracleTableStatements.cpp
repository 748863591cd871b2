#include "DBUtilities/OracleTableStatements.h"

#include "DBUtilities/OracleColumnTypes.h"

#include <QStringList>
#include <algorithm>

namespace OracleTableStatements {

namespace {

using OracleDdlValues::Checker;

// The rows the statement writes: every named row for CREATE, the named rows not flagged to drop
// for ALTER (a flagged row only gives its name to SET UNUSED).
bool Written(const Column& column, bool creating) {
    return !column.name.isEmpty() && (creating || !column.dropFlag);
}

void CheckValues(Checker& check, const Form& form, bool creating) {
    check.StorageNumbers(form.values);
    check.Number(form.values.pctUsed, QStringLiteral("Pct Used"));
    check.BufferPool(form.values.bufferPool);
    for (const Column& column : form.columns) {
        if (!Written(column, creating)) {
            continue;
        }
        check.Require(
            OracleColumnTypes::IsListed(column.type, column.current ? column.current->type : QString()),
            OracleDdlValues::NotAListedType, column.type);
        check.Number(column.length, QStringLiteral("Len (%1)").arg(column.name));
        check.Number(column.scale, QStringLiteral("Scale (%1)").arg(column.name));
    }
}

// "KEYWORD value " when the text is not empty ("0" included).
QString Part(const char* keyword, const QString& value) {
    return value.isEmpty() ? QString()
                           : QString::fromLatin1(keyword) + QLatin1Char(' ') + value + QLatin1Char(' ');
}

// A storage item: left out when empty or "0".
QString Item(const char* keyword, const QString& value, const char* unit = "") {
    if (value.isEmpty() || value == QLatin1String("0")) {
        return QString();
    }
    return QString::fromLatin1(keyword) + QLatin1Char(' ') + value + QString::fromLatin1(unit) +
           QLatin1Char(' ');
}

QString MaxExtentsItem(const Attributes& values) {
    return values.unlimited ? QStringLiteral("MAXEXTENTS UNLIMITED ") : Item("MAXEXTENTS", values.maxExtents);
}

QString BufferPoolItem(const Attributes& values) {
    return values.bufferPool.isEmpty()
               ? QString()
               : QStringLiteral("BUFFER_POOL ") + values.bufferPool + QLatin1Char(' ');
}

QString StoragePart(const QString& items) {
    return items.isEmpty() ? QString() : QStringLiteral("STORAGE (") + items + QLatin1Char(')');
}

struct Names {
    QString schema;
    QString object;
    QString table;                // schema.object
    std::vector<QString> columns; // per row, empty for a row without name
};

Names CheckNames(Checker& check, const Form& form) {
    Names names;
    names.schema = check.Name(form.schema);
    names.object = check.Name(form.table);
    names.table = names.schema + QLatin1Char('.') + names.object;
    for (const Column& column : form.columns) {
        names.columns.push_back(column.name.isEmpty() ? QString() : check.Name(column.name));
    }
    return names;
}

QString CreateColumns(const Form& form, const Names& names) {
    QStringList definitions;
    for (std::size_t row = 0; row < form.columns.size(); ++row) {
        const Column& column = form.columns[row];
        if (!Written(column, true)) {
            continue;
        }
        QString definition = names.columns[row] + QLatin1Char(' ') + column.type;
        if (const QString size = OracleColumnTypes::SizePart(column.type, column.length, column.scale, false);
            !size.isEmpty()) {
            definition += size + QLatin1Char(' ');
        }
        if (!column.defaultValue.isEmpty()) {
            definition += QStringLiteral(" DEFAULT ") + column.defaultValue + QLatin1Char(' ');
        }
        if (column.notNull) {
            definition += QStringLiteral(" NOT NULL");
        }
        definitions << definition;
    }
    return definitions.join(QStringLiteral(", "));
}

// The comments of the named rows that are not flagged to drop: new rows' comments when not
// empty, loaded rows' when they differ from the loaded ones.
void AddColumnComments(Checker& check, const Form& form, const Names& names, std::vector<Statement>& out) {
    for (std::size_t row = 0; row < form.columns.size(); ++row) {
        const Column& column = form.columns[row];
        if (column.name.isEmpty() || column.dropFlag) {
            continue;
        }
        const bool changed =
            column.loadedComment ? column.comment != *column.loadedComment : !column.comment.isEmpty();
        if (!changed) {
            continue;
        }
        const QString literal = check.Comment(column.comment, column.name);
        out.push_back({Kind::ColumnComment,
                       QStringLiteral("COMMENT ON COLUMN ") + names.table + QLatin1Char('.') +
                           names.columns[row] + QStringLiteral(" IS ") + literal,
                       column.name});
    }
}

Statement TableComment(Checker& check, const Form& form, const Names& names) {
    const QString literal = check.Comment(form.values.comment, form.table);
    return {Kind::TableComment, QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(names.table, literal),
            QString()};
}

QString NullabilityChange(const Column& column) {
    if (column.notNull && column.current->nullable) {
        return QStringLiteral("NOT NULL");
    }
    if (!column.notNull && !column.current->nullable) {
        return QStringLiteral("NULL");
    }
    return QString();
}

bool Differs(const Column& column) {
    const Column::Current& now = *column.current;
    return now.type != column.type || now.length != column.length || now.scale != column.scale ||
           now.nullable == column.notNull || now.defaultValue.trimmed() != column.defaultValue;
}

// ADD( or MODIFY( with the name, type, size, default and, for MODIFY, the change of nullability.
QString ColumnClause(const Column& column, const QString& name) {
    const bool added = !column.current;
    const bool inCharacters = !added && column.current->inCharacters;
    QString clause = QString::fromLatin1(added ? "ADD(" : "MODIFY(") + name + QLatin1Char(' ') + column.type +
                     QLatin1Char(' ');
    if (const QString size =
            OracleColumnTypes::SizePart(column.type, column.length, column.scale, inCharacters);
        !size.isEmpty()) {
        clause += size + QLatin1Char(' ');
    }
    if (!column.defaultValue.isEmpty()) {
        clause += QStringLiteral("DEFAULT ") + column.defaultValue + QLatin1Char(' ');
    } else if (!added && !column.current->defaultValue.trimmed().isEmpty()) {
        // A cleared default: MODIFY without DEFAULT would keep the old one.
        clause += QStringLiteral("DEFAULT NULL ");
    }
    clause += added ? (column.notNull ? QStringLiteral("NOT NULL") : QString()) : NullabilityChange(column);
    return clause + QStringLiteral(") ");
}

QString AlteredAttributes(const Attributes& values, const Attributes& loaded) {
    const auto changed = [&](QString Attributes::*member) {
        return values.*member != loaded.*member ? values.*member : QString();
    };
    QString parts =
        Part("PCTFREE", changed(&Attributes::pctFree)) + Part("PCTUSED", changed(&Attributes::pctUsed)) +
        Part("INITRANS", changed(&Attributes::iniTrans)) + Part("MAXTRANS", changed(&Attributes::maxTrans));
    QString items = Item("NEXT", changed(&Attributes::nextExtent), "K");
    if (values.unlimited != loaded.unlimited ||
        (!values.unlimited && values.maxExtents != loaded.maxExtents)) {
        items += MaxExtentsItem(values);
    }
    // A Pct increase changed to 0 is sent: the server takes it (extents stop growing), and left out
    // the table would keep the loaded value under a save that says altered.
    items += Part("PCTINCREASE", changed(&Attributes::pctIncrease));
    if (values.bufferPool != loaded.bufferPool) {
        items += BufferPoolItem(values);
    }
    return parts + StoragePart(items);
}

Built Finish(Checker& check, std::vector<Statement> statements) {
    Built built;
    built.refusal = check.GetRefusal();
    if (!built.refusal) {
        built.statements = std::move(statements);
    }
    return built;
}

} // namespace

Built Create(const Form& form) {
    Checker check;
    const Names names = CheckNames(check, form);
    CheckValues(check, form, true);
    check.Require(std::any_of(form.columns.begin(), form.columns.end(),
                              [](const Column& column) { return Written(column, true); }),
                  NoColumns, QString());
    const Attributes& values = form.values;
    const QString tablespace = form.tablespace.isEmpty() ? QString() : check.Name(form.tablespace);
    const QString storage =
        StoragePart(Item("INITIAL", values.initialExtent, "K") + Item("NEXT", values.nextExtent, "K") +
                    Item("MINEXTENTS", values.minExtents) + MaxExtentsItem(values) +
                    Item("PCTINCREASE", values.pctIncrease) + Item("FREELISTS", values.freelists) +
                    Item("FREELIST GROUPS", values.freelistGroups) + BufferPoolItem(values));
    std::vector<Statement> statements;
    statements.push_back(
        {Kind::CreateTable,
         QStringLiteral("CREATE TABLE %1.%2 (%3) %4 %5 %6 %7 %8 %9")
             .arg(names.schema, names.object, CreateColumns(form, names), Part("PCTFREE", values.pctFree),
                  Part("PCTUSED", values.pctUsed), Part("INITRANS", values.iniTrans),
                  Part("MAXTRANS", values.maxTrans), Part("TABLESPACE", tablespace), storage),
         QString()});
    AddColumnComments(check, form, names, statements);
    statements.push_back(TableComment(check, form, names));
    return Finish(check, std::move(statements));
}

Built Alter(const Form& form) {
    Checker check;
    const Names names = CheckNames(check, form);
    CheckValues(check, form, false);
    QString clauses;
    QStringList unused;
    for (std::size_t row = 0; row < form.columns.size(); ++row) {
        const Column& column = form.columns[row];
        if (column.name.isEmpty()) {
            continue;
        }
        if (column.dropFlag) {
            unused.prepend(names.columns[row]);
        } else if (!column.current || Differs(column)) {
            clauses += ColumnClause(column, names.columns[row]);
        }
    }
    std::vector<Statement> statements;
    const QString alterTable = QStringLiteral("ALTER TABLE ") + names.table + QLatin1Char(' ');
    if (!clauses.isEmpty()) {
        statements.push_back({Kind::AlterColumns, alterTable + clauses, QString()});
    }
    if (const QString attributes = AlteredAttributes(form.values, form.loaded); !attributes.isEmpty()) {
        statements.push_back({Kind::AlterAttributes, alterTable + attributes, QString()});
    }
    AddColumnComments(check, form, names, statements);
    if (form.values.comment != form.loaded.comment) {
        statements.push_back(TableComment(check, form, names));
    }
    if (!unused.isEmpty()) {
        statements.push_back({Kind::SetUnused,
                              alterTable + QStringLiteral("SET UNUSED (") +
                                  unused.join(QStringLiteral(", ")) + QStringLiteral(") "),
                              QString()});
    }
    return Finish(check, std::move(statements));
}

} // namespace OracleTableStatements
