#pragma once

#include "platform/CommandIds.h"

// Command ids of the SQL editor document and view.
namespace SqlEditorCommand {
inline constexpr int ReadOnly = 32800;
inline constexpr int Save = CommandId::FileSave;
inline constexpr int SaveAs = CommandId::SaveAs;
inline constexpr int LineNumbers = CommandId::LineNumbers;

inline constexpr int Browse = CommandId::ExecuteStatement;
inline constexpr int BrowseLine = CommandId::ExecuteCurrentLine;
inline constexpr int Break = CommandId::Break;
inline constexpr int BrowseBreak = CommandId::CancelStatement;
inline constexpr int Commit = CommandId::Commit;
inline constexpr int Rollback = CommandId::Rollback;
inline constexpr int Watchdog = CommandId::Watchdog;
inline constexpr int DeleteAll = CommandId::EditorDelete;
inline constexpr int Close = CommandId::Close;
inline constexpr int SaveObject = CommandId::SaveObject;
inline constexpr int GridStart = CommandId::FirstRecord;
inline constexpr int GridEnd = CommandId::LastRecord;
inline constexpr int GenerateSql = CommandId::GenerateSql;
inline constexpr int MacroManager = CommandId::MacroManager;
inline constexpr int PlayMacro = CommandId::PlayMacro;
inline constexpr int FileClose = CommandId::FileClose;

// View as: none, C++, Java, Oracle, MySQL, InterBase, Velocis, PostgreSQL, MS SQL Server.
inline constexpr int ViewAsNone = CommandId::ViewAsNone;
inline constexpr int ViewAsCpp = CommandId::ViewAsCpp;
inline constexpr int ViewAsJava = CommandId::ViewAsJava;
inline constexpr int ViewAsOracle = CommandId::ViewAsOracle;
inline constexpr int ViewAsMySql = CommandId::ViewAsMySql;
inline constexpr int ViewAsInterbase = CommandId::ViewAsInterbase;
inline constexpr int ViewAsVelocis = CommandId::ViewAsVelocis;
inline constexpr int ViewAsPostgreSQL = CommandId::ViewAsPostgreSQL;
inline constexpr int ViewAsMSSQL = CommandId::ViewAsMSSQL;
} // namespace SqlEditorCommand
