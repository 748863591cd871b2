#include "Network/AddressCheck.h"

#include <QNetworkInterface>
#include <utility>

namespace {

bool IsPublic(const QHostAddress& address) {
    bool ipv4 = false;
    const quint32 value = address.toIPv4Address(&ipv4);
    if (!ipv4 || value == 0) {
        return false;
    }
    const quint32 first = value >> 24;
    const quint32 second = (value >> 16) & 0xff;
    const bool privateRange =
        first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
    const bool linkLocal = first == 169 && second == 254;
    const bool loopback = first == 127;
    return !privateRange && !linkLocal && !loopback;
}

AddressSource& currentSource() {
    static AddressSource source;
    return source;
}

} // namespace

namespace AddressCheck {

int HasPublicAddress(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses) {
        if (IsPublic(address)) {
            return 1;
        }
    }
    return 0;
}

AddressSource SetAddressSource(AddressSource source) {
    return std::exchange(currentSource(), std::move(source));
}

int IsInternetConnection() {
    const AddressSource& source = currentSource();
    return AddressCheck::HasPublicAddress(source ? source() : QNetworkInterface::allAddresses());
}

} // namespace AddressCheck
