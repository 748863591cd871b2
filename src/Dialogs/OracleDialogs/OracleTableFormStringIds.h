#pragma once

// Ids of the string table's texts that the Oracle table editor and its column grid show.
namespace StringId {
inline constexpr int OracleColumnNameHeader = 438;
inline constexpr int OracleColumnTypeHeader = 439;
inline constexpr int OracleColumnLenHeader = 440;
inline constexpr int OracleColumnScaleHeader = 441;
inline constexpr int OracleColumnNotNullHeader = 442;
inline constexpr int OracleColumnDefaultHeader = 443;
inline constexpr int OracleColumnCommentHeader = 444;
inline constexpr int OracleTableNotCreated = 5081;
inline constexpr int OracleTableCreated = 5082;
inline constexpr int OracleTableCommentFailed = 5084;
inline constexpr int OracleTableNotAltered = 5096;
inline constexpr int OracleTableAltered = 5097;
inline constexpr int OracleTableNotModified = 5098;
inline constexpr int OracleTableNotFound = 9434;
inline constexpr int OracleClusterBoxNotAvailable = 9435;
inline constexpr int OracleDefaultSentAsTyped = 9436;
} // namespace StringId
