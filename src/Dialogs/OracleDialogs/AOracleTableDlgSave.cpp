#include "DBUtilities/OracleColumnTypes.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleTableFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "platform/Strings.h"

// The save of the table editor: the grid and the form into the builder, the statements in order,
// one output line for the outcome.

using namespace OracleTableStatements;

namespace {

constexpr int DetailColumns = 18;
constexpr int ColumnQueryColumns = 9;
enum ColumnDetail {
    DataType = 1,
    DataLength,
    DataPrecision,
    DataScale,
    Nullable,
    DataDefault,
    CharUsed,
    CharLength
};

bool IsComment(Kind kind) {
    return kind == Kind::ColumnComment || kind == Kind::TableComment;
}

// What a failed comment was on: the table, or table.column.
QString CommentSubject(const Form& form, const Statement& statement) {
    return statement.kind == Kind::ColumnComment ? form.table + QLatin1Char('.') + statement.column
                                                 : form.table;
}

Column::Current CurrentOf(const QStringList& row) {
    Column::Current current;
    current.type = row[DataType];
    current.length = OracleColumnTypes::ShownLength(row[DataType], row[DataLength], row[DataPrecision],
                                                    row[CharUsed], row[CharLength]);
    current.scale = row[DataScale];
    current.nullable = row[Nullable] != QLatin1String("N");
    current.defaultValue = row[DataDefault];
    current.inCharacters = row[CharUsed] == QLatin1String("C");
    return current;
}

} // namespace

std::optional<Form> AOracleTableDlg::ReadForm() {
    Form form;
    form.schema = GetSchema();
    form.table = TableName();
    const QString tablespace = GetControlText(Tablespace);
    form.tablespace = tablespace == Strings::load(StringId::OracleNoneChoice) ? QString() : tablespace;
    form.values = Values();
    form.loaded = m_loaded;
    if (m_grid == nullptr) {
        return form;
    }
    const bool alter = IsAlterMode() != 0;
    for (int row = 1; row < m_grid->GetLineCount(); ++row) {
        const auto cell = [this, row](int column) { return m_grid->GetGridItem(row, column).trimmed(); };
        Column column;
        column.name = cell(AOracleTableGridView::Name);
        column.type = cell(AOracleTableGridView::Type);
        column.length = cell(AOracleTableGridView::Len);
        column.scale = cell(AOracleTableGridView::Scale);
        column.notNull = cell(AOracleTableGridView::NotNull) == QLatin1String("1");
        column.defaultValue = cell(AOracleTableGridView::Default);
        column.comment = cell(AOracleTableGridView::Comment);
        if (m_grid->IsLoadedRow(row)) {
            column.dropFlag = m_grid->GetRowImage(row) == OracleColumnGrid::DropFlag;
            column.loadedComment = m_grid->GetHiddenValue(row, AOracleTableGridView::LoadedComment);
        }
        if (alter && !column.name.isEmpty() && !column.dropFlag) {
            // The column as the dictionary holds it now, so that a change already made is not sent again.
            const std::optional<QList<QStringList>> rows =
                Query(ColumnQuery(form.schema, form.table, column.name), ColumnQueryColumns);
            if (!rows) {
                return std::nullopt;
            }
            if (!rows->isEmpty()) {
                column.current = CurrentOf(rows->first());
            }
        }
        form.columns.push_back(std::move(column));
    }
    return form;
}

bool AOracleTableDlg::SaveForm() {
    const std::optional<Form> form = ReadForm();
    if (!form) {
        return false;
    }
    return IsAlterMode() != 0 ? SaveAlter(*form) : SaveCreate(*form);
}

bool AOracleTableDlg::SaveCreate(const Form& form) {
    const Built built = Create(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        return false;
    }
    bool commentsWritten = true;
    for (const Statement& statement : built.statements) {
        const RunResult result = RunStatement(statement.text);
        if (result.ok()) {
            continue;
        }
        if (statement.kind == Kind::CreateTable) {
            ShowMessage(StringId::OracleTableNotCreated,
                        {form.schema, form.table, result.codeText, result.errorText});
            return false;
        }
        // The table exists from here on: the form alters it, whatever becomes of its comments.
        commentsWritten = false;
        ShowMessage(StringId::OracleTableCommentFailed,
                    {form.schema, CommentSubject(form, statement), result.codeText, result.errorText});
    }
    ReloadAfterSave(form.table);
    if (commentsWritten) {
        ShowMessage(StringId::OracleTableCreated, {form.schema, form.table});
    }
    return commentsWritten;
}

bool AOracleTableDlg::SaveAlter(const Form& form) {
    const Built built = Alter(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        return false;
    }
    if (built.statements.empty()) {
        ShowMessage(StringId::OracleTableNotModified, {form.schema, form.table});
        return true;
    }
    bool someRan = false;
    for (const Statement& statement : built.statements) {
        const RunResult result = RunStatement(statement.text);
        if (!result.ok()) {
            if (IsComment(statement.kind)) {
                ShowMessage(StringId::OracleTableCommentFailed, {form.schema, CommentSubject(form, statement),
                                                                 result.codeText, result.errorText});
            } else {
                ShowMessage(StringId::OracleTableNotAltered,
                            {form.schema, form.table, result.codeText, result.errorText});
            }
            if (someRan) {
                RenewLoadedCopies();
            }
            return false;
        }
        someRan = true;
    }
    ReloadAfterSave(form.table);
    ShowMessage(StringId::OracleTableAltered, {form.schema, form.table});
    return true;
}

void AOracleTableDlg::ReloadAfterSave(const QString& table) {
    SetAlterMode(1);
    GetObjectA() = table;
    LoadData(GetSchema(), table);
    ReloadGrid();
    RefreshFolder();
    if (AViewContainer* container = GetContainer(); container != nullptr) {
        container->SetNewTitle(GetSchema(), table);
    }
}

void AOracleTableDlg::RenewLoadedCopies() {
    const std::optional<QList<QStringList>> details =
        Query(DetailsQuery(GetSchema(), GetObjectA()), DetailColumns);
    if (details && !details->isEmpty()) {
        m_loaded = FromDetails(details->first());
    }
    if (m_grid != nullptr) {
        m_grid->RenewLoadedComments();
    }
}
