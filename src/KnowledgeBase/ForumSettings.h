#pragma once

#include <QString>
#include <memory>

class AForumClass;

// Where the two forums are reached: per-user settings under "Software\Korvane\KnowledgeBaseServers",
// subkeys "Maker" and "Second", values "Host", "Port", "Database", "User", "Password" (stored
// protected), "NeedInternet", "TlsCaFile", "AllowPlain" and, for the second forum, "Alias" and
// "ConnectMessage"; "ReadTimeout" of the key holds for both. Nothing of a forum's server is built
// into the program: without a stored host a forum is not set up. The forums' settings dialog
// writes them.
namespace ForumSettings {

QString keyName();
QString makerSubKey();
QString secondSubKey();

// One forum's stored settings over its defaults. The password is the unprotected text; a forum
// connects only over TLS with its certificate verified (against the CA file, or the system's
// store without one) unless plain connections are allowed, which they are by default only for a
// loopback host. An empty connect message stands for the default one naming the alias.
struct Server {
    QString host;
    QString port;
    QString database;
    QString user;
    QString password;
    QString caFile;
    QString alias;
    QString connectMessage;
    bool needInternet = true;
    bool allowPlain = false;
};
Server Read(const QString& subKey);
// Stores the forum's settings, the password protected; false when something could not be stored
// (no protection key: the password is then not written at all).
bool Write(const QString& subKey, const Server& server);
// Whether a host name means this machine itself.
bool IsLoopback(const QString& host);

// The maker's forum and the second forum, each with its settings over its defaults.
std::unique_ptr<AForumClass> MakeMakerForum();
std::unique_ptr<AForumClass> MakeSecondForum();

// How long a forum statement waits for its server's answer: "ReadTimeout" of the key, in seconds.
inline constexpr int DefaultReadTimeoutSeconds = 30;
int ReadTimeoutSeconds();
bool WriteReadTimeoutSeconds(int seconds);

} // namespace ForumSettings
