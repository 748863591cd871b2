#include "Shell/ConnectionFolderCommand.h"

#include "Dialogs/Login/AConnectionFolderDlg.h"
#include "Dialogs/Login/ConnectionFolderChoice.h"
#include "Kernel/ConnectionIds.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/WorkBarActions.h"

#include <array>

namespace ConnectionFolderCommand {

namespace {

using Insertion = void (*)(WorkBarActions& workBar, const APreferences& store, int index);

// The insertion of each folder page, with the profile's fields in the order the work bar takes
// them.
constexpr std::array<Insertion, 6> kInsertions{
    [](WorkBarActions& w, const APreferences& s, int i) {
        w.InsertNewConnection(ConnectionKinds::Oracle,
                              {s.GetOracleUser(i), s.GetOraclePassword(i), s.GetOracleConnectString(i)});
    },
    [](WorkBarActions& w, const APreferences& s, int i) {
        w.InsertNewConnection(ConnectionKinds::MySql,
                              {s.GetMySqlHost(i), s.GetMySqlPort(i), s.GetMySqlUser(i), s.GetMySqlPassword(i),
                               s.GetMySqlConnectString(i)});
    },
    [](WorkBarActions& w, const APreferences& s, int i) {
        w.InsertNewConnection(ConnectionKinds::Interbase,
                              {s.GetInterbaseUser(i), s.GetInterbasePassword(i), s.GetInterbaseDatabase(i),
                               s.GetInterbaseServername(i)});
    },
    [](WorkBarActions& w, const APreferences& s, int i) {
        w.InsertNewConnection(ConnectionKinds::Velocis,
                              {s.GetVelocisUser(i), s.GetVelocisPassword(i), s.GetVelocisServer(i)});
    },
    [](WorkBarActions& w, const APreferences& s, int i) {
        w.InsertNewConnection(ConnectionKinds::PostgreSQL,
                              {s.GetPostgreSQLHost(i), s.GetPostgreSQLPort(i), s.GetPostgreSQLUser(i),
                               s.GetPostgreSQLPassword(i), s.GetPostgreSQLDatabase(i)});
    },
    [](WorkBarActions& w, const APreferences& s, int i) {
        w.InsertNewConnection(ConnectionKinds::MSSQL, {s.GetMSSQLUser(i), s.GetMSSQLPassword(i),
                                                       s.GetMSSQLServer(i), s.GetMSSQLAuthentification(i)});
    },
};

} // namespace

int StartPage(const QString& startupDatabase) {
    const ConnectionKind* kind = ConnectionKinds::ofStartupName(startupDatabase);
    return kind != nullptr ? kind->folderPage : ConnectionKinds::Oracle.folderPage;
}

void OnConnectionFolder(WorkBarActions& workBar, APreferences& store) {
    const QString* options = store.GetDialogOptions();
    const int start = StartPage(options != nullptr ? options[Option::StartupDatabase] : QString());
    if (!AConnectionFolderDlg::ShowFolder(start))
        return;
    const int page = ConnectionFolderChoice::GetPage();
    const int entry = ConnectionFolderChoice::GetEntry();
    ConnectionFolderChoice::Reset();
    if (entry < 0 || page < 0 || page >= int(kInsertions.size()))
        return;
    kInsertions[std::size_t(page)](workBar, store, entry);
}

} // namespace ConnectionFolderCommand
