#pragma once

#include <QString>
#include <QUrl>

// Where the tutorials come from: the server named by the per-user setting "TutorialServer" of
// "Software\Korvane" (scheme, host and port, for instance "https://example.org:8443"). There is
// no default: without the setting nothing goes on the network. Tutorials come over HTTPS with
// the certificates checked; plain HTTP is taken only from a loopback address.
namespace TutorialServer {

// The folder of the tutorial files on the server and the name of its index.
inline constexpr const char* DownloadPath = "/download/viewlet/";
inline constexpr const char* IndexName = "installedviewlet.ivl";
// A stalled transfer ends after this many seconds unless "TutorialTimeout" says otherwise.
inline constexpr int DefaultTimeoutSeconds = 30;

// The server's address; invalid when none is set or the address may not be used.
QUrl Address();
// The host name the status line names.
QString HostName();
int TimeoutSeconds();
// True for a scheme, host and port that may be used: https, or http on a loopback address.
bool IsUsableAddress(const QUrl& address);
// A name that stays a file name in one folder: no "/", "\", ":" or "..".
bool IsPlainFileName(const QString& name);
// The address of a file in the download folder; the name is percent-encoded into the path.
QUrl FileUrl(const QUrl& server, const QString& name);

} // namespace TutorialServer
