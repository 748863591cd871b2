#include "KnowledgeBase/ForumAccountDialogs.h"

#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "platform/MainFrameAccess.h"

#include <QWidget>

ForumRegistration::Found ForumAccountDialogs::FindRegisteredForum(const ForumSet& forums) {
    switch (ForumAccounts::FindRegisteredForum(forums)) {
    case ForumAccounts::Registration::Registered:
        return Found::Registered;
    case ForumAccounts::Registration::Failed:
        return Found::Failed;
    case ForumAccounts::Registration::NotRegistered:
        break;
    }
    return Found::NotRegistered;
}

void ForumAccountDialogs::RunDialog(const std::shared_ptr<ForumSet>& forums) {
    AForumRegistrationDlg dialog(MainFrameAccess::Find<QWidget>());
    dialog.SetForums(forums);
    dialog.exec();
}
