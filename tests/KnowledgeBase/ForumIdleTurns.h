#pragma once

#include "KnowledgeBase/AForumThreadDlg.h"

#include <QApplication>
#include <QPoint>

// Lets the event loop turn until the thread view has laid out the page at the offset ahead, as it
// does in an idle turn after a paint, but at most a hundred turns; whether it has.
inline bool LaidOutAheadAfterIdleTurns(const AForumThreadDlg& view, const QPoint& offset) {
    for (int turn = 0; turn < 100 && !view.HasPageAheadAt(offset); ++turn)
        QApplication::processEvents();
    return view.HasPageAheadAt(offset);
}
