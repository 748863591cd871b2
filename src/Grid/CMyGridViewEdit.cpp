#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Frames/AChildFrm.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/AEditRecordsDlg.h"
#include "Grid/BrowseAlignment.h"
#include "Grid/CMyGridView.h"
#include "Grid/GeneratedWhereClause.h"
#include "Grid/GridCommandIds.h"
#include "Grid/GridEditor.h"
#include "Grid/GridHost.h"
#include "Grid/GridStringIds.h"
#include "Grid/OracleRowStatements.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/SqlLiteral.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>

namespace S = OracleRowStatements;

namespace {

void output(const QString& text) {
    if (GridHost* host = GridHost::Instance())
        host->ShowOutputLineText(text);
}

void outputId(int stringId, const QStringList& args) {
    output(Strings::fill(Strings::load(stringId), args));
}

// The line of a statement that ran but changed other than one row, or the server's text.
void outputFailure(const OracleRowWriter::Result& result) {
    if (result.executed)
        outputId(GridStringId::RowsChanged, {QString::number(result.rows)});
    else
        output(result.errorText);
}

} // namespace

bool CMyGridView::CanWriteRows() const {
    return m_connectionDbType == DbType::Oracle && m_connection && m_browse && !m_working &&
           !IsWritingRows() && m_grid->IsEditable() && m_grid->GetEditFlag() == 0;
}

bool CMyGridView::IsNumericColumn(int col) const {
    return col >= 1 && col <= int(m_alignment.size()) &&
           m_alignment[std::size_t(col - 1)] == BrowseAlignment::Right;
}

