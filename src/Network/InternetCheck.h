#pragma once

#include <QHostAddress>
#include <QList>

// 1 when one of the addresses is a public IPv4 address, else 0. Private (10/8, 172.16/12,
// 192.168/16), link-local (169.254/16) and loopback (127/8) addresses are not public.
int HasPublicAddress(const QList<QHostAddress>& addresses);

// 1 when one of this machine's interface addresses is public. It looks only at the
// interfaces: no name is looked up and nothing is sent anywhere.
int IsInternetConnection();
