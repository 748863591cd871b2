#pragma once

#include "Editor/CSampleView.h"

#include <QPoint>
#include <QString>

// The editor's whole text becomes this, with nothing selected.
inline void typeInto(CSampleView* view, const QString& text) {
    view->SelectAll();
    view->DeleteCurrentSelection();
    int endLine = 0;
    int endChar = 0;
    view->GetTextBuffer()->InsertText(view, 0, 0, text, endLine, endChar);
    view->SetSelection(QPoint(0, 0), QPoint(0, 0));
    view->SetCursorPos(QPoint(0, 0));
}
