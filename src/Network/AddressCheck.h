#pragma once

#include "Network/InternetCheck.h"

// The network module's address check over Qt Network (what the functions of InternetCheck.h hand
// the work to).
namespace AddressCheck {

int HasPublicAddress(const QList<QHostAddress>& addresses);
AddressSource SetAddressSource(AddressSource source);
int IsInternetConnection();

} // namespace AddressCheck
