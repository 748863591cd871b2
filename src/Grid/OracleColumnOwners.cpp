/*
 * Matches each item of the select list to a FROM table and then to that table's hidden row-id
 * column. Items are walked in order, a star item being widened to its table's column count, so
 * that the result lines up with the shown columns. If the count can't be made to agree, the whole
 * result is dropped, because a shifted list would tie columns to the wrong row id.
 */
#include "Grid/OracleColumnOwners.h"

#include "Kernel/SqlFromList.h"

namespace OracleColumnOwners {

namespace {

// The FROM table a qualifier names: its alias, its name, or its name without the owner.
int tableOf(const QString& qualifier, const SqlFromList::FromList& from) {
    for (qsizetype t = 0; t < from.tables.size(); ++t) {
        const QString& table = from.tables[t];
        // Without a point lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
        const QString name = table.mid(table.lastIndexOf(u'.') + 1);
        // The bare name counts only for a table without an alias: "EMP" finds SCOTT.EMP, but not
        // SCOTT.EMP aliased as e.
        if (qualifier == from.aliases[t] || qualifier == table ||
            (from.aliases[t].isEmpty() && qualifier == name))
            return int(t);
    }
    return -1;
}

QString hiddenNameOf(const QString& table) {
    // SCOTT.EMP becomes "SCOTT?EMP?ROWID", the form in which the hidden names are compared.
    QString name = table + QStringLiteral(".ROWID");
    name.replace(u'.', u'?');
    return name;
}

} // namespace

std::vector<int> Find(const QString& updateableStatement, const QStringList& hiddenNames, int shownColumns,
                      const std::function<int(const QString& table)>& columnsOf) {
    const SqlFromList::FromList from = SqlFromList::Read(updateableStatement);
    const std::vector<SqlFromList::SelectItem> items = SqlFromList::ReadSelectList(updateableStatement);
    if (std::size_t(hiddenNames.size()) > items.size())
        return {};
    std::vector<int> owners;
    // The hidden row ids stand first.
    for (std::size_t i = std::size_t(hiddenNames.size()); i < items.size(); ++i) {
        const SqlFromList::SelectItem& item = items[i];
        const int table = item.qualifier.isEmpty() ? -1 : tableOf(item.qualifier, from);
        const int hidden = table < 0 ? -1 : int(hiddenNames.indexOf(hiddenNameOf(from.tables[table])));
        if (!item.star) {
            owners.push_back(hidden);
            continue;
        }
        const int columns = table < 0 ? -1 : columnsOf(from.tables[table]);
        // A star whose width is unknown, an unqualified one included, leaves the place of every
        // later column open.
        if (columns < 0)
            return {};
        owners.insert(owners.end(), std::size_t(columns), hidden);
    }
    // With two hidden ids, "e.*" over 8 columns and then "d.DNAME" give 9 owners, which fits only
    // 9 shown columns.
    if (int(owners.size()) != shownColumns)
        return {};
    return owners;
}

} // namespace OracleColumnOwners
