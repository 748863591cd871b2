#include "KnowledgeBase/ForumAccountDialogs.h"

#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "platform/MainFrameAccess.h"

#include <QWidget>

void ForumAccountDialogs::RunDialog(const std::shared_ptr<ForumSet>& forums) {
    AForumRegistrationDlg dialog(MainFrameAccess::Find<QWidget>());
    dialog.SetForums(forums);
    dialog.exec();
}
