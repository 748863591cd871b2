#pragma once

// The commands of the result grid view and of the editor view that hands them over.
namespace GridCommand {
inline constexpr int FirstRecord = 8734;
inline constexpr int LastRecord = 8735;
inline constexpr int GenerateSql = 8736;
inline constexpr int DeleteAll = 8737;
inline constexpr int EditRecord = 8739;
inline constexpr int DeleteRecords = 1133;
inline constexpr int InsertRecord = 1134;
inline constexpr int EditElementText = 32827;
inline constexpr int Break = 32908;
inline constexpr int Browse = 32911;
inline constexpr int Commit = 32917;
inline constexpr int Rollback = 32918;
inline constexpr int FullScreen = 32842;
inline constexpr int Close = 32952;
inline constexpr int Save = 32857;
inline constexpr int SaveAs = 32970;
inline constexpr int Print = 57607;
inline constexpr int PrintDirect = 57608;
inline constexpr int PrintPreview = 57609;
inline constexpr int Cut = 57635;
inline constexpr int Copy = 57634;
inline constexpr int Paste = 57637;
inline constexpr int Delete = 32798;
} // namespace GridCommand
