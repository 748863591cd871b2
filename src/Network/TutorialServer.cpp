#include "Network/TutorialServer.h"

#include "Network/NetworkModule.h"
#include "Settings/ARegKey.h"

namespace TutorialServer {

namespace {

const QString Key = QStringLiteral("Software\\Korvane");

} // namespace

QUrl Address() {
    QString text;
    if (!RegReadString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialServer"), text)) {
        return {};
    }
    const QUrl address(text.trimmed(), QUrl::StrictMode);
    return IsUsableAddress(address) ? address : QUrl();
}

QString HostName() {
    return Address().host();
}

int TimeoutSeconds() {
    QString text;
    bool number = false;
    const int seconds = RegReadString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialTimeout"), text)
                            ? text.trimmed().toInt(&number)
                            : 0;
    return number && seconds > 0 ? seconds : DefaultTimeoutSeconds;
}

bool IsUsableAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty()) {
        return false;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    return scheme == QLatin1String("http") && NetworkModule::Calls().isLoopbackHost(address.host());
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           !name.contains(QLatin1String(".."));
}

QUrl FileUrl(const QUrl& server, const QString& name) {
    QUrl url;
    url.setScheme(server.scheme());
    url.setHost(server.host());
    url.setPort(server.port());
    url.setPath(QLatin1String(DownloadPath) + name, QUrl::DecodedMode);
    return url;
}

} // namespace TutorialServer
