#pragma once

// Whether the other end of a connected socket has closed it (a server restarted, or the session
// killed), as the socket tells without reading or sending anything; false for no socket.
bool PeerClosed(int socket);
