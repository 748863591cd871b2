#pragma once

#include "Kernel/BusyState.h"
#include "Tree/CatalogSession.h"

// A catalog session that holds its connection's busy state while a listing runs on the worker,
// so that the statements of other windows refuse meanwhile.
class ReservingCatalogSession : public CatalogSession {
public:
    bool reserve() override;
    void release() override;

protected:
    explicit ReservingCatalogSession(BusyState& busy) : m_busy(busy) {}

    // Before each statement of the worker: a cursor refuses while a statement runs, and the
    // worker's own statements follow each other on its reservation.
    void NextStatement();
    // The contents of a string literal whose quotes the statement holds: single quotes doubled.
    static QString DoubledQuotes(const QString& value);

private:
    BusyState& m_busy;
    bool m_reserved = false;
};
