#pragma once

#include "Network/HttpDownload.h"
#include "Network/InternetCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

// What the program asks of the network library. The code over Qt Network lies in a module
// (korvane_network) that the program opens when it first asks (NetworkModule): a start that asks
// nothing of the network loads neither Qt Network nor the libraries that it brings.
struct NetworkCalls {
    // Listens on a local socket until it is destroyed.
    class LocalListener {
    public:
        virtual ~LocalListener() = default;
    };
    // Whether the process at the other end of a connected local socket may talk to this one.
    using PeerCheck = bool (*)(qintptr descriptor);
    // A message that a peer sent, read whole once the peer has closed its end.
    using MessageSink = std::function<void(const QByteArray& message)>;

    HttpDownload::Result (*download)(const QUrl& url, const HttpDownload::Sink& sink, int timeoutSeconds,
                                     const HttpDownload::StopRequest& stop);
    int (*hasPublicAddress)(const QList<QHostAddress>& addresses);
    AddressSource (*setAddressSource)(AddressSource source);
    int (*isInternetConnection)();
    bool (*isLoopbackHost)(const QString& host);
    // Sends the message to the listener at the path once the peer check has accepted it; true
    // when it was written.
    bool (*sendLocal)(const QString& path, const QByteArray& message, PeerCheck peerCheck);
    // Listens at the path (a socket left there is removed first), open to this user only; each
    // peer the check accepts has its message handed to the sink. Null, with the reason in error,
    // when it cannot listen.
    std::unique_ptr<LocalListener> (*listenLocal)(const QString& path, PeerCheck peerCheck, MessageSink sink,
                                                  QString* error);
};

// The module's function that returns its calls.
inline constexpr const char* NetworkCallsSymbol = "KorvaneNetworkCalls";
