#pragma once

// Ids of the string table's texts that only the knowledge base shows.
namespace StringId {
inline constexpr int ForumColumnStatus = 952;
inline constexpr int ForumColumnThread = 953;
inline constexpr int ForumColumnStarter = 954;
inline constexpr int ForumColumnReplies = 955;
inline constexpr int ForumColumnViews = 956;
inline constexpr int ForumWelcome = 957;
inline constexpr int ForumColumnLastPost = 958;
inline constexpr int ForumStopConnecting = 959;
inline constexpr int ForumSmallIcons = 960;
inline constexpr int ForumBigIcons = 961;
inline constexpr int ForumRegisteredMembers = 966;
inline constexpr int ForumUnknown = 967;
inline constexpr int ForumRefreshEntries = 971;
inline constexpr int ForumTitle = 972;
inline constexpr int ForumAccountForum = 1015;
inline constexpr int ForumAccountStatus = 1016;
inline constexpr int ForumAccountRegistered = 1017;
inline constexpr int ForumActive = 1018;
inline constexpr int ForumInactive = 1019;
inline constexpr int ForumNotRegistered = 1020;
inline constexpr int ForumRegistered = 1021;
inline constexpr int ForumUserFound = 1022;
inline constexpr int ForumUserNotFound = 1023;
inline constexpr int ForumWrongUserOrPassword = 1024;
inline constexpr int ForumSelectForum = 1025;
inline constexpr int ForumNotFound = 1026;
inline constexpr int ForumRegisteredNotChecked = 1027;
inline constexpr int ForumNowRegistered = 1028;
inline constexpr int ForumRegisteredAs = 1029;
inline constexpr int ForumUnknownUser = 1030;
inline constexpr int ForumNeedEmail = 1031;
inline constexpr int ForumPasswordNotConfirmed = 1032;
inline constexpr int ForumNotice = 1118;
inline constexpr int ForumEmptyUserName = 1123;
inline constexpr int ForumNotSetUp = 1124;
inline constexpr int ForumConnectFailed = 1130;
inline constexpr int ForumOffersNoTls = 1131;
inline constexpr int ForumNoneConnected = 1132;
inline constexpr int ForumWithoutAlias = 1133;
inline constexpr int ForumAccountNotStored = 1134;
inline constexpr int ForumNoInternet = 5103;
inline constexpr int ForumUserExists = 5106;
} // namespace StringId
