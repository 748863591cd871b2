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
#include <QEventLoop>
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
    return m_connectionDbType == DbType::Oracle && m_connection && m_browse && !m_working && !m_writing &&
           m_grid->IsEditable() && m_grid->GetEditFlag() == 0;
}

bool CMyGridView::IsNumericColumn(int col) const {
    return col >= 1 && col <= int(m_alignment.size()) &&
           m_alignment[std::size_t(col - 1)] == BrowseAlignment::Right;
}

bool CMyGridView::WaitForWorker(std::function<void()> job) {
    // The loop that waits is left when the job has run, or when the worker ends without running
    // it: either way the job is destroyed, which answers.
    struct Waiting {
        QPointer<QEventLoop> loop;
        bool done = false;
    };
    struct Answer {
        std::shared_ptr<Waiting> waiting;
        ~Answer() {
            QMetaObject::invokeMethod(
                qApp,
                [waiting = waiting] {
                    waiting->done = true;
                    if (waiting->loop)
                        waiting->loop->quit();
                },
                Qt::QueuedConnection);
        }
    };
    auto waiting = std::make_shared<Waiting>();
    QEventLoop loop;
    waiting->loop = &loop;
    QPointer<CMyGridView> self(this);
    m_sessionWaits = true;
    {
        auto answer = std::make_shared<Answer>();
        answer->waiting = waiting;
        m_browse->Perform([answer, job = std::move(job)] {
            if (job)
                job();
        });
    }
    if (!waiting->done)
        loop.exec();
    if (!self)
        return false;
    m_sessionWaits = false;
    return true;
}

bool CMyGridView::UseSession(const std::function<void(AConnection*)>& use) {
    if (!m_connection || m_working || m_writing || m_sessionWaits)
        return false;
    // The worker may be reading the next block ahead on the session: the use waits for it (and
    // for what the window may have started meanwhile).
    while (m_browse && m_browse->IsRunning() && !m_working) {
        if (!WaitForWorker({}))
            return false;
    }
    if (!m_connection || m_working || m_writing)
        return false;
    use(m_connection);
    return true;
}

OracleRowWriter::Result CMyGridView::RunRowStatement(const S::Statement& statement) {
    OracleRowWriter::Result result;
    if (!m_browse || m_connectionDbType != DbType::Oracle || !m_connection) {
        result.errorText = Strings::load(StringId::NotConnected);
        return result;
    }
    // One statement at a time on the session.
    if (m_writing || m_sessionWaits) {
        result.errorText = Strings::load(StringId::OracleBusy);
        return result;
    }
    m_writing = true;
    if (GridHost* host = GridHost::Instance())
        host->SetBreak(true);
    AChildFrm* frame = Frame();
    if (frame) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->Disable();
        frame->SetCloseDocument(StringId::BrowserCloseRefused);
    }
    m_grid->setCursor(Qt::BusyCursor);
    // The answer lands on the row and cell it was asked for: no header click sorts the rows away
    // under it while it waits.
    QHeaderView* header = m_grid->horizontalHeader();
    const bool sortable = header->sectionsClickable();
    header->setSectionsClickable(false);

    auto answer = std::make_shared<OracleRowWriter::Result>();
    auto* connection = static_cast<AOracleConnection*>(m_connection);
    if (!WaitForWorker([answer, writer = m_writer, connection, statement] {
            *answer = writer->Run(connection, statement);
        }))
        return *answer;
    result = *answer;

    m_writing = false;
    header->setSectionsClickable(sortable);
    m_grid->unsetCursor();
    if (GridHost* host = GridHost::Instance())
        host->SetBreak(false);
    if (frame) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->Enable();
        frame->SetCloseDocument(0);
    }
    return result;
}

