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

QString AUtil::GetForumUser(const QString& alias) const {
    QString user;
    if (!alias.isEmpty())
        RegReadString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\KnowledgeBase\\") + alias,
                      QStringLiteral("Username"), user);
    return user;
}
