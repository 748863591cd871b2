/*
 * Gives the grid's commands short names of their own, each bound at compile time to an id from the
 * shared CommandId list. Code that uses these names follows a change of the shared ids once it is
 * compiled again.
 */
#pragma once

#include "platform/CommandIds.h"

// The commands of the result grid view and of the editor view that hands them over.
namespace GridCommand {
inline constexpr int FirstRecord = CommandId::FirstRecord;
inline constexpr int LastRecord = CommandId::LastRecord;
inline constexpr int GenerateSql = CommandId::GenerateSql;
// This one is bound to the editor's delete command; Delete further down is a separate constant
// with its own id.
inline constexpr int DeleteAll = CommandId::EditorDelete;
inline constexpr int EditRecord = CommandId::EditRecord;
inline constexpr int DeleteRecords = CommandId::DeleteRecords;
inline constexpr int InsertRecord = CommandId::InsertRecord;
inline constexpr int EditElementText = CommandId::EditElementText;
inline constexpr int Break = CommandId::Break;
inline constexpr int CancelStatement = CommandId::CancelStatement;
// Browse shares its id with ExecuteStatement, so a handler for either name receives the same
// command.
inline constexpr int Browse = CommandId::ExecuteStatement;
inline constexpr int Commit = CommandId::Commit;
inline constexpr int Rollback = CommandId::Rollback;
inline constexpr int FullScreen = CommandId::FullScreen;
inline constexpr int Close = CommandId::Close;
inline constexpr int Save = CommandId::FileSave;
inline constexpr int SaveAs = CommandId::SaveAs;
inline constexpr int Print = CommandId::FrameworkPrint;
inline constexpr int PrintDirect = CommandId::FrameworkPrintDirect;
inline constexpr int PrintPreview = CommandId::FrameworkPrintPreview;
inline constexpr int Cut = CommandId::Cut;
inline constexpr int Copy = CommandId::Copy;
inline constexpr int Paste = CommandId::Paste;
inline constexpr int Delete = CommandId::Delete;
} // namespace GridCommand
