#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"

#include "DBUtilities/OracleDirectoryStatements.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"

namespace {

// The output lines, filled with the directory's name.
constexpr int DirectoryCreated = 5055;
constexpr int DirectoryNotAltered = 5056;
constexpr int DirectoryAltered = 5057;
constexpr int DirectoryNotModified = 5058;
// An object the dictionary no longer holds when the form loads it.
constexpr int DirectoryNotFound = 9571;
constexpr int DirectoryNotCreated = 5059;

AOraclePathObjectDlg::Kind DirectoryKind() {
    AOraclePathObjectDlg::Kind kind{340,
                                    StringId::OracleDirectoryTitle,
                                    104,
                                    0,
                                    AOracleDirectoryDlg::Directory,
                                    AOracleDirectoryDlg::PathName,
                                    "Directory :",
                                    "Path name :",
                                    41,
                                    "SYS",
                                    "SELECT owner,        directory_name,        directory_path FROM   "
                                    "sys.all_directories WHERE  owner = %1 "
                                    "AND    directory_name = %2",
                                    "SELECT directory_name FROM   sys.all_directories WHERE  owner = %1",
                                    DirectoryNotCreated,
                                    DirectoryCreated,
                                    DirectoryNotAltered,
                                    DirectoryAltered,
                                    DirectoryNotModified,
                                    DirectoryNotFound,
                                    {}};
    kind.build = [](const QString&, const QString& name, const QString& path, const QString& loadedPath,
                    bool alter) {
        const OracleDirectoryStatements::Form form{name, path, loadedPath};
        return alter ? OracleDirectoryStatements::Alter(form) : OracleDirectoryStatements::Create(form);
    };
    return kind;
}

} // namespace

AOracleDirectoryDlg::AOracleDirectoryDlg() : AOraclePathObjectDlg(DirectoryKind()) {}
