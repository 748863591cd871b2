#pragma once

#include <QHostAddress>
#include <QList>
#include <functional>

// 1 when one of the addresses is a public IPv4 address, else 0. Private (10/8, 172.16/12,
// 192.168/16), link-local (169.254/16) and loopback (127/8) addresses are not public.
int HasPublicAddress(const QList<QHostAddress>& addresses);

// Where the check learns this machine's addresses: its network interfaces unless another source
// is set (a test's, for one). Setting an empty source brings the interfaces back; the source it
// replaces is returned.
using AddressSource = std::function<QList<QHostAddress>()>;
AddressSource SetAddressSource(AddressSource source);

// 1 when one of this machine's addresses is public. It looks only at the addresses: no name is
// looked up and nothing is sent anywhere.
int IsInternetConnection();
