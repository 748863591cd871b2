#pragma once

#include "platform/Strings.h"

#include <QString>
#include <array>

// The periods the forum window lists threads for, as the period chooser shows them.
namespace ForumPeriods {

struct Period {
    int stringId;
    int days;
};

inline constexpr std::array<Period, 4> Entries = {{{962, 1}, {963, 7}, {964, 30}, {965, 365}}};
// "one months", the period of a new window.
inline constexpr int DefaultStringId = 964;
inline constexpr int OtherTextDays = 30;

// The days of a period text; a text that is none of the four counts as a month.
inline int DaysOf(const QString& text) {
    for (const Period& period : Entries) {
        if (text == Strings::load(period.stringId))
            return period.days;
    }
    return OtherTextDays;
}

} // namespace ForumPeriods
