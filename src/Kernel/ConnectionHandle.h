#pragma once

#include <memory>

class AConnection;

// How a window, a line of the output window or a hand-over value refers to a connection it does
// not own: it answers null once the connection is gone, so a late use finds no connection instead
// of freed memory. The connection's owner (its tree node or window) is the only one that frees it.
class ConnectionHandle {
public:
    ConnectionHandle() = default;
    // Holders are given plain pointers; null gives an empty handle.
    ConnectionHandle(AConnection* connection);

    // The connection while it lives, else null.
    AConnection* get() const { return m_alive.expired() ? nullptr : m_connection; }

private:
    AConnection* m_connection = nullptr;
    std::weak_ptr<const void> m_alive;
};
