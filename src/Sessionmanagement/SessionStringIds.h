#pragma once

// Ids of the string table's texts that the process and session managers show.
namespace StringId {
inline constexpr int KillAllProcessesQuestion = 310;
inline constexpr int KillProcessQuestion = 312;
inline constexpr int KillAllSelectedProcesses = 538;
inline constexpr int MySqlProcessesCaption = 713;
inline constexpr int ProcessUser = 714;
inline constexpr int ProcessHost = 715;
inline constexpr int ProcessDb = 716;
inline constexpr int ProcessCommand = 717;
inline constexpr int ProcessTime = 718;
inline constexpr int ProcessState = 719;
inline constexpr int ProcessInfo = 720;
inline constexpr int ProcessActive = 721;
inline constexpr int RefreshProcessmanagement = 723;
inline constexpr int ProcessId = 724;
} // namespace StringId
