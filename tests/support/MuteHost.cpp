#include "support/MuteHost.h"

#include "support/LoopbackListen.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

MuteHost::MuteHost() : m_listener(ListenOnLoopback(m_port)) {
    if (m_listener < 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        return;
    }
    m_thread = std::thread([this] { Serve(); });
}

MuteHost::~MuteHost() {
    if (m_thread.joinable()) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
        m_thread.join();
    }
    for (int socket : {m_listener, m_wake[0], m_wake[1]}) {
        if (socket >= 0) {
            ::close(socket);
        }
    }
}

void MuteHost::Serve() {
    std::vector<int> clients;
    for (;;) {
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (int client : clients) {
            watched.push_back({client, POLLIN, 0});
        }
        if (::poll(watched.data(), nfds_t(watched.size()), -1) < 0 || watched[0].revents != 0) {
            break;
        }
        if (watched[1].revents != 0) {
            if (const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0) {
                clients.push_back(client);
                ++m_accepted;
            }
        }
        // Whatever a client sends is read and dropped; its end of the stream is its going.
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents == 0) {
                continue;
            }
            char dropped[512];
            if (::read(watched[i].fd, dropped, sizeof dropped) <= 0) {
                ::close(watched[i].fd);
                std::erase(clients, watched[i].fd);
                ++m_closed;
            }
        }
    }
    for (int client : clients) {
        ::close(client);
    }
}
