/*
 * Frees the shared busy state only when this session's own reserve succeeded, so a refused session
 * leaves the holder's reservation alone.
 */
#include "Tree/ReservingCatalogSession.h"

bool ReservingCatalogSession::reserve() {
    m_reserved = m_busy.reserve();
    return m_reserved;
}

void ReservingCatalogSession::release() {
    if (m_reserved) {
        m_busy.set(BusyState::Free);
        m_reserved = false;
    }
}

void ReservingCatalogSession::NextStatement() {
    if (m_reserved) {
        m_busy.set(BusyState::Reserved);
    }
}

QString ReservingCatalogSession::DoubledQuotes(const QString& value) {
    // Works on a copy: it's becomes it''s.
    return QString(value).replace(u'\'', QStringLiteral("''"));
}
