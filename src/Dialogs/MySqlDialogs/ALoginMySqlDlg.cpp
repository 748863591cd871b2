#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"

#include "Dialogs/Login/FolderItems.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Settings/Preferences/APreferences.h"

#include <array>

namespace {

using FolderItems::StoredText;
using Kind = LoginField::Kind;

constexpr int MySqlPage = 1;

constexpr std::array<LoginField, 5> kFields{{
    {ALoginMySqlDlg::User, "L&ogin ID : ", Kind::Edit, nullptr},
    {ALoginMySqlDlg::Password, "&Password :", Kind::Password, nullptr},
    {ALoginMySqlDlg::Host, "Host :", Kind::Edit, nullptr},
    {ALoginMySqlDlg::Port, "Port :", Kind::Edit, nullptr},
    {ALoginMySqlDlg::Database, "Database :", Kind::Edit, nullptr},
}};

std::vector<QString> profileTexts(const APreferences& store, int index) {
    return {StoredText(store.GetMySqlUser(index)), StoredText(store.GetMySqlPassword(index)),
            StoredText(store.GetMySqlHost(index)), StoredText(store.GetMySqlPort(index)),
            StoredText(store.GetMySqlConnectString(index))};
}

// The list names a login as the connection folder does.
QString itemText(const APreferences& store, int index) {
    return FolderItems::page(MySqlPage).itemText(store, index);
}

const LoginSystem kSystem{
    244,
    "Connect to Server (MySql)",
    "&OK",
    nullptr,
    nullptr,
    MySqlPage,
    (1 << 0) | (1 << 2),
    ALoginMySqlDlg::ProfileList,
    47,
    ALoginMySqlDlg::Delete,
    ALoginMySqlDlg::Folder,
    kFields,
    0,
    1,
    3,
    [](const APreferences& store) { return store.GetLastMySqlConnectionIndex(); },
    itemText,
    profileTexts,
    [](APreferences& store, int index) { store.DropMySqlConnectionAt(index); },
    [](APreferences& store, std::vector<QString>& t) {
        store.SetNewMySqlConnection(&t[2], &t[3], &t[0], &t[1], &t[4]);
    },
    []() -> std::unique_ptr<AConnection> { return std::make_unique<AMySqlConnection>(); },
    [](AConnection& connection, std::vector<QString>& t) {
        // connect reports a failure as true.
        return !static_cast<AMySqlConnection&>(connection).connect(&t[2], &t[0], &t[1], &t[3]);
    },
    nullptr,
    LoginTraceStyle::Calls,
    // The database typed becomes the session's in the login's own trip.
    [](AConnection& connection, const std::vector<QString>& t) {
        return t[4].isEmpty() || static_cast<AMySqlConnection&>(connection).SelectDatabase(t[4]);
    },
};

} // namespace

ALoginMySqlDlg::ALoginMySqlDlg() : TypedLoginDlg(kSystem, nullptr) {}
