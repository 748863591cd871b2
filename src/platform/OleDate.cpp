#include "platform/OleDate.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {

constexpr qint64 MSecsPerDay = 24LL * 60 * 60 * 1000;

QDate oleEpoch() {
    return QDate(1899, 12, 30);
}

} // namespace

namespace OleDate {

// The local wall-clock reading counts, not the instant: a date written before a change to daylight
// saving time reads the same hours afterwards.
double fromDateTime(const QDateTime& dateTime) {
    const QDateTime local = dateTime.toLocalTime();
    const double days = static_cast<double>(oleEpoch().daysTo(local.date()));
    return days + static_cast<double>(local.time().msecsSinceStartOfDay()) / static_cast<double>(MSecsPerDay);
}

QDateTime toDateTime(double oleDate) {
    const double wholeDays = std::floor(oleDate);
    auto msecs = static_cast<qint64>(std::llround((oleDate - wholeDays) * static_cast<double>(MSecsPerDay)));
    qint64 days = static_cast<qint64>(wholeDays);
    if (msecs >= MSecsPerDay) {
        msecs -= MSecsPerDay;
        ++days;
    }
    return QDateTime(oleEpoch().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

qint64 toMSecsSinceEpoch(double oleDate) {
    return toDateTime(oleDate).toMSecsSinceEpoch();
}

double now() {
    return fromDateTime(QDateTime::currentDateTime());
}

} // namespace OleDate
