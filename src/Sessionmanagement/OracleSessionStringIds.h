#pragma once

// Ids of the string table's texts that the Oracle session manager shows.
namespace StringId {
inline constexpr int SessionmanagementNotAccessible = 335;
inline constexpr int OracleSessionsCaption = 524;
inline constexpr int SessionInfo = 525;
inline constexpr int SessionSid = 526;
inline constexpr int SessionUsername = 527;
inline constexpr int SessionStatus = 528;
inline constexpr int SessionServer = 529;
inline constexpr int SessionSchema = 530;
inline constexpr int SessionMachine = 531;
inline constexpr int SessionTerminal = 532;
inline constexpr int SessionProgram = 533;
inline constexpr int SessionType = 534;
inline constexpr int RefreshSessionmanagement = 535;
inline constexpr int KillProcess = 536;
inline constexpr int ShowProcessInformation = 537;
} // namespace StringId
