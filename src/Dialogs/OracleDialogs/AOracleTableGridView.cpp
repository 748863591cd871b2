/*
 * Fills the column grid from the dictionary and later refreshes the comments it remembers.
 * PrepareData inserts blank lines for a new table, or turns the rows of ReadColumns into loaded
 * rows with hidden values. RenewLoadedComments runs the same query again but writes only the
 * hidden comment. Both rely on the owning form for connection, schema and table name.
 */
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"

#include "DBUtilities/OracleColumnTypes.h"
#include "Dialogs/OracleDialogs/OracleFormQuery.h"
#include "Dialogs/OracleDialogs/OracleTableFormStringIds.h"
#include "Frames/AFormView.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Kernel/SqlLiteral.h"

namespace {

constexpr int CreateRows = 10;
// Has to equal the number of columns selected in ColumnsQuery.
constexpr int QueryColumns = 10;
namespace Fetched {
// Follows the select list of ColumnsQuery. Scale stands before precision here, the reverse of the
// ColumnDetail order in the form's save.
enum Column {
    ColumnName,
    DataType,
    DataLength,
    DataScale,
    DataPrecision,
    Nullable,
    DataDefault,
    Comments,
    CharUsed,
    CharLength
};
} // namespace Fetched

} // namespace

// The seven entries stand in the order of the Column enum, Name to Comment, and the cells built in
// PrepareData follow it too.
AOracleTableGridView::AOracleTableGridView(QWidget* parent)
    : OracleColumnGrid(
          {{StringId::OracleColumnNameHeader, 100, EditCell, false, 0},
           {StringId::OracleColumnTypeHeader, 100, TypeListCell, false, 0},
           {StringId::OracleColumnLenHeader, 30, EditCell, false, 0},
           {StringId::OracleColumnScaleHeader, 30, EditCell, false, 0},
           {StringId::OracleColumnNotNullHeader, 30, CheckCell, true, 0},
           {StringId::OracleColumnDefaultHeader, 100, EditCell, false, StringId::OracleDefaultSentAsTyped},
           {StringId::OracleColumnCommentHeader, 200, EditCell, false, 0}},
          2, parent) {}

// Both names go in through one arg call, which replaces the markers in a single pass, so a %2
// inside a schema name is left alone.
QString AOracleTableGridView::ColumnsQuery(const QString& schema, const QString& table) {
    return QStringLiteral(
               "SELECT t.column_name, \t    t.data_type, \t    t.data_length,        t.data_scale, \t    "
               "t.data_precision, \t    t.nullable, \t    t.data_default, \t    c.comments,        "
               "t.char_used,        t.char_length FROM   sys.all_tab_columns t,        "
               "sys.all_col_comments c WHERE  t.owner = %1 AND    t.table_name = %2 AND    t.owner = "
               "c.owner AND    t.table_name = c.table_name AND    t.column_name = c.column_name ORDER BY "
               "t.column_id")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(table));
}

FormLoad<std::optional<QList<QStringList>>> AOracleTableGridView::ReadColumns() {
    AFormView* form = GetForm();
    if (form == nullptr) {
        co_return std::nullopt;
    }
    co_return co_await OracleFormQuery::Rows(
        form->GetConnection(), form, ColumnsQuery(form->GetSchema(), form->GetObjectA()), QueryColumns);
}

FormLoad<> AOracleTableGridView::PrepareData(int createMode) {
    if (createMode != 0) {
        for (int row = 0; row < CreateRows; ++row) {
            InsertNewLine();
        }
        co_return;
    }
    const std::optional<QList<QStringList>> rows = co_await ReadColumns();
    if (!rows) {
        co_return;
    }
    QList<LoadedRow> loaded;
    loaded.reserve(rows->size());
    for (const QStringList& row : *rows) {
        const QString length = OracleColumnTypes::ShownLength(
            row[Fetched::DataType], row[Fetched::DataLength], row[Fetched::DataPrecision],
            row[Fetched::CharUsed], row[Fetched::CharLength]);
        // The nullable flag is turned round: "N" becomes "1" in the not null cell, the value
        // ReadForm tests for. The second list follows the Hidden enum, comment first.
        loaded.append(
            {{row[Fetched::ColumnName], row[Fetched::DataType], length, row[Fetched::DataScale],
              row[Fetched::Nullable] == QLatin1String("N") ? QStringLiteral("1") : QStringLiteral("0"),
              row[Fetched::DataDefault], row[Fetched::Comments]},
             {row[Fetched::Comments], row[Fetched::CharUsed]}});
    }
    AppendLoadedRows(loaded);
}

FormLoad<> AOracleTableGridView::RenewLoadedComments() {
    const std::optional<QList<QStringList>> rows = co_await ReadColumns();
    if (!rows) {
        co_return;
    }
    GridRowModel* model = GetGrid()->Model();
    for (int row = 1; row < GetLineCount(); ++row) {
        if (!IsLoadedRow(row)) {
            continue;
        }
        for (const QStringList& column : *rows) {
            // A row whose name cell matches no fetched column keeps the hidden comment it had.
            if (column[Fetched::ColumnName] == GetGridItem(row, Name)) {
                // The model counts without the header line: grid row 1 is model row 0.
                model->SetHiddenValue(row - 1, LoadedComment, column[Fetched::Comments]);
            }
        }
    }
}
