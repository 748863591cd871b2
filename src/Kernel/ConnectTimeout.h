#pragma once

#include <QString>

// How long a connect waits for its server before it gives up: the per-user value
// "ConnectTimeout" of "Software\Korvane", in seconds. Every connection class passes it to its
// client library, so logins and the trees' silent reconnects alike return from a server that
// never answers.
namespace ConnectTimeout {

inline constexpr int DefaultSeconds = 15;

QString keyName();
QString valueName();

// The stored value, as a number or as text; the default when it is missing or not a positive
// number of seconds.
int seconds();

} // namespace ConnectTimeout
