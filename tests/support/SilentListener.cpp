#include "support/SilentListener.h"

#include "support/LoopbackListen.h"

#include <unistd.h>

SilentListener::SilentListener() : m_socket(ListenOnLoopback(m_port)) {}

SilentListener::~SilentListener() {
    if (m_socket >= 0)
        ::close(m_socket);
}
