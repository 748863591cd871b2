// The network module's entry: the calls the program makes of Qt Network (NetworkCalls.h).

#include "Network/AddressCheck.h"
#include "Network/HttpTransfer.h"
#include "Network/LocalChannel.h"

#include <QHostAddress>

namespace {

bool IsLoopbackHost(const QString& host) {
    return QHostAddress(host).isLoopback();
}

const NetworkCalls calls{
    &HttpTransfer::Get,
    &AddressCheck::HasPublicAddress,
    &AddressCheck::SetAddressSource,
    &AddressCheck::IsInternetConnection,
    &IsLoopbackHost,
    &LocalChannel::Send,
    &LocalChannel::Listen,
};

} // namespace

extern "C" Q_DECL_EXPORT const NetworkCalls* KorvaneNetworkCalls() {
    return &calls;
}
