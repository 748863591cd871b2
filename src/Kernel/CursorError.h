#pragma once

#include <QString>

// The last error code and text of one cursor. Each cursor keeps its own, so cursors on
// different threads never see each other's errors; the pointers stay valid for the cursor's life.
struct CursorError {
    QString code;
    QString text;
};
