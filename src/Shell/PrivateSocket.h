#pragma once

#include <QString>
#include <QtGlobal>

// Local sockets that only their user can reach: the folder they live in, and who listens or
// connects at the other end. Another local user must neither take the name nor read what is sent.
namespace PrivateSocket {

// The folder for the user's sockets: $XDG_RUNTIME_DIR when it is the user's own and closed to
// everyone else, else the folder "instance" in the user's settings folder, made with mode 0700
// (and closed again when it was found open). Empty when neither can be had.
QString folder();

// True when the folder belongs to this user and nobody else may enter, list or write it.
bool isPrivateFolder(const QString& path);

// True when the socket file belongs to this user and lies in a private folder.
bool isOwnSocket(const QString& path);

// True when the process at the other end of the connected local socket runs as this user.
bool peerIsThisUser(qintptr descriptor);

} // namespace PrivateSocket
