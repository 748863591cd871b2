#pragma once

#include "Kernel/Utf8Row.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class AConnection;
class ACursor;

// One described result column as the grid shows it.
struct BrowseColumn {
    QString name;
    int alignment = 1;
};

// What the browse worker takes from the window besides the statement.
struct BrowseContext {
    // MS SQL Server: the editor's database, selected before a query ("master" when empty).
    QString database;
    // Where the worker's lines go; safe on the worker.
    std::function<void(const QString& line)> output;
};

// The database work of one browse run on one system: the statement is run once, its result
// columns described and bound to the row buffer, and its rows fetched one by one. Prepare,
// Fetch and Close run on the browse worker; Cancel comes from the user-interface thread while the
// worker waits for the server.
class BrowseSystem {
public:
    enum class Step { Row, End, Failed };

    explicit BrowseSystem(BrowseContext context) : m_context(std::move(context)) {}
    virtual ~BrowseSystem() = default;
    BrowseSystem(const BrowseSystem&) = delete;
    BrowseSystem& operator=(const BrowseSystem&) = delete;

    // The statement as the window filtered it. True when it ran; its errors went to the output.
    virtual bool Prepare(const QString& statement) = 0;
    // The next row into the row buffer; a failure's text went to the output.
    virtual Step Fetch() = 0;
    // Ends the result and frees the cursor.
    virtual void Close() = 0;
    // After the run's first block, on the worker: what the system does when a run ends.
    virtual void Finish(bool) {}
    // On the worker, before it waits for its next request: receives what the system asked of
    // the server ahead, so that the window may use the session.
    virtual void Settle() {}
    // On the worker, once the window has asked for every remaining row: a system that fetches
    // in round trips may make them larger.
    virtual void FetchToEnd() {}

    // Asks the server to break what the worker waits for. Any thread. The worker's own stop at
    // its next step is MarkCancelled, given by whoever asks for the break before this.
    void Cancel();
    // Stops the worker at its next step, without asking the server.
    void MarkCancelled() { m_cancelled.store(true); }
    void ClearCancel() { m_cancelled.store(false); }
    bool IsCancelled() const { return m_cancelled.load(); }
    // From now on the lines of the result go nowhere: it is being thrown away. Any thread.
    void Silence() { m_silenced.store(true); }
    // Says that the statement ran and, for one without result columns, how many rows it changed
    // where the client counts them. On the worker, once the statement has ended (its first block
    // of rows fetched).
    void ReportProcessed();
    // After a failure, on the worker: the server had closed the session.
    virtual bool SessionGone() { return false; }
    // Before a statement, on the worker: the server has closed the session since its last answer.
    virtual bool SessionClosedByServer() { return false; }
    // The question asked before a break of this system (0 none) and the line written after it.
    virtual int BreakQuestion() const { return 0; }
    virtual int BreakLine() const { return 0; }

    int HiddenColumns() const { return m_hidden; }
    int ShownColumns() const { return int(m_columns.size()); }
    int StoredColumns() const { return int(m_row.size()); }
    int Updateable() const { return m_updateable; }
    const std::vector<BrowseColumn>& Columns() const { return m_columns; }
    // The names of the hidden columns (an updateable Oracle result's row ids, one per table).
    const QStringList& HiddenNames() const { return m_hiddenNames; }
    // Per shown column of a join, the hidden column of the table it belongs to (-1 unknown);
    // empty when not known.
    const std::vector<int>& ColumnOwners() const { return m_columnOwners; }
    // The hidden values, then the shown ones, of the row fetched last.
    const QString* Row() const { return m_row.data(); }
    // The same as UTF-8, for a system whose cursor hands its values over so (then Row's strings
    // stay empty); null for the others.
    const Utf8Row* Utf8Values() const { return m_rowsAsUtf8 ? &m_utf8Row : nullptr; }
    // The cursor of the result, for the window's edit commands while no worker step runs.
    virtual ACursor* Cursor() const = 0;

protected:
    // The line that says that a statement ran; 0 for none.
    virtual int ProcessedLine() const { return 0; }
    // The rows the statement inserted, changed or deleted, as the client counts them.
    virtual std::optional<long long> ChangedRows() { return std::nullopt; }
    // Asks the server to stop; called under the cancel lock, so the cursor it uses cannot go.
    virtual void CancelRunning() = 0;
    // Makes the cursor reachable for Cancel, or unreachable before it is freed.
    void Publish(const std::function<void()>& change);

    // Sizes the row buffer for the stored columns and fills in what the describe callback says;
    // the callback binds each buffer to the cursor. Column i counts from 0, hidden ones first.
    void Describe(int stored, int hidden,
                  const std::function<void(int i, QString* buffer, BrowseColumn& column)>& each);
    void SetUpdateable(int updateable) { m_updateable = updateable; }
    // The row the cursor puts its values into as UTF-8; Utf8Values answers with it from now on.
    Utf8Row* RowsAsUtf8() {
        m_rowsAsUtf8 = true;
        return &m_utf8Row;
    }
    void SetColumnOwners(std::vector<int> owners) { m_columnOwners = std::move(owners); }
    void Report(const QString& line) const;
    // A server's error as the system words it: one output line by default.
    virtual void ReportError(const QString& text) const { Report(text); }
    // Each line of the text as a line of its own, without the empty end.
    void ReportLines(const QString& text) const;
    void ReportId(int stringId) const;
    const BrowseContext& Context() const { return m_context; }

private:
    BrowseContext m_context;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_silenced{false};
    std::mutex m_cancelLock;
    std::vector<QString> m_row;
    Utf8Row m_utf8Row;
    bool m_rowsAsUtf8 = false;
    std::vector<BrowseColumn> m_columns;
    QStringList m_hiddenNames;
    std::vector<int> m_columnOwners;
    int m_hidden = 0;
    int m_updateable = 0;
};

// The steps of the system of the DB type code on the window's own connection; null for a code
// that has none.
std::unique_ptr<BrowseSystem> MakeBrowseSystem(int dbType, AConnection* connection, BrowseContext context);
