#include "KnowledgeBase/ForumSettings.h"

#include "KnowledgeBase/AForumClass.h"
#include "Settings/ARegKey.h"
#include "platform/PasswordProtection.h"
#include "platform/SecretText.h"

#include <QRegularExpression>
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
    const char* user;
    const char* port;
    const char* database;
};

const ForumDefaults MakerDefaults = {"", "3307", "korvane"};
const ForumDefaults SecondDefaults = {"korvane", "3306", ""};

QString path(const QString& subKey) {
    return ForumSettings::keyName() + QLatin1Char('\\') + subKey;
}

QString text(const QString& subKey, const char* value, const QString& fallback = QString()) {
    QString stored;
    return RegReadString(HKEY_LOCAL_MACHINE, path(subKey), QLatin1String(value), stored) ? stored : fallback;
}

// A switch stored as a number or as the text "0" / "1"; the fallback when neither is there.
bool flag(const QString& subKey, const char* value, bool fallback) {
    std::uint32_t number = 0;
    if (RegReadNumber(HKEY_LOCAL_MACHINE, path(subKey), QLatin1String(value), number))
        return number != 0;
    const QString stored = text(subKey, value).trimmed();
    return stored.isEmpty() ? fallback : stored != QLatin1String("0");
}

// Only the protected form is read: anything else (a password typed in clear into the file, one
// protected under another user's key) reads empty.
QString password(const QString& subKey) {
    const QString stored = text(subKey, "Password");
    if (!PasswordProtection::isProtected(stored))
        return QString();
    return PasswordProtection::unprotect(stored).value_or(QString());
}

QString connectMessageFor(const QString& alias) {
    return QStringLiteral("Try to connect to %1 internet forum").arg(alias);
}

const ForumDefaults& defaultsOf(const QString& subKey) {
    return subKey == ForumSettings::makerSubKey() ? MakerDefaults : SecondDefaults;
}

std::unique_ptr<AForumClass> makeForum(const ForumSettings::Server& server, const TopicIds& boards) {
    auto forum = std::make_unique<AForumClass>();
    forum->SetHost(server.host);
    forum->SetPort(server.port);
    forum->SetDatabase(server.database);
    forum->SetUser(server.user);
    forum->SetPassword(server.password);
    forum->SetNeedInternet(server.needInternet ? 1 : 0);
    forum->SetTls(server.caFile, server.allowPlain);
    forum->SetRegistryAlias(server.alias);
    forum->SetConnectMessage(server.connectMessage.isEmpty() ? connectMessageFor(server.alias)
                                                             : server.connectMessage);
    std::array<QString, ForumTopics::Count> ids;
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = QLatin1String(boards[i]);
    forum->SetTopicIds(ids);
    return forum;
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

bool IsLoopback(const QString& host) {
    // localhost, 127.0.0.0/8 and ::1, as the client library takes them.
    static const QRegularExpression loopback(
        QStringLiteral(
            "\\A(?:localhost|127(?:\\.(?:25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){3}|::1|0*:(?:0*:)*0*1)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return loopback.match(host.trimmed()).hasMatch();
}

Server Read(const QString& subKey) {
    const ForumDefaults& defaults = defaultsOf(subKey);
    Server server;
    server.host = text(subKey, "Host");
    server.port = text(subKey, "Port", QLatin1String(defaults.port));
    server.database = text(subKey, "Database", QLatin1String(defaults.database));
    server.user = text(subKey, "User", QLatin1String(defaults.user));
    server.password = password(subKey);
    server.caFile = text(subKey, "TlsCaFile");
    server.needInternet = flag(subKey, "NeedInternet", true);
    server.allowPlain = flag(subKey, "AllowPlain", IsLoopback(server.host));
    // The maker's forum goes by the program's name; the second one by the alias it is given.
    const bool isMaker = subKey == makerSubKey();
    server.alias = isMaker ? QStringLiteral("KorvaneSQL") : text(subKey, "Alias");
    if (!isMaker)
        server.connectMessage = text(subKey, "ConnectMessage");
    return server;
}

bool Write(const QString& subKey, const Server& server) {
    const QString key = path(subKey);
    auto write = [&key](const char* value, const QString& stored) {
        return RegWriteString(HKEY_LOCAL_MACHINE, key, QLatin1String(value), stored);
    };
    auto writeFlag = [&key](const char* value, bool on) {
        return RegWriteNumber(HKEY_LOCAL_MACHINE, key, QLatin1String(value), on ? 1 : 0);
    };
    QString protectedPassword =
        server.password.isEmpty() ? QString() : PasswordProtection::protect(server.password);
    bool stored = server.password.isEmpty() || !protectedPassword.isEmpty();
    if (stored)
        stored = write("Password", protectedPassword);
    SecretText::wipe(protectedPassword);
    stored = write("Host", server.host.trimmed()) && stored;
    stored = write("Port", server.port.trimmed()) && stored;
    stored = write("Database", server.database.trimmed()) && stored;
    stored = write("User", server.user) && stored;
    stored = write("TlsCaFile", server.caFile.trimmed()) && stored;
    stored = writeFlag("NeedInternet", server.needInternet) && stored;
    stored = writeFlag("AllowPlain", server.allowPlain) && stored;
    if (subKey != makerSubKey()) {
        stored = write("Alias", server.alias.trimmed()) && stored;
        stored = write("ConnectMessage", server.connectMessage) && stored;
    }
    return stored;
}

std::unique_ptr<AForumClass> MakeMakerForum() {
    return makeForum(Read(makerSubKey()), MakerBoards);
}

std::unique_ptr<AForumClass> MakeSecondForum() {
    return makeForum(Read(secondSubKey()), SecondBoards);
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

bool WriteReadTimeoutSeconds(int seconds) {
    return seconds > 0 && RegWriteNumber(HKEY_LOCAL_MACHINE, keyName(), QStringLiteral("ReadTimeout"),
                                         std::uint32_t(seconds));
}

} // namespace ForumSettings