namespace {

// The answer of an edit comes back through the application object: the view may have gone by
// then. A job the worker drops unrun when it ends answers too, as not run.
struct RowReply {
    QPointer<CMyGridView> view;
    std::function<void(bool ran, CMyGridView&)> deliver;
    bool ran = false;
    ~RowReply() {
        QMetaObject::invokeMethod(
            qApp,
            [view = view, deliver = std::move(deliver), ran = ran] {
                if (view)
                    deliver(ran, *view);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

void CMyGridView::BeginRowWrite() {
    if (m_rowWrites++ > 0)
        return;
    // No statement a Break cancelled is left to run.
    m_writer->ClearCancel();
    ShowBreakState();
    if (AChildFrm* frame = Frame()) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->Disable();
        // As while any statement of the window runs, the window is not closed meanwhile.
        frame->SetCloseDocument(StringId::BrowserCloseRefused);
    }
    m_grid->setCursor(Qt::BusyCursor);
    // The answer lands on the row and cell it was asked for: no header click sorts the rows away
    // under it while it waits.
    QHeaderView* header = m_grid->horizontalHeader();
    m_sortableHeader = header->sectionsClickable();
    header->setSectionsClickable(false);
}

void CMyGridView::EndRowWrite() {
    if (m_rowWrites == 0 || --m_rowWrites > 0)
        return;
    m_grid->horizontalHeader()->setSectionsClickable(m_sortableHeader);
    ShowBreakState();
    // A run started meanwhile, or a step that waits for the session, keeps the busy state it set
    // itself.
    if (m_working || m_sessionWaitShown)
        return;
    m_grid->unsetCursor();
    if (AChildFrm* frame = Frame()) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->Enable();
        frame->SetCloseDocument(0);
    }
}

bool CMyGridView::UseSession(std::function<void(AConnection*)> use, std::function<void()> then) {
    if (!m_connection || m_working || IsWritingRows())
        return false;
    // Before anything has run in the window there is no worker yet: one is started for the use
    // alone, and a later statement's worker follows it on the session.
    if (!m_browse && !StartWorker())
        return false;
    // The worker may be reading the next block ahead on the session: the use runs after it.
    BeginRowWrite();
    ++m_sessionUses;
    auto reply = std::make_shared<RowReply>();
    reply->view = this;
    auto boxes = std::make_shared<std::vector<MessageBox::Request>>();
    reply->deliver = [boxes, then = std::move(then)](bool, CMyGridView& view) {
        --view.m_sessionUses;
        view.EndRowWrite();
        for (const MessageBox::Request& box : *boxes)
            MessageBox::show(box.text, box.caption, box.icon, box.buttons);
        then();
    };
    m_browse->Perform([reply, boxes, use = std::move(use), session = m_connection] {
        MessageBox::HeldBoxes held;
        use(session);
        *boxes = held.Take();
        reply->ran = true;
    });
    return true;
}

void CMyGridView::RunRowStatements(std::vector<S::Statement> statements, bool untilOneRow,
                                   std::function<void(const RowAnswers&)> answered) {
    const auto notRun = [](std::size_t count) {
        OracleRowWriter::Result result;
        result.errorText = Strings::load(StringId::NotConnected);
        return RowAnswers(count, result);
    };
    if (!m_browse || m_connectionDbType != DbType::Oracle || !m_connection) {
        answered(notRun(statements.size()));
        return;
    }
    BeginRowWrite();
    auto answers = std::make_shared<RowAnswers>();
    auto reply = std::make_shared<RowReply>();
    reply->view = this;
    reply->deliver = [answers, count = statements.size(), notRun, result = m_results,
                      answered = std::move(answered)](bool ran, CMyGridView& view) {
        if (!ran)
            *answers = notRun(count);
        for (const OracleRowWriter::Result& answer : *answers) {
            if (answer.executed && answer.rows > 0)
                view.m_mayHoldChanges = true;
        }
        view.EndRowWrite();
        // The rows it was for have gone with their result (a new run broke it): nothing to show.
        if (view.m_results == result)
            answered(*answers);
    };
    m_browse->Perform([reply, answers, writer = m_writer,
                       connection = static_cast<AOracleConnection*>(m_connection),
                       statements = std::move(statements), untilOneRow] {
        for (const S::Statement& statement : statements) {
            answers->push_back(writer->Run(connection, statement));
            if (untilOneRow && answers->back().executed && answers->back().rows == 1)
                break;
        }
        reply->ran = true;
    });
}

void CMyGridView::UpdateOracleGrid(int row, int col, const QString& value, Answered written) {
    if (m_connectionDbType != DbType::Oracle || col < 1 || col > m_visibleColumns) {
        written(false);
        return;
    }
    const S::ColumnValue changed{m_grid->GetItemText(0, col), value, IsNumericColumn(col)};
    const QStringList named{changed.column, S::ShownValue(value, changed.numeric)};
    // A column of a known table goes to that table alone; any other to each table in turn.
    const int owner = col <= int(m_columnOwners.size()) ? m_columnOwners[std::size_t(col - 1)] : -1;
    bool tried = false;
    std::vector<S::Statement> updates;
    for (int i = 0; i < m_hiddenNames.size(); ++i) {
        const QString table = S::TableOfHiddenColumn(m_hiddenNames[i]);
        if (table.isEmpty() || (owner >= 0 && i != owner))
            continue;
        tried = true;
        const std::optional<S::Statement> update =
            S::Update(table, changed, m_grid->Model()->HiddenValue(row - 1, i));
        // A value that is no number is written to no table.
        if (!update)
            break;
        updates.push_back(*update);
    }
    RunRowStatements(std::move(updates), true,
                     [named, tried, written = std::move(written)](const RowAnswers& answers) {
                         for (const OracleRowWriter::Result& result : answers) {
                             if (result.executed && result.rows == 1) {
                                 outputId(GridStringId::FieldUpdated, named);
                                 written(true);
                                 return;
                             }
                             outputFailure(result);
                         }
                         if (tried)
                             outputId(GridStringId::FieldNotUpdated, named);
                         written(false);
                     });
}

void CMyGridView::DeleteOracleRows(const std::vector<int>& rows) {
    std::vector<S::Statement> deletes;
    std::vector<int> rowOf; // the grid row of each statement
    if (m_connectionDbType == DbType::Oracle) {
        for (int row : rows) {
            for (int i = 0; i < m_hiddenNames.size(); ++i) {
                const QString table = S::TableOfHiddenColumn(m_hiddenNames[i]);
                if (table.isEmpty())
                    continue;
                deletes.push_back(S::Delete(table, m_grid->Model()->HiddenValue(row - 1, i)));
                rowOf.push_back(row);
            }
        }
    }
    RunRowStatements(std::move(deletes), false, [this, rows, rowOf](const RowAnswers& answers) {
        int deleted = 0;
        for (int row : rows) {
            bool gone = false;
            for (std::size_t k = 0; k < answers.size(); ++k) {
                if (rowOf[k] != row)
                    continue;
                if (answers[k].executed && answers[k].rows == 1)
                    gone = true;
                else
                    outputFailure(answers[k]);
            }
            // From the highest row down, so that removing a row moves none still to be deleted.
            if (gone) {
                m_grid->DeleteRow(row);
                ++deleted;
            }
        }
        m_grid->viewport()->update();
        outputId(GridStringId::RecordsDeleted, {QString::number(deleted)});
    });
}

void CMyGridView::InsertIt(CPropertyList* recordList, Answered inserted) {
    if (!recordList || m_connectionDbType != DbType::Oracle || m_hiddenNames.isEmpty()) {
        inserted(false);
        return;
    }
    const QString table = S::TableOfHiddenColumn(m_hiddenNames.first());
    if (table.isEmpty()) {
        inserted(false);
        return;
    }
    std::vector<S::ColumnValue> values;
    for (int i = 0; i < recordList->count(); ++i) {
        if (const CPropertyItem* item = recordList->PropertyItem(i))
            values.push_back({item->Name(), item->Value(), IsNumericColumn(i + 1)});
    }
    const QString failure = Strings::fill(Strings::load(GridStringId::RecordNotInserted), {table});
    const std::optional<S::Statement> insert = S::Insert(table, values);
    if (!insert) {
        output(failure);
        inserted(false);
        return;
    }
    RunRowStatements(
        {*insert}, false,
        [this, table, values, failure, inserted = std::move(inserted)](const RowAnswers& answers) {
            const OracleRowWriter::Result& result = answers.front();
            if (!result.executed || result.rowid.isEmpty()) {
                output(failure);
                output(result.executed ? Strings::fill(Strings::load(GridStringId::RowsChanged),
                                                       {QString::number(result.rows)})
                                       : result.errorText);
                inserted(false);
                return;
            }
            const int row = m_grid->InsertRow(QString::asprintf("%02i", m_grid->GetRowCount()));
            m_grid->Model()->SetHiddenValue(row - 1, 0, result.rowid);
            for (std::size_t k = 0; k < values.size(); ++k)
                m_grid->SetItemText(row, int(k) + 1, values[k].value);
            m_grid->viewport()->update();
            outputId(GridStringId::RecordInserted, {table});
            inserted(true);
        });
}

void CMyGridView::OnInsertRecord() {
    AEditRecordsDlg dialog(this);
    dialog.SetGridView(this);
    dialog.SetInsertMode(1);
    dialog.exec();
}

void CMyGridView::OnFormularEditor() {
    AEditRecordsDlg dialog(this);
    dialog.SetGridView(this);
    dialog.exec();
}

void CMyGridView::OnGenerateSQL() {
    std::vector<GeneratedWhereClause::Cell> cells;
    for (const QPoint& cell : m_grid->GetSelectedCells()) {
        // Column 0 holds the row numbers, no value of the result.
        if (cell.x() >= 1)
            cells.push_back({cell.y(), m_grid->GetItemText(0, cell.x()),
                             m_grid->GetItemText(cell.y(), cell.x()), IsNumericColumn(cell.x())});
    }
    if (cells.size() > std::size_t(GeneratedWhereClause::MaxCells)) {
        MessageBox::information(Strings::load(GridStringId::TooManyCellsSelected));
        return;
    }
    if (cells.empty()) {
        MessageBox::information(Strings::load(GridStringId::NoCellSelected));
        return;
    }
    if (!m_editor)
        return;
    // The values are escaped the way the view's session reads them (MySQL's backslash mode,
    // PostgreSQL's standard strings): the clause runs there when the user browses it. The
    // session is read on the worker, which may be reading ahead on it.
    auto clause = std::make_shared<QString>();
    const auto generate = [clause, statement = m_lastStatement, cells = std::move(cells),
                           dbType = m_connectionDbType](AConnection* session) {
        *clause = GeneratedWhereClause::Generate(statement, cells, [&](const QString& value) {
            return SqlLiteral::forSession(session, dbType, value);
        });
    };
    const auto paste = [clause, editor = m_editor] { editor->PasteGenerated(*clause); };
    if (!UseSession(generate, paste)) {
        generate(nullptr);
        paste();
    }
}

void CMyGridView::OnOracleCommit() {
    if (m_editor)
        m_editor->OnCommit();
}

void CMyGridView::OnOracleRollback() {
    if (m_editor)
        m_editor->OnRollback();
}

bool CMyGridView::OnEditCommand(int commandId) {
    CommandState state;
    switch (commandId) {
    case GridCommand::InsertRecord:
    case GridCommand::DeleteRecords:
    case GridCommand::EditRecord:
    case GridCommand::EditElementText:
    case GridCommand::GenerateSql:
    case GridCommand::Commit:
    case GridCommand::Rollback:
    case GridCommand::Copy:
    case GridCommand::Paste:
        OnUpdateEditCommand(commandId, state);
        if (!state.enabled)
            return true;
        break;
    default:
        return false;
    }
    switch (commandId) {
    case GridCommand::InsertRecord:
        OnInsertRecord();
        break;
    case GridCommand::DeleteRecords:
        m_grid->OnDeleteRecords();
        break;
    case GridCommand::EditRecord:
    case GridCommand::EditElementText:
        OnFormularEditor();
        break;
    case GridCommand::GenerateSql:
        OnGenerateSQL();
        break;
    case GridCommand::Commit:
        OnOracleCommit();
        break;
    case GridCommand::Rollback:
        OnOracleRollback();
        break;
    case GridCommand::Copy:
        m_grid->OnEditCopy();
        break;
    default:
        m_grid->OnEditPaste();
        break;
    }
    return true;
}

bool CMyGridView::OnUpdateEditCommand(int commandId, CommandState& state) const {
    const bool selected = m_grid->GetSelectedCount() > 0;
    switch (commandId) {
    case GridCommand::InsertRecord:
        state.enabled = CanWriteRows() && m_hiddenColumns == 1;
        return true;
    case GridCommand::DeleteRecords:
        // A row of a join is several tables' rows, each shared with other result rows.
        state.enabled = CanWriteRows() && m_hiddenColumns == 1 && selected;
        return true;
    case GridCommand::EditRecord:
    case GridCommand::EditElementText:
        state.enabled = CanWriteRows() && selected;
        return true;
    case GridCommand::GenerateSql:
        state.enabled = true;
        return true;
    case GridCommand::Commit:
    case GridCommand::Rollback:
        state.enabled = m_grid->GetEditFlag() == 0 && !m_working && !IsWritingRows();
        return true;
    case GridCommand::Copy:
        state.enabled = m_grid->GetEditFlag() != 0 || selected;
        return true;
    case GridCommand::Paste:
        state.enabled = m_grid->GetEditFlag() != 0 || CanWriteRows();
        return true;
    default:
        return false;
    }
}
