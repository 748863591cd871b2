#pragma once

#include <QString>
#include <QtGlobal>

// What one call reads or writes of a report row: the mask says which fields count. The item is
// the row's position, the sub-item its column.
struct ReportItem {
    enum Mask {
        Text = 0x01,
        Image = 0x02,
        Data = 0x04,
        State = 0x08,
        Background = 0x10,
        TextColor = 0x20,
    };

    int mask = 0;
    int item = 0;
    int subItem = 0;
    QString text;
    int image = -1;
    int background = -1; // colour-table entry, -1 none
    int textColor = -1;  // colour-table entry, -1 none
    quintptr data = 0;
    int state = 0;
};

// The window that hosts a report and shows some rows as expandable trees: after a sort the
// control deletes the child rows and asks the host to open every opened row again.
class ReportRowHost {
public:
    virtual ~ReportRowHost() = default;
    // Inserts the row's child rows directly below it; answers how many, or -1 for none.
    virtual int OpenRow(int row) = 0;
    // Deletes the row's child rows.
    virtual void CloseRow(int row) = 0;
};
