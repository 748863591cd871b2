#include "KnowledgeBase/ForumSettings.h"

#include "KnowledgeBase/AForumClass.h"
#include "Settings/ARegKey.h"
#include "platform/PasswordProtection.h"

#include <array>

namespace {

using TopicIds = std::array<const char*, ForumTopics::Count>;

// The boards of each forum behind the 28 topics, in the order of the topic table.
constexpr TopicIds MakerBoards = {"3",  "2",  "36", "4",  "5",  "-1", "-1", "32", "-1", "-1",
                                  "8",  "-1", "18", "-1", "-1", "-1", "-1", "-1", "10", "-1",
                                  "-1", "-1", "-1", "-1", "-1", "13", "-1", "-1"};
constexpr TopicIds SecondBoards = {"-1",  "-1", "-1", "4",   "5",   "6",  "81",  "7",   "8",  "82",
                                   "-1",  "9",  "11", "193", "12",  "13", "14",  "192", "15", "84",
                                   "115", "85", "86", "167", "116", "22", "188", "189"};

struct ForumDefaults {
    const char* subKey;
    const char* user;
    const char* port;
    const char* database;
    const TopicIds& boards;
};

QString text(const QString& subKey, const char* value, const QString& fallback = QString()) {
    QString stored;
    const QString path = ForumSettings::keyName() + QLatin1Char('\\') + subKey;
    return RegReadString(HKEY_LOCAL_MACHINE, path, QLatin1String(value), stored) ? stored : fallback;
}

int needInternet(const QString& subKey) {
    const QString path = ForumSettings::keyName() + QLatin1Char('\\') + subKey;
    std::uint32_t number = 1;
    if (RegReadNumber(HKEY_LOCAL_MACHINE, path, QStringLiteral("NeedInternet"), number))
        return number == 0 ? 0 : 1;
    return text(subKey, "NeedInternet").trimmed() == QLatin1String("0") ? 0 : 1;
}

// Only the protected form is read: anything else (a password typed in clear into the file, one
// protected under another user's key) reads empty.
QString password(const QString& subKey) {
    const QString stored = text(subKey, "Password");
    if (!PasswordProtection::isProtected(stored))
        return QString();
    return PasswordProtection::unprotect(stored).value_or(QString());
}

std::unique_ptr<AForumClass> makeForum(const ForumDefaults& defaults) {
    const QString subKey = QLatin1String(defaults.subKey);
    auto forum = std::make_unique<AForumClass>();
    forum->SetHost(text(subKey, "Host"));
    forum->SetPort(text(subKey, "Port", QLatin1String(defaults.port)));
    forum->SetDatabase(text(subKey, "Database", QLatin1String(defaults.database)));
    forum->SetUser(text(subKey, "User", QLatin1String(defaults.user)));
    forum->SetPassword(password(subKey));
    forum->SetNeedInternet(needInternet(subKey));
    std::array<QString, ForumTopics::Count> ids;
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = QLatin1String(defaults.boards[i]);
    forum->SetTopicIds(ids);
    return forum;
}

QString connectMessageFor(const QString& alias) {
    return QStringLiteral("Try to connect to %1 internet forum").arg(alias);
}

} // namespace

namespace ForumSettings {

QString keyName() {
    return QStringLiteral("Software\\Korvane\\KnowledgeBaseServers");
}

QString makerSubKey() {
    return QStringLiteral("Maker");
}

QString secondSubKey() {
    return QStringLiteral("Second");
}

std::unique_ptr<AForumClass> MakeMakerForum() {
    auto forum = makeForum({"Maker", "", "3307", "korvane", MakerBoards});
    forum->SetRegistryAlias(QStringLiteral("KorvaneSQL"));
    forum->SetConnectMessage(connectMessageFor(QStringLiteral("KorvaneSQL")));
    return forum;
}

std::unique_ptr<AForumClass> MakeSecondForum() {
    auto forum = makeForum({"Second", "korvane", "3306", "", SecondBoards});
    const QString alias = text(secondSubKey(), "Alias");
    forum->SetRegistryAlias(alias);
    forum->SetConnectMessage(text(secondSubKey(), "ConnectMessage", connectMessageFor(alias)));
    return forum;
}

int ReadTimeoutSeconds() {
    std::uint32_t seconds = 0;
    if (RegReadNumber(HKEY_LOCAL_MACHINE, keyName(), QStringLiteral("ReadTimeout"), seconds) && seconds > 0)
        return static_cast<int>(seconds);
    QString stored;
    bool isNumber = false;
    const int value = RegReadString(HKEY_LOCAL_MACHINE, keyName(), QStringLiteral("ReadTimeout"), stored)
                          ? stored.trimmed().toInt(&isNumber)
                          : 0;
    return isNumber && value > 0 ? value : DefaultReadTimeoutSeconds;
}

} // namespace ForumSettings
