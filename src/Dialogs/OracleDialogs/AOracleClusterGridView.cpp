/*
 * Shows the key columns of an Oracle cluster in a four-column grid and hands the rows back as
 * trimmed texts. PrepareData takes its mode as the switch: any mode but 0 gives blank rows for
 * typing, while 0 locks the grid and fills it from ColumnsQuery through the form's connection.
 * Reload clears the grid before it initialises it again in mode 0.
 */
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"

#include "DBUtilities/OracleColumnTypes.h"
#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Dialogs/OracleDialogs/OracleTableFormStringIds.h"
#include "Frames/AFormView.h"
#include "Kernel/SqlLiteral.h"

namespace {

constexpr int CreateRows = 10;
// Has to equal the number of columns ColumnsQuery selects.
constexpr int QueryColumns = 5;
// Follows the select list of ColumnsQuery, since PrepareData indexes the fetched rows by these
// values.
enum Fetched { ColumnName, DataType, DataLength, DataPrecision, DataScale };

} // namespace

QString AOracleClusterGridView::ColumnsQuery(const QString& schema, const QString& cluster) {
    return QStringLiteral(
               "SELECT column_name, \t    data_type, \t    data_length, \t    data_precision, \t    "
               "data_scale FROM   sys.all_tab_columns WHERE  owner      = %1 AND    table_name = %2 "
               "ORDER BY column_id")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(cluster));
}

AOracleClusterGridView::AOracleClusterGridView(QWidget* parent)
    : OracleColumnGrid({{StringId::OracleColumnNameHeader, 100, EditCell, false, 0},
                        {StringId::OracleColumnTypeHeader, 100, TypeListCell, false, 0},
                        {StringId::OracleColumnLenHeader, 30, EditCell, false, 0},
                        {StringId::OracleColumnScaleHeader, 30, EditCell, false, 0}},
                       0, parent) {}

std::vector<OracleClusterStatements::KeyColumn> AOracleClusterGridView::KeyColumns() const {
    std::vector<OracleClusterStatements::KeyColumn> columns;
    // Starts at 1, so row 0 never reaches the result. Blank rows are not filtered out here.
    for (int row = 1; row < GetLineCount(); ++row) {
        columns.push_back({GetGridItem(row, Name).trimmed(), GetGridItem(row, Type).trimmed(),
                           GetGridItem(row, Len).trimmed(), GetGridItem(row, Scale).trimmed()});
    }
    return columns;
}

FormLoad<> AOracleClusterGridView::Reload() {
    DeInitTheGrid(0);
    co_await InitTheGrid(0);
}

FormLoad<> AOracleClusterGridView::PrepareData(int createMode) {
    SetReadOnly(createMode == 0);
    if (createMode != 0) {
        for (int row = 0; row < CreateRows; ++row) {
            InsertNewLine();
        }
        co_return;
    }
    AFormView* form = GetForm();
    if (form == nullptr) {
        co_return;
    }
    const std::optional<QList<QStringList>> rows = co_await OracleFormQuery::Rows(
        form->GetConnection(), form, ColumnsQuery(form->GetSchema(), form->GetObjectA()), QueryColumns);
    // A query without a result leaves the grid with no rows appended.
    if (!rows) {
        co_return;
    }
    QList<LoadedRow> loaded;
    loaded.reserve(rows->size());
    for (const QStringList& row : *rows) {
        // The cells follow the column order given to the constructor. Length and precision are
        // merged into one shown length, while the scale keeps its own cell.
        loaded.append({{row[ColumnName], row[DataType],
                        OracleColumnTypes::ShownLength(row[DataType], row[DataLength], row[DataPrecision],
                                                       QString(), QString()),
                        row[DataScale]},
                       {}});
    }
    AppendLoadedRows(loaded);
}
