#pragma once

#include <QStringList>

// The tutorial list's rows as six arrays, one entry per row: the tick picture ("3" or "4"), the
// status ("0" installed, "1" update, "2" new), the status text, description, date and name. The
// ticks outlive a reload of the index; the others are read anew.
struct TutorialRows {
    QStringList ticks;
    QStringList status;
    QStringList statusText;
    QStringList description;
    QStringList date;
    QStringList name;
    int rowCount = 0;

    void ClearAllButTicks() {
        status.clear();
        statusText.clear();
        description.clear();
        date.clear();
        name.clear();
        rowCount = 0;
    }
};
