#pragma once

#include "Kernel/PostgreSQL/PgHandles.h"

// What the cursors of one session know of its transaction. A query runs through a server cursor,
// which lives as long as the transaction it was declared in:
// - on an idle session the query cursor begins a transaction of the cursors' own; cursors
//   opened while it is open share it, and the last of them to close commits it;
// - inside a transaction the user began, a query cursor declares and closes its server cursor
//   only, so no query commits or rolls back the user's work;
// - a failure inside the cursors' own transaction rolls it back at once, so that the session
//   runs the next statement instead of refusing everything until the last cursor closes.
class PgTransactionState {
public:
    // The transaction a cursor declared its server cursor in; 0 for none.
    using Ticket = int;

    // For a query cursor: begins the cursors' transaction on an idle session or joins the one
    // that is open. 0 when BEGIN failed; its result is then in failure.
    Ticket enter(PGconn* session, PgResultPtr& failure);
    // The cursor is done with its transaction; the last cursor of the cursors' own transaction
    // commits it when commit is set.
    void leave(PGconn* session, Ticket ticket, bool commit);
    // True while the transaction of the ticket is open and usable, so its server cursor exists.
    bool alive(PGconn* session, Ticket ticket);
    // After a failed command: rolls the cursors' own transaction back when the failure aborted it.
    void recover(PGconn* session);
    // After a command of any kind: follows the session into or out of a transaction.
    void observe(PGconn* session);
    // True while the open transaction is the cursors' own, not one the user began.
    bool cursorsOwn(PGconn* session);
    // True while a transaction the user began is open and usable: a commit would keep its work.
    bool usersPending(PGconn* session);
    // A new session knows no transaction.
    void reset() { *this = PgTransactionState(); }

private:
    int m_begun = 0;      // transactions seen so far, for fresh tickets
    Ticket m_current = 0; // the session's open transaction, 0 when it is idle
    bool m_ours = false;  // the cursors began the open transaction
    int m_users = 0;      // cursors in the cursors' own transaction
};
