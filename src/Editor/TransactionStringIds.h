#pragma once

// The SQL editor's texts about ending the grid session's transaction.
namespace TransactionStringId {
inline constexpr int NothingToCommit = 9230;
inline constexpr int NothingToRollBack = 9231;
inline constexpr int CommitOnCloseQuestion = 9232;
inline constexpr int MySqlCommitted = 9234;
inline constexpr int MySqlRolledBack = 9235;
inline constexpr int CloseAwaitsServer = 9238;
} // namespace TransactionStringId
