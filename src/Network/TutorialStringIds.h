#pragma once

// Ids of the string table's texts of the tutorials and their download.
namespace StringId {
inline constexpr int TutorialStatusHeader = 918;
inline constexpr int TutorialDescriptionHeader = 919;
inline constexpr int TutorialDateHeader = 920;
inline constexpr int TutorialReady = 921;
inline constexpr int TutorialLoading = 922;
inline constexpr int TutorialCreateIndexQuestion = 923;
inline constexpr int TutorialCreatingIndex = 924;
inline constexpr int TutorialIndexError = 925;
inline constexpr int TutorialUnknownDescription = 926;
inline constexpr int TutorialInstalled = 927;
inline constexpr int TutorialNameHeader = 928;
inline constexpr int TutorialDeleteQuestion = 929;
inline constexpr int TutorialStarting = 930;
inline constexpr int TutorialIndexNotFound = 931;
inline constexpr int TutorialLookingFor = 932;
inline constexpr int TutorialUpdate = 933;
inline constexpr int TutorialNew = 934;
inline constexpr int TutorialUnknownStatus = 935;
inline constexpr int TutorialDownloadQuestion = 936;
inline constexpr int TutorialServerIndexError = 937;
inline constexpr int TutorialDeleted = 938;
inline constexpr int TutorialSelectAll = 939;
inline constexpr int TutorialSelectUpdates = 940;
inline constexpr int TutorialSelectNew = 941;
inline constexpr int TutorialUnselectAll = 942;
inline constexpr int TutorialDownloadError = 943;
inline constexpr int TutorialStopCommunication = 944;
inline constexpr int TutorialDeleteLine = 945;
inline constexpr int TutorialNoServerIndex = 950;
inline constexpr int TutorialNothingNew = 951;
} // namespace StringId
