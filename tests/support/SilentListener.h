#pragma once

#include <QString>

// A loopback TCP port that takes connections and never says a word: the kernel completes each
// handshake into the listen queue and nothing ever reads or writes. Stands for a server that
// hangs.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool isListening() const { return m_socket >= 0; }
    QString port() const { return QString::number(m_port); }

private:
    int m_port = 0; // before the socket, whose making sets it
    int m_socket = -1;
};
