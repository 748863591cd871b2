#pragma once

// Ids of the string table's texts that the Oracle lock manager shows.
namespace StringId {
inline constexpr int LockmanagementNotAccessible = 308;
inline constexpr int LockExpand = 405;
inline constexpr int LockLocks = 406;
inline constexpr int LockUsername = 407;
inline constexpr int LockOsUser = 408;
inline constexpr int LockSid = 409;
inline constexpr int LockStatus = 410;
inline constexpr int LockType = 411;
inline constexpr int LockModeHeld = 412;
inline constexpr int LockModeRequested = 413;
inline constexpr int LockObjectName = 414;
inline constexpr int LockObjectOwner = 415;
inline constexpr int LockObjectType = 416;
inline constexpr int LockResourceId1 = 417;
inline constexpr int LockResourceId2 = 418;
inline constexpr int LockProgram = 419;
inline constexpr int LockMachine = 420;
inline constexpr int RefreshLockmanagement = 422;
inline constexpr int LockKillProcess = 423;
inline constexpr int LockShowInformation = 424;
inline constexpr int LockKillAllSelectedProcesses = 425;
inline constexpr int OracleLocksCaption = 5214;
} // namespace StringId
