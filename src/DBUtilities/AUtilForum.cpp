#include "DBUtilities/AUtil.h"
#include "DBUtilities/ForumRegistration.h"
#include "Settings/ARegKey.h"

#include <atomic>

namespace {

std::atomic<ForumRegistration*>& installed() {
    static std::atomic<ForumRegistration*> registration{nullptr};
    return registration;
}

} // namespace

ForumRegistration* ForumRegistration::Installed() {
    return installed().load();
}

ForumRegistration* ForumRegistration::Install(ForumRegistration* registration) {
    return installed().exchange(registration);
}

bool AUtil::CheckIfUserIsRegistered(const std::shared_ptr<ForumSet>& forums) const {
    ForumRegistration* registration = ForumRegistration::Installed();
    if (!forums || registration == nullptr)
        return false;
    switch (registration->FindRegisteredForum(*forums)) {
    case ForumRegistration::Found::Registered:
        return true;
    case ForumRegistration::Found::Failed:
        return false;
    case ForumRegistration::Found::NotRegistered:
        break;
    }
    // The dialog only ends with Cancel: the user gives the command again once registered.
    registration->RunDialog(forums);
    return false;
}

QString AUtil::GetForumUser(const QString& alias) const {
    QString user;
    if (!alias.isEmpty())
        RegReadString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\KnowledgeBase\\") + alias,
                      QStringLiteral("Username"), user);
    return user;
}
