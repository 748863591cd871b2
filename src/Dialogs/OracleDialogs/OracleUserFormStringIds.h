#pragma once

// Ids of the string table's texts that the Oracle user editor shows.
namespace StringId {
inline constexpr int OracleUserFormTitle = 852;
inline constexpr int OracleUserCreated = 860;
inline constexpr int OracleUserGroup = 909;
inline constexpr int OracleUserdatasTab = 1117;
inline constexpr int OracleUserNotFound = 9574;
} // namespace StringId
