#pragma once

// The control ids of one list-box group: the list of available entries, the list of assigned
// entries and the four buttons that move entries between them; -1 until set.
struct ADialogListBoxGroup {
    int leftList = -1;
    int rightList = -1;
    int backButton = -1;       // "<": the selected entries back to the left list
    int forwardButton = -1;    // ">": the selected entries to the right list
    int allBackButton = -1;    // "<<"
    int allForwardButton = -1; // ">>"
};
