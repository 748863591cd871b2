#pragma once

#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/ForumTopicBar.h"

#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>

// What a user does in the forum window, and what its list shows.
namespace ForumWindowSteps {

// A click on the topic in the folder of the topic bar.
inline void chooseTopic(AForumChildFrame& frame, int folder, const QString& caption) {
    frame.GetTopicBar()->setCurrentIndex(folder);
    QListWidget* list = frame.GetTopicBar()->GetFolder(folder);
    const auto items = list->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    emit list->itemClicked(items.first());
}

// The thread ids the list shows, top down.
inline QStringList listedIds(AForumThreadList& list) {
    QStringList ids;
    for (int row = 0; row < list.GetReportCtrl().GetItemCount(); ++row)
        ids << list.RowAt(row)->threadId;
    return ids;
}

} // namespace ForumWindowSteps
