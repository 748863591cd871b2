/*
 * Collects the form's fields and the grid's rows into a Form, has the builder turn it into
 * statements, and runs these one at a time, each started from the reply to the one before.
 * SaveForm starts SaveRead, which waits for ReadForm and passes the result to SaveCreate or
 * SaveAlter. From there a shared Sending goes through SendCreate or SendAlter until its statements
 * are used up, and EndCreate or EndAlter reloads form and grid. The done callback reports the
 * outcome, and after a reload it is called last.
 */
#include "DBUtilities/OracleColumnTypes.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleTableFormStringIds.h"
#include "platform/Strings.h"

#include <memory>

// The save of the table editor: the grid and the form into the builder, the statements in order,
// one output line for the outcome.

using namespace OracleTableStatements;

namespace {

constexpr int DetailColumns = 18;
constexpr int ColumnQueryColumns = 9;
// Positions in a row of ColumnQuery, counted from 0: DataType is 1, so CharLength comes to 8, the
// last of the nine columns. Position 0 is not read here.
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

// The row needs all nine values, as they are read by index without a check. The length goes
// through the same ShownLength as the grid's load, so both are in one notation.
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

// Gives nullopt only when the query for a column fails; without a grid the form goes back with no
// columns.
FormLoad<std::optional<Form>> AOracleTableDlg::ReadForm() {
    Form form;
    form.schema = GetSchema();
    form.table = TableName();
    const QString tablespace = GetControlText(Tablespace);
    // The box shows a text for no tablespace; the builder gets an empty string instead of that
    // text.
    form.tablespace = tablespace == Strings::load(StringId::OracleNoneChoice) ? QString() : tablespace;
    form.values = Values();
    form.loaded = m_loaded;
    if (m_grid == nullptr) {
        co_return form;
    }
    const bool alter = IsAlterMode() != 0;
    // Row 0 is skipped, the columns start at row 1. A row without a name is still passed on to the
    // builder, just without a query.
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
        // Only a loaded row can be marked for dropping or have an earlier comment; a typed row
        // keeps the defaults of Column.
        if (m_grid->IsLoadedRow(row)) {
            column.dropFlag = m_grid->GetRowImage(row) == OracleColumnGrid::DropFlag;
            column.loadedComment = m_grid->GetHiddenValue(row, AOracleTableGridView::LoadedComment);
        }
        if (alter && !column.name.isEmpty() && !column.dropFlag) {
            // The column as the dictionary holds it now, so that a change already made is not sent again.
            const std::optional<QList<QStringList>> rows =
                co_await Query(ColumnQuery(form.schema, form.table, column.name), ColumnQueryColumns);
            // One failed read gives up the whole save while nothing has been sent yet; SaveRead
            // then calls done(false).
            if (!rows) {
                co_return std::nullopt;
            }
            // No row means the dictionary has no column of that name, as with one newly typed, and
            // current is left untouched.
            if (!rows->isEmpty()) {
                column.current = CurrentOf(rows->first());
            }
        }
        form.columns.push_back(std::move(column));
    }
    co_return form;
}

void AOracleTableDlg::SaveForm(SaveDone done) {
    FormLoad<>::Start(this, SaveRead(std::move(done)));
}

FormLoad<> AOracleTableDlg::SaveRead(SaveDone done) {
    const std::optional<Form> form = co_await ReadForm();
    if (!form) {
        done(false);
        co_return;
    }
    IsAlterMode() != 0 ? SaveAlter(*form, std::move(done)) : SaveCreate(*form, std::move(done));
}

// Held by shared_ptr in each reply handler, so the form and the statements outlive the coroutine
// that built them and last until the final reply.
struct AOracleTableDlg::Sending {
    Form form;
    // Must not change once sending has begun: the reply handlers keep a reference to the element
    // being run.
    std::vector<Statement> statements;
    std::size_t next = 0;
    SaveDone done;
    // A create's: every comment was written. An alter's: a statement ran.
    bool commentsWritten = true;
    bool someRan = false;
};

