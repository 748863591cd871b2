#include "Network/NetworkModule.h"

#include "platform/ModuleLibrary.h"

namespace {

const NetworkCalls unreachable{
    [](const QUrl&, const HttpDownload::Sink&, int, const HttpDownload::StopRequest&) {
        return HttpDownload::Result::Failed;
    },
    [](const QList<QHostAddress>&) { return 0; },
    [](AddressSource) { return AddressSource(); },
    [] { return 0; },
    [](const QString&) { return false; },
    [](const QString&, const QByteArray&, NetworkCalls::PeerCheck) { return false; },
    [](const QString&, NetworkCalls::PeerCheck, NetworkCalls::MessageSink, QString* error) {
        *error = QStringLiteral("the network module " KORVANE_NETWORK_MODULE " could not be loaded");
        return std::unique_ptr<NetworkCalls::LocalListener>();
    },
};

} // namespace

namespace NetworkModule {

const NetworkCalls& Calls() {
    static const NetworkCalls* const calls =
        ModuleLibrary::CallsOf(QStringLiteral(KORVANE_NETWORK_MODULE), NetworkCallsSymbol, &unreachable);
    return *calls;
}

} // namespace NetworkModule
