#pragma once

// Command ids of the SQL editor document and view.
namespace SqlEditorCommand {
inline constexpr int ReadOnly = 32800;
inline constexpr int Save = 32857;
inline constexpr int SaveAs = 32970;
inline constexpr int LineNumbers = 8731;

inline constexpr int Browse = 32911;
inline constexpr int BrowseLine = 32927;
inline constexpr int Break = 32908;
inline constexpr int BrowseBreak = 32912;
inline constexpr int Commit = 32917;
inline constexpr int Rollback = 32918;
inline constexpr int Watchdog = 32919;
inline constexpr int DeleteAll = 8737;
inline constexpr int Close = 32952;
inline constexpr int SaveObject = 32851;
inline constexpr int GridStart = 8734;
inline constexpr int GridEnd = 8735;
inline constexpr int GenerateSql = 8736;
inline constexpr int MacroManager = 8741;
inline constexpr int PlayMacro = 8743;
inline constexpr int FileClose = 57602;

// View as: none, C++, Java, Oracle, MySQL, InterBase, Velocis, PostgreSQL, MS SQL Server.
inline constexpr int ViewAsNone = 32877;
inline constexpr int ViewAsCpp = 32878;
inline constexpr int ViewAsJava = 32880;
inline constexpr int ViewAsOracle = 32893;
inline constexpr int ViewAsMySql = 32894;
inline constexpr int ViewAsInterbase = 32928;
inline constexpr int ViewAsVelocis = 32935;
inline constexpr int ViewAsPostgreSQL = 8732;
inline constexpr int ViewAsMSSQL = 8733;
} // namespace SqlEditorCommand
