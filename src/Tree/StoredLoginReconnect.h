#pragma once

#include "Kernel/AConnection.h"

#include <functional>
#include <memory>

class CWorkBar;

// A connection node's login with its stored values. It runs on a worker: the window keeps
// painting while the host answers (the user's input waits, as while a project is read), and the
// status bar's progress names the node, so that a project's roots are reported as they come.
// True when connected; the connection comes back either way, a failed one with its error.
bool ReconnectWithStoredLogin(CWorkBar* workBar, const QString& label,
                              std::unique_ptr<AConnection>& connection,
                              const std::function<bool(AConnection&)>& login);

// How a logon that the user may cancel ended.
enum class StoredLogonOutcome { Connected, Failed, Cancelled };

// As ReconnectWithStoredLogin, for a node whose item shows while it logs on: the wait cursor
// shows, the status bar says "Waiting for the server: <label> (Escape cancels)", and Escape or
// Break gives the attempt up after breakRunning has broken at the server whatever statement of
// the login runs there. A given-up attempt leaves its connection to the worker, which closes it
// once the server has answered. The rest of the user's input is dropped meanwhile: the project
// being read, or the node being made, takes none. The connection comes back unless cancelled.
StoredLogonOutcome LogOnCancellably(CWorkBar* workBar, const QString& label,
                                    std::unique_ptr<AConnection>& connection,
                                    const std::function<bool(AConnection&)>& login,
                                    const std::function<void()>& breakRunning);
// The same for a node whose item is not in yet: the login starts on its worker first, and show
// puts the item in meanwhile and answers its label, so that the worker's start and the window's
// work overlap.
StoredLogonOutcome LogOnCancellablyWhileShowing(CWorkBar* workBar, const std::function<QString()>& show,
                                                std::unique_ptr<AConnection>& connection,
                                                const std::function<bool(AConnection&)>& login,
                                                const std::function<void()>& breakRunning);

template <class Connection>
bool ReconnectWithStoredLogin(CWorkBar* workBar, const QString& label,
                              std::unique_ptr<Connection>& connection,
                              const std::function<bool(Connection&)>& login) {
    std::unique_ptr<AConnection> any = std::move(connection);
    const bool connected = ReconnectWithStoredLogin(workBar, label, any, [&login](AConnection& opened) {
        return login(static_cast<Connection&>(opened));
    });
    connection.reset(static_cast<Connection*>(any.release()));
    return connected;
}