int CMyGridView::UpdateOracleGrid(int row, int col, const QString& value) {
    if (m_connectionDbType != DbType::Oracle || col < 1 || col > m_visibleColumns)
        return 0;
    const S::ColumnValue changed{m_grid->GetItemText(0, col), value, IsNumericColumn(col)};
    const QStringList named{changed.column, S::ShownValue(value, changed.numeric)};
    // A column of a known table goes to that table alone; any other to each table in turn.
    const int owner = col <= int(m_columnOwners.size()) ? m_columnOwners[std::size_t(col - 1)] : -1;
    QString failure;
    for (int i = 0; i < m_hiddenNames.size(); ++i) {
        const QString table = S::TableOfHiddenColumn(m_hiddenNames[i]);
        if (table.isEmpty() || (owner >= 0 && i != owner))
            continue;
        failure = Strings::fill(Strings::load(GridStringId::FieldNotUpdated), named);
        const std::optional<S::Statement> update =
            S::Update(table, changed, m_grid->Model()->HiddenValue(row - 1, i));
        // A value that is no number is written to no table.
        if (!update)
            break;
        const OracleRowWriter::Result result = RunRowStatement(*update);
        if (result.executed && result.rows == 1) {
            outputId(GridStringId::FieldUpdated, named);
            return 1;
        }
        outputFailure(result);
    }
    if (!failure.isEmpty())
        output(failure);
    return 0;
}

int CMyGridView::DeleteOracleGrid(int row) {
    if (m_connectionDbType != DbType::Oracle)
        return 0;
    int deleted = 0;
    for (int i = 0; i < m_hiddenNames.size(); ++i) {
        const QString table = S::TableOfHiddenColumn(m_hiddenNames[i]);
        if (table.isEmpty())
            continue;
        const OracleRowWriter::Result result =
            RunRowStatement(S::Delete(table, m_grid->Model()->HiddenValue(row - 1, i)));
        if (result.executed && result.rows == 1)
            deleted = 1;
        else
            outputFailure(result);
    }
    return deleted;
}

int CMyGridView::InsertIt(CPropertyList* recordList) {
    if (!recordList || m_connectionDbType != DbType::Oracle || m_hiddenNames.isEmpty())
        return 0;
    const QString table = S::TableOfHiddenColumn(m_hiddenNames.first());
    if (table.isEmpty())
        return 0;
    std::vector<S::ColumnValue> values;
    for (int i = 0; i < recordList->count(); ++i) {
        if (const CPropertyItem* item = recordList->PropertyItem(i))
            values.push_back({item->Name(), item->Value(), IsNumericColumn(i + 1)});
    }
    const QString failure = Strings::fill(Strings::load(GridStringId::RecordNotInserted), {table});
    const std::optional<S::Statement> insert = S::Insert(table, values);
    if (!insert) {
        output(failure);
        return 0;
    }
    const OracleRowWriter::Result result = RunRowStatement(*insert);
    if (!result.executed || result.rowid.isEmpty()) {
        output(failure);
        output(result.executed
                   ? Strings::fill(Strings::load(GridStringId::RowsChanged), {QString::number(result.rows)})
                   : result.errorText);
        return 0;
    }
    const int row = m_grid->InsertRow(QString::asprintf("%02i", m_grid->GetRowCount()));
    m_grid->Model()->SetHiddenValue(row - 1, 0, result.rowid);
    for (std::size_t k = 0; k < values.size(); ++k)
        m_grid->SetItemText(row, int(k) + 1, values[k].value);
    m_grid->viewport()->update();
    outputId(GridStringId::RecordInserted, {table});
    return 1;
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
    // PostgreSQL's standard strings): the clause runs there when the user browses it.
    QString clause;
    const auto generate = [&](AConnection* session) {
        clause = GeneratedWhereClause::Generate(m_lastStatement, cells, [&](const QString& value) {
            return SqlLiteral::forSession(session, m_connectionDbType, value);
        });
    };
    if (!UseSession(generate))
        generate(nullptr);
    m_editor->PasteGenerated(clause);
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
        state.enabled = m_grid->GetEditFlag() == 0 && !m_working && !m_writing;
        return true;
    case GridCommand::Paste:
        state.enabled = m_grid->GetEditFlag() != 0 || CanWriteRows();
        return true;
    default:
        return false;
    }
}
