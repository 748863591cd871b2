#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

#include "DBUtilities/OracleLibraryStatements.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"

namespace {

// The output lines, filled with the schema and the library's name.
constexpr int LibraryNotCreated = 5048;
constexpr int LibraryCreated = 5049;
constexpr int LibraryNotAltered = 5050;
constexpr int LibraryAltered = 5051;
constexpr int LibraryNotModified = 5052;
// An object the dictionary no longer holds when the form loads it.
constexpr int LibraryNotFound = 9572;

AOraclePathObjectDlg::Kind LibraryKind() {
    AOraclePathObjectDlg::Kind kind{318,
                                    StringId::OracleLibraryTitle,
                                    112,
                                    AOracleLibraryDlg::Schema,
                                    AOracleLibraryDlg::Library,
                                    AOracleLibraryDlg::FileSpec,
                                    "Library",
                                    "File specification :",
                                    25,
                                    "",
                                    "SELECT owner,        library_name,        file_spec FROM   "
                                    "sys.all_libraries WHERE  owner = %1 AND    "
                                    "library_name = %2",
                                    "SELECT library_name FROM   sys.all_libraries WHERE  owner = %1",
                                    LibraryNotCreated,
                                    LibraryCreated,
                                    LibraryNotAltered,
                                    LibraryAltered,
                                    LibraryNotModified,
                                    LibraryNotFound,
                                    {}};
    kind.build = [](const QString& owner, const QString& name, const QString& fileSpec, const QString& loaded,
                    bool alter) {
        const OracleLibraryStatements::Form form{owner, name, fileSpec, loaded};
        return alter ? OracleLibraryStatements::Alter(form) : OracleLibraryStatements::Create(form);
    };
    return kind;
}

} // namespace

AOracleLibraryDlg::AOracleLibraryDlg() : AOraclePathObjectDlg(LibraryKind()) {}
