#pragma once

#include <QString>

// Where the program keeps its recent files and which commands reopen them.
namespace RecentFileList {
inline const QString Key = QStringLiteral("Software\\Korvane\\Recent Files");
inline constexpr int MaxEntries = 10;
// Entry n (1 to 10) is reopened by command FirstCommand - 1 + n.
inline constexpr int FirstCommand = 8706;
inline constexpr int LastCommand = FirstCommand + MaxEntries - 1;
} // namespace RecentFileList
