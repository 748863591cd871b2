#pragma once

// Ids of the string table's texts that the MySQL user manager shows.
namespace StringId {
inline constexpr int MySqlUserCaption = 796;
inline constexpr int UsermanagerUser = 797;
inline constexpr int UsermanagerHost = 798;
inline constexpr int UsermanagerSelect = 799;
inline constexpr int UsermanagerInsert = 800;
inline constexpr int UsermanagerUpdate = 801;
inline constexpr int UsermanagerDelete = 802;
inline constexpr int UsermanagerCreate = 803;
inline constexpr int UsermanagerDrop = 804;
inline constexpr int UsermanagerReload = 805;
inline constexpr int UsermanagerShutdown = 806;
inline constexpr int UsermanagerProcess = 807;
inline constexpr int UsermanagerFile = 808;
inline constexpr int UsermanagerGrant = 809;
inline constexpr int UsermanagerReference = 810;
inline constexpr int UsermanagerIndex = 811;
inline constexpr int UsermanagerAlter = 812;
inline constexpr int RevokeAllPrivilegesQuestion = 818;
inline constexpr int GrantAllPrivilegesQuestion = 819;
inline constexpr int TogglePrivilegesQuestion = 821;
inline constexpr int UnsavedPrivilegesQuestion = 822;
inline constexpr int PrivilegesNotChanged = 823;
inline constexpr int PrivilegesChanged = 824;
inline constexpr int EntriesDeleted = 871;
inline constexpr int DeleteEntriesQuestion = 872;
inline constexpr int DeleteSelectedEntries = 873;
inline constexpr int DeleteActiveEntry = 874;
} // namespace StringId
