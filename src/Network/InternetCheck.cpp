#include "Network/InternetCheck.h"

#include "Network/NetworkModule.h"

#include <utility>

int HasPublicAddress(const QList<QHostAddress>& addresses) {
    return NetworkModule::Calls().hasPublicAddress(addresses);
}

AddressSource SetAddressSource(AddressSource source) {
    return NetworkModule::Calls().setAddressSource(std::move(source));
}

int IsInternetConnection() {
    return NetworkModule::Calls().isInternetConnection();
}
