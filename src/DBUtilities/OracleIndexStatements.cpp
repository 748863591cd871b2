#include "DBUtilities/OracleIndexStatements.h"

#include <algorithm>

namespace OracleIndexStatements {

namespace {

using OracleDdlValues::Checker;

void CheckNumbers(Checker& check, const Form& form) {
    check.StorageNumbers(form.values);
    if (form.compress) {
        check.Number(form.prefixLength, QStringLiteral("Compress"));
    }
}

// "KEYWORD value" for a value above zero, "KEYWORD value unit" with a unit; empty otherwise.
QString Positive(const char* keyword, const QString& value, const char* unit = "") {
    if (value.toLongLong() <= 0) {
        return QString();
    }
    return QString::fromLatin1(keyword) + QLatin1Char(' ') + value + QString::fromLatin1(unit);
}

QString Target(Checker& check, const Form& form, const QString& schema) {
    if (!form.cluster.isEmpty()) {
        return QStringLiteral("CLUSTER ") + schema + QLatin1Char('.') + check.Name(form.cluster);
    }
    if (form.table.isEmpty()) {
        return QString();
    }
    QStringList columns;
    for (const QString& column : form.columns) {
        columns << check.Name(column) + (form.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    return schema + QLatin1Char('.') + check.Name(form.table) + QStringLiteral(" (") +
           columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

Built Finish(const Checker& check, const QString& statement) {
    Built built;
    built.refusal = check.GetRefusal();
    if (!built.refusal) {
        built.statement = statement;
    }
    return built;
}

} // namespace

Built Create(const Form& form) {
    Checker check;
    const QString schema = check.Name(form.schema);
    const QString index = check.Name(form.index);
    CheckNumbers(check, form);
    const bool onCluster = !form.cluster.isEmpty();
    const QString kind = form.unique && !onCluster ? QStringLiteral("UNIQUE")
                         : form.bitmap             ? QStringLiteral("BITMAP")
                                                   : QString();
    QString compression;
    if (!form.bitmap && !onCluster) {
        compression =
            form.compress ? QStringLiteral("COMPRESS ") + form.prefixLength : QStringLiteral("NOCOMPRESS");
    }
    const Storage& values = form.values;
    const QString tablespace =
        form.tablespace.isEmpty() ? QString() : QStringLiteral("TABLESPACE ") + check.Name(form.tablespace);
    const QStringList items = {
        Positive("INITIAL", values.initialExtent, " K"),
        Positive("NEXT", values.nextExtent, " K"),
        Positive("MINEXTENTS", values.minExtents),
        values.unlimited ? QStringLiteral("MAXEXTENTS UNLIMITED") : Positive("MAXEXTENTS", values.maxExtents),
        Positive("PCTINCREASE", values.pctIncrease),
        Positive("FREELISTS", values.freelists),
        Positive("FREELIST GROUPS", values.freelistGroups),
        form.bufferPool.isEmpty() ? QString()
                                  : QStringLiteral("BUFFER_POOL ") + check.BufferPool(form.bufferPool),
    };
    const bool anyItem =
        std::any_of(items.begin(), items.end(), [](const QString& item) { return !item.isEmpty(); });
    const QString storage =
        anyItem ? QStringLiteral("STORAGE (") + items.join(QLatin1Char(' ')) + QLatin1Char(')') : QString();
    const QString target = Target(check, form, schema);
    return Finish(check, QStringLiteral("CREATE %1 INDEX %2.%3 ON %4 %5 %6 %7 %8 %9 %10")
                             .arg(kind, schema, index, target, compression, tablespace,
                                  Positive("PCTFREE", values.pctFree), Positive("INITRANS", values.iniTrans),
                                  Positive("MAXTRANS", values.maxTrans), storage));
}

Built Alter(const Form& form) {
    Checker check;
    const QString name = check.Name(form.schema) + QLatin1Char('.') + check.Name(form.index);
    CheckNumbers(check, form);
    const Storage& values = form.values;
    const Storage& loaded = form.loaded;
    const auto changed = [&](QString Storage::*member) { return values.*member != loaded.*member; };
    QString attributes;
    if (changed(&Storage::iniTrans)) {
        attributes += QStringLiteral(" INITRANS ") + values.iniTrans;
    }
    if (changed(&Storage::maxTrans)) {
        attributes += QStringLiteral(" MAXTRANS ") + values.maxTrans;
    }
    QString storage;
    if (changed(&Storage::nextExtent)) {
        storage += QStringLiteral(" NEXT ") + values.nextExtent + QStringLiteral(" K");
    }
    if (changed(&Storage::maxExtents) || values.unlimited != loaded.unlimited) {
        storage += QStringLiteral(" MAXEXTENTS ") +
                   (values.unlimited ? QStringLiteral("UNLIMITED") : values.maxExtents);
    }
    const std::pair<QString Storage::*, const char*> rest[] = {
        {&Storage::pctIncrease, " PCTINCREASE "},
        {&Storage::freelists, " FREELISTS "},
        {&Storage::freelistGroups, " FREELIST GROUPS "},
    };
    for (const auto& [member, keyword] : rest) {
        if (changed(member)) {
            storage += QString::fromLatin1(keyword) + values.*member;
        }
    }
    if (attributes.isEmpty() && storage.isEmpty()) {
        return Finish(check, QString());
    }
    QString statement = QStringLiteral("ALTER INDEX ") + name + QLatin1Char(' ') + attributes;
    if (!storage.isEmpty()) {
        statement += QStringLiteral(" STORAGE(") + storage + QLatin1Char(')');
    }
    return Finish(check, statement);
}

} // namespace OracleIndexStatements
