#include "Network/NetworkModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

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

const NetworkCalls* Open() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programFolder.path(), programFolder.filePath(QStringLiteral(KORVANE_INSTALLED_MODULES)),
          QStringLiteral(KORVANE_BUILD_MODULES)}) {
        // Kept loaded for the life of the process: its listeners and transfers live in it.
        QLibrary module(QDir(folder).filePath(QStringLiteral(KORVANE_NETWORK_MODULE)));
        if (auto get = reinterpret_cast<GetNetworkCalls>(module.resolve(NetworkCallsSymbol));
            get != nullptr) {
            return get();
        }
    }
    return &unreachable;
}

} // namespace

namespace NetworkModule {

const NetworkCalls& Calls() {
    static const NetworkCalls* const calls = Open();
    return *calls;
}

} // namespace NetworkModule
