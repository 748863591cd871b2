#pragma once

#include <QString>
#include <memory>

class AForumClass;

// Where the two forums are reached: per-user settings under "Software\Korvane\KnowledgeBaseServers",
// subkeys "Maker" and "Second", values "Host", "Port", "Database", "User", "Password" (stored
// protected), "NeedInternet" and, for the second forum, "Alias" and "ConnectMessage". Nothing of a
// forum's server is built into the program: without a stored host a forum is not set up.
namespace ForumSettings {

QString keyName();
QString makerSubKey();
QString secondSubKey();

// The maker's forum and the second forum, each with its settings over its defaults.
std::unique_ptr<AForumClass> MakeMakerForum();
std::unique_ptr<AForumClass> MakeSecondForum();

// How long a forum statement waits for its server's answer: "ReadTimeout" of the key, in seconds.
inline constexpr int DefaultReadTimeoutSeconds = 30;
int ReadTimeoutSeconds();

} // namespace ForumSettings
