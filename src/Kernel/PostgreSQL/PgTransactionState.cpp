#include "Kernel/PostgreSQL/PgTransactionState.h"

namespace {

PgResultPtr run(PGconn* session, const char* command) {
    return PgResultPtr(PQexec(session, command));
}

} // namespace

void PgTransactionState::observe(PGconn* session) {
    const PGTransactionStatusType status = session ? PQtransactionStatus(session) : PQTRANS_UNKNOWN;
    if (status == PQTRANS_IDLE || status == PQTRANS_UNKNOWN) {
        m_current = 0;
        m_ours = false;
        m_users = 0;
    } else if (m_current == 0) {
        // Begun by a statement of the user's.
        m_current = ++m_begun;
        m_ours = false;
        m_users = 0;
    }
}

PgTransactionState::Ticket PgTransactionState::enter(PGconn* session, PgResultPtr& failure) {
    observe(session);
    if (m_current != 0) {
        if (m_ours)
            ++m_users;
        return m_current;
    }
    PgResultPtr begun = run(session, "BEGIN");
    if (!begun || PQresultStatus(begun.get()) != PGRES_COMMAND_OK) {
        failure = std::move(begun);
        observe(session);
        return 0;
    }
    m_current = ++m_begun;
    m_ours = true;
    m_users = 1;
    return m_current;
}

bool PgTransactionState::alive(PGconn* session, Ticket ticket) {
    observe(session);
    return ticket != 0 && ticket == m_current && PQtransactionStatus(session) == PQTRANS_INTRANS;
}

void PgTransactionState::leave(PGconn* session, Ticket ticket, bool commit) {
    observe(session);
    if (ticket == 0 || ticket != m_current || !m_ours || m_users == 0)
        return;
    if (--m_users == 0 && commit) {
        run(session, "COMMIT");
        observe(session);
    }
}

void PgTransactionState::recover(PGconn* session) {
    observe(session);
    if (m_ours && PQtransactionStatus(session) == PQTRANS_INERROR) {
        run(session, "ROLLBACK");
        observe(session);
    }
}

bool PgTransactionState::cursorsOwn(PGconn* session) {
    observe(session);
    return m_current != 0 && m_ours;
}

bool PgTransactionState::usersPending(PGconn* session) {
    observe(session);
    return m_current != 0 && !m_ours && PQtransactionStatus(session) == PQTRANS_INTRANS;
}
