#include "support/TestServers.h"

#include <QFileInfo>
#include <QSettings>
#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString settingsPath() {
    return QStringLiteral(KORVANE_SOURCE_DIR "/build/test-servers/servers.ini");
}

// Something accepts TCP connections on the loopback port.
bool answers(const QString& host, const QString& port) {
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    if (!isNumber)
        return false;
    const int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socketId < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(number));
    const bool valid = ::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) == 1;
    const bool connected =
        valid && ::connect(socketId, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socketId);
    return connected;
}

} // namespace

namespace TestServers {

std::optional<ServerSettings> require(const QString& name) {
    if (!QFileInfo::exists(settingsPath()))
        return std::nullopt;
    QSettings file(settingsPath(), QSettings::IniFormat);
    if (!file.childGroups().contains(name))
        return std::nullopt;
    file.beginGroup(name);
    auto text = [&file](const char* key) { return file.value(QLatin1String(key)).toString(); };
    ServerSettings settings{name,
                            text("host"),
                            text("port"),
                            text("user"),
                            text("password"),
                            text("database"),
                            text("connect"),
                            text("admin_user"),
                            text("admin_password"),
                            text("dsn"),
                            text("odbcini"),
                            text("odbcsysini"),
                            text("maker_database"),
                            text("second_database"),
                            text("ca_file")};
    if (!settings.dsn.isEmpty())
        return QFileInfo::exists(settings.database) ? std::optional(settings) : std::nullopt;
    return answers(settings.host, settings.port) ? std::optional(settings) : std::nullopt;
}

QString missingMessage(const QString& name) {
    return QStringLiteral("the %1 test server is not running (settings %2); start the servers with "
                          "`scripts/test-servers start`")
        .arg(name, settingsPath());
}

bool underCi() {
    const char* ci = std::getenv("CI");
    return ci && QByteArray(ci).compare("true", Qt::CaseInsensitive) == 0;
}

void useOdbcFiles(const ServerSettings& settings) {
    ::setenv("ODBCINI", settings.odbcIni.toLocal8Bit().constData(), 1);
    ::setenv("ODBCSYSINI", settings.odbcSysIni.toLocal8Bit().constData(), 1);
}

} // namespace TestServers
