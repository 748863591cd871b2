#pragma once

#include "Tree/FormSend.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AConnection;
class AOracleConnection;
class QWidget;

// The dictionary reads of the Oracle object forms and their grids, on the form's connection with
// the cursor's error display off: the rows as texts, NULL as empty. A query that fails gives
// nothing, and its server text goes once into the output window, so the user learns why a box
// stayed empty. A value longer than its buffer fails the query too, unless cut is given: it is
// then set, and the row kept with the value as it arrived.
//
// A read is awaited in a form's load (FormLoad): its statements run on the connection's worker,
// after the listings and commands before them (ConnectionTurn::Send), and the load goes on with
// their rows on the window's thread. Meanwhile the window is grey, the wait cursor and the status
// bar show it, and Escape or Break in it breaks the statement at the server. The window must be
// the load's owner. Once it is closed its reads answer nothing, without a word, so that the load
// runs to its end (a save's end with it); once it has gone the load has gone with it and the
// answer is dropped. A read the window's closing or the user broke stops the window's loads under
// way: their later reads send nothing and answer nothing (FormSend).
namespace OracleFormQuery {

using Found = std::optional<QList<QStringList>>;

// A query of a batch: the statement and the columns it reads.
struct Asked {
    QString statement;
    int columns;
};

// The queries that follow the first of a batch and depend on what it read: made on the worker from
// the first row it read, and sent in the same turn, only when it read one.
using FollowUps = std::function<std::vector<Asked>(const QStringList& firstRow)>;

// The queries sent in one turn on the worker, and the follow-ups after them when given; awaited,
// the rows of each in the order sent (the follow-ups' after the queries', none of them when they
// were not made), each failing or giving its rows as Rows would, its server text going into the
// output window in that order. The user's break of one of them sends none after it: those answer
// nothing. A follow-up's value longer than its buffer fails it even when cut is given.
class Reads {
public:
    Reads(AConnection* connection, QWidget* window, std::vector<Asked> queries, bool* cut = nullptr,
          bool* describeFailed = nullptr, FollowUps followUps = {});

    bool await_ready() const noexcept { return m_oracle == nullptr; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> load) {
        return Send().await_suspend(load);
    }
    std::vector<Found> await_resume();

    // What one statement read on the worker.
    struct Read {
        bool sent = false;
        QList<QStringList> rows;
        bool cut = false;
        bool notDescribed = false;
        // The server broke it at the user's request.
        bool broken = false;
        QString error;
    };

private:
    // The step that sends the queries.
    FormSend& Send();

    AOracleConnection* m_oracle;
    QPointer<QWidget> m_window;
    std::vector<Asked> m_queries;
    bool* m_cut;
    bool* m_describeFailed;
    FollowUps m_followUps;
    // Filled on the worker, in the order sent.
    std::shared_ptr<std::vector<Read>> m_reads;
    std::optional<FormSend> m_send;
};

// The one query; awaited, its rows. With describeFailed given, a query whose columns cannot be
// described (the view may not be read) sets it and is not run.
class Rows {
public:
    Rows(AConnection* connection, QWidget* window, const QString& statement, int columns, bool* cut = nullptr,
         bool* describeFailed = nullptr)
        : m_reads(connection, window, {{statement, columns}}, cut, describeFailed) {}

    bool await_ready() const noexcept { return m_reads.await_ready(); }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> load) {
        return m_reads.await_suspend(load);
    }
    Found await_resume() { return std::move(m_reads.await_resume().front()); }

private:
    Reads m_reads;
};

// Several queries in one turn on the worker, so that the window waits for the worker once, not
// once per query.
inline Reads RowsOfEach(AConnection* connection, QWidget* window, std::vector<Asked> queries) {
    return Reads(connection, window, std::move(queries));
}

// The query and, in the same turn, the follow-ups made from the first row it reads, so that the
// reads that need that row wait for the worker no longer than the query itself.
inline Reads RowsThen(AConnection* connection, QWidget* window, Asked first, bool* cut, FollowUps followUps) {
    return Reads(connection, window, {std::move(first)}, cut, nullptr, std::move(followUps));
}

// One line into the output window.
void ShowLine(const QString& line);

} // namespace OracleFormQuery
