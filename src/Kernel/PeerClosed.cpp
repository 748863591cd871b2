#include "Kernel/PeerClosed.h"

#include <poll.h>

bool PeerClosed(int socket) {
    if (socket < 0)
        return false;
    // The hang-up of the peer's writing side shows even while its last words wait unread.
    pollfd watched{socket, POLLRDHUP, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}