void AOracleTableDlg::SaveCreate(const Form& form, SaveDone done) {
    Built built = Create(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    SendCreate(std::make_shared<Sending>(Sending{form, std::move(built.statements), 0, std::move(done)}));
}

void AOracleTableDlg::SendCreate(const std::shared_ptr<Sending>& sending) {
    if (sending->next == sending->statements.size()) {
        RunLoad(EndCreate(sending));
        return;
    }
    // The index moves on before the statement runs, so the call made from the reply takes the
    // following one. With three statements next goes from 0 to 3, and the fourth call ends the
    // save.
    const Statement& statement = sending->statements[sending->next++];
    RunStatement(statement.text, [this, sending, &statement](const RunResult& result) {
        const Form& made = sending->form;
        // Without the table the statements after it have nothing to work on. The form stays in
        // create mode, since only ReloadAfterSave switches it.
        if (!result.ok() && statement.kind == Kind::CreateTable) {
            ShowMessage(StringId::OracleTableNotCreated,
                        {made.schema, made.table, result.codeText, result.errorText});
            sending->done(false);
            return;
        }
        if (!result.ok()) {
            // The table exists from here on: the form alters it, whatever becomes of its comments.
            sending->commentsWritten = false;
            ShowMessage(StringId::OracleTableCommentFailed,
                        {made.schema, CommentSubject(made, statement), result.codeText, result.errorText});
        }
        SendCreate(sending);
    });
}

void AOracleTableDlg::SaveAlter(const Form& form, SaveDone done) {
    Built built = Alter(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    // Nothing to change counts as a successful save, and no reload is needed.
    if (built.statements.empty()) {
        ShowMessage(StringId::OracleTableNotModified, {form.schema, form.table});
        done(true);
        return;
    }
    SendAlter(std::make_shared<Sending>(Sending{form, std::move(built.statements), 0, std::move(done)}));
}

void AOracleTableDlg::SendAlter(const std::shared_ptr<Sending>& sending) {
    if (sending->next == sending->statements.size()) {
        RunLoad(EndAlter(sending));
        return;
    }
    const Statement& statement = sending->statements[sending->next++];
    RunStatement(statement.text, [this, sending, &statement](const RunResult& result) {
        if (result.ok()) {
            sending->someRan = true;
            SendAlter(sending);
            return;
        }
        const Form& altered = sending->form;
        if (IsComment(statement.kind)) {
            ShowMessage(
                StringId::OracleTableCommentFailed,
                {altered.schema, CommentSubject(altered, statement), result.codeText, result.errorText});
        } else {
            ShowMessage(StringId::OracleTableNotAltered,
                        {altered.schema, altered.table, result.codeText, result.errorText});
        }
        // Earlier statements have already changed the table, so the loaded values are out of date.
        // RenewLoadedCopies calls done(false) itself, hence the return; if none ran, the copies
        // still hold.
        if (sending->someRan) {
            RunLoad(RenewLoadedCopies(sending));
            return;
        }
        sending->done(false);
    });
}

// Takes the pointer by value, so that form stays valid across the wait. When a comment failed, the
// table is there and the form alters it, yet the save ends as not done and no success line is
// written.
FormLoad<> AOracleTableDlg::EndCreate(std::shared_ptr<Sending> sending) {
    const Form& form = sending->form;
    co_await ReloadAfterSave(form.table);
    if (sending->commentsWritten) {
        ShowMessage(StringId::OracleTableCreated, {form.schema, form.table});
    }
    sending->done(sending->commentsWritten);
}

FormLoad<> AOracleTableDlg::EndAlter(std::shared_ptr<Sending> sending) {
    const Form& form = sending->form;
    co_await ReloadAfterSave(form.table);
    ShowMessage(StringId::OracleTableAltered, {form.schema, form.table});
    sending->done(true);
}

// The mode and the object name come first: the grid's ReadColumns asks for the columns of
// GetObjectA, which for a new table is not set to its name before this point.
FormLoad<> AOracleTableDlg::ReloadAfterSave(QString table) {
    SetAlterMode(1);
    GetObjectA() = table;
    co_await LoadData(GetSchema(), table);
    co_await ReloadGrid();
    RefreshFolder();
    Retitle(table);
}

FormLoad<> AOracleTableDlg::RenewLoadedCopies(std::shared_ptr<Sending> sending) {
    const std::optional<QList<QStringList>> details =
        co_await Query(DetailsQuery(GetSchema(), GetObjectA()), DetailColumns);
    // If the read fails or finds no table, the old loaded values stay. The fields themselves are
    // not touched, so what the user typed is kept for the next try.
    if (details && !details->isEmpty()) {
        m_loaded = FromDetails(details->first());
    }
    if (m_grid != nullptr) {
        co_await m_grid->RenewLoadedComments();
    }
    sending->done(false);
}
