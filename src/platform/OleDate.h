#pragma once

#include <QDateTime>

// Dates as the monitor keeps them: days since 30 December 1899 00:00 as a double, the fraction
// being the time of day, in local time. The charts' time axes want milliseconds since the epoch.
namespace OleDate {

double fromDateTime(const QDateTime& dateTime);
QDateTime toDateTime(double oleDate);
qint64 toMSecsSinceEpoch(double oleDate);
double now();

} // namespace OleDate
