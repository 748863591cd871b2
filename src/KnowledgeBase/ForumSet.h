#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class AForumClass;
class AMySqlConnection;

// The forums of one forum window: their definitions in list order (the second forum first, as
// every loop over them runs) and one connection slot per forum. The window and every thread or
// editor window opened from it share the set, so nothing frees a definition or a connection
// while a window still uses it; the last one to close ends the sessions.
class ForumSet {
public:
    // Where a forum connect learns whether this machine is on the internet.
    using InternetCheck = std::function<int()>;

    explicit ForumSet(std::vector<std::unique_ptr<AForumClass>> forums);
    ~ForumSet();
    ForumSet(const ForumSet&) = delete;
    ForumSet& operator=(const ForumSet&) = delete;

    // The two forums from the settings: the maker's made first and the second one after it,
    // each put at the head of the list.
    static std::shared_ptr<ForumSet> FromSettings();

    int Count() const { return static_cast<int>(m_forums.size()); }
    AForumClass& Forum(int index) const { return *m_forums.at(static_cast<std::size_t>(index)); }
    // The forum's connection slot; null until the connect loop reached the forum.
    AMySqlConnection* ViewConnection(int index) const;
    // The slot's connection when it is there and connected, else null: the forums that take part.
    AMySqlConnection* ConnectedConnection(int index) const;

    // One step of the connect loop: gives the forum its connection object and connects it when
    // the forum is set up and either needs no internet or the check finds it. True when a connect
    // was attempted (whatever its outcome); the definition then holds the connection.
    // The connect is made over TLS with the server's certificate verified; in clear only when the
    // server offers no TLS and the forum's settings allow plain connections.
    bool ConnectForum(int index, const InternetCheck& isInternet);
    // Why the forum's attempted connect failed, for the user; empty when it is connected or was
    // not tried.
    QString ConnectFailure(int index) const;

    // Told after a text went into one of the forums, so that the window listing the set's threads
    // shows it; the window that set the listener takes it away when it goes.
    void SetPostedListener(std::function<void()> listener) { m_posted = std::move(listener); }
    void Posted() const {
        if (m_posted)
            m_posted();
    }

private:
    std::vector<std::unique_ptr<AForumClass>> m_forums;
    std::vector<std::unique_ptr<AMySqlConnection>> m_connections;
    std::function<void()> m_posted;
};
