#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"

#include "Dialogs/Login/FolderItems.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace {

using FolderItems::StoredText;
using Kind = LoginField::Kind;

constexpr std::array<LoginField, 5> kFields{{
    {APostgreSQLLoginDlg::User, "Username:", Kind::Edit, "Login Information"},
    {APostgreSQLLoginDlg::Password, "Password:", Kind::Password, "Login Information"},
    {APostgreSQLLoginDlg::Host, "Host:", Kind::Edit, "Database"},
    {APostgreSQLLoginDlg::Port, "Port:", Kind::Edit, "Database"},
    {APostgreSQLLoginDlg::Database, "Database:", Kind::ComboEdit, "Database"},
}};

QString itemText(const APreferences& store, int index) {
    QString host = StoredText(store.GetPostgreSQLHost(index)).trimmed();
    if (host.isEmpty())
        host = Strings::load(StringId::DefaultServerName);
    return QStringLiteral("%1:%2 - %3 (%4)")
        .arg(host.toLower(), StoredText(store.GetPostgreSQLPort(index)),
             StoredText(store.GetPostgreSQLUser(index)), StoredText(store.GetPostgreSQLDatabase(index)));
}

std::vector<QString> profileTexts(const APreferences& store, int index) {
    return {StoredText(store.GetPostgreSQLUser(index)), StoredText(store.GetPostgreSQLPassword(index)),
            StoredText(store.GetPostgreSQLHost(index)), StoredText(store.GetPostgreSQLPort(index)),
            StoredText(store.GetPostgreSQLDatabase(index))};
}

const LoginSystem kSystem{
    8620,
    "Connect to Database (PostgreSQL)",
    "&Ok",
    "APostgreSQLLoginDlg",
    "PostgreSQL connection detected",
    4,
    (1 << 0) | (1 << 1) | (1 << 2),
    APostgreSQLLoginDlg::ProfileList,
    132,
    APostgreSQLLoginDlg::Delete,
    APostgreSQLLoginDlg::Folder,
    kFields,
    0,
    1,
    3,
    [](const APreferences& store) { return store.GetLastPostgreSQLConnectionIndex(); },
    itemText,
    profileTexts,
    [](APreferences& store, int index) { store.DropPostgreSQLConnectionAt(index); },
    [](APreferences& store, std::vector<QString>& t) {
        store.SetNewPostgreSQLConnection(&t[0], &t[1], &t[2], &t[3], &t[4]);
    },
    []() -> std::unique_ptr<AConnection> { return std::make_unique<APostgreSQLConnection>(); },
    [](AConnection& connection, std::vector<QString>& t) {
        return static_cast<APostgreSQLConnection&>(connection).connect(&t[0], &t[1], &t[2], &t[3], &t[4]) ==
               0;
    },
};

} // namespace

APostgreSQLLoginDlg::APostgreSQLLoginDlg(QWidget* parent) : TypedLoginDlg(kSystem, parent) {}
