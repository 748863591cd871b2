#pragma once

#include "Network/NetworkCalls.h"

// The network module's local sockets over Qt Network: a message to a listener of this user, and
// the listener that takes such messages.
namespace LocalChannel {

bool Send(const QString& path, const QByteArray& message, NetworkCalls::PeerCheck peerCheck);
std::unique_ptr<NetworkCalls::LocalListener> Listen(const QString& path, NetworkCalls::PeerCheck peerCheck,
                                                    NetworkCalls::MessageSink sink, QString* error);

} // namespace LocalChannel
