#include "Dialogs/OracleDialogs/CLoginDlg.h"

#include "Dialogs/Login/FolderItems.h"
#include "Dialogs/OracleDialogs/TnsNames.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace {

using FolderItems::StoredText;
using Kind = LoginField::Kind;

constexpr int OraclePage = 0;
// The plain file picture of the node images.
constexpr int AliasImage = 56;

constexpr std::array<LoginField, 3> kFields{{
    {CLoginDlg::User, "Username:", Kind::Edit, "Login Information"},
    {CLoginDlg::Password, "Password:", Kind::Password, "Login Information"},
    {CLoginDlg::Connect, "Connect String:", Kind::Edit, "Database"},
}};

std::vector<QString> profileTexts(const APreferences& store, int index) {
    return {StoredText(store.GetOracleUser(index)), StoredText(store.GetOraclePassword(index)),
            StoredText(store.GetOracleConnectString(index))};
}

QString itemText(const APreferences& store, int index) {
    return FolderItems::page(OraclePage).itemText(store, index);
}

std::vector<LoginListItem> aliasItems() {
    std::vector<LoginListItem> items;
    const QString noUser = Strings::load(StringId::DefaultServerName);
    for (const QString& alias : TnsNames::GetTnsNamesOra())
        items.push_back(
            {AliasImage, QStringLiteral("%1 - %2").arg(alias, noUser), {QString(), QString(), alias}});
    return items;
}

const LoginSystem kSystem{
    147,
    "Connect to Database (Oracle)",
    "&Ok",
    "CLoginDlg",
    "Oracleconnection detected",
    OraclePage,
    (1 << 1) | (1 << 2),
    CLoginDlg::ProfileList,
    23,
    CLoginDlg::Delete,
    CLoginDlg::Folder,
    kFields,
    0,
    1,
    -1,
    [](const APreferences& store) { return store.GetLastOracleConnectionIndex(); },
    itemText,
    profileTexts,
    [](APreferences& store, int index) { store.DropOracleConnectionAt(index); },
    [](APreferences& store, std::vector<QString>& t) { store.SetNewOracleConnection(&t[0], &t[1], &t[2]); },
    []() -> std::unique_ptr<AConnection> { return std::make_unique<AOracleConnection>(); },
    [](AConnection& connection, std::vector<QString>& t) {
        return static_cast<AOracleConnection&>(connection).connect(t[0], t[1], t[2]) == 0;
    },
    aliasItems,
    LoginTraceStyle::Calls,
    // The session user, which Cancel breaks at the server.
    [](AConnection& connection, const std::vector<QString>&) {
        static_cast<AOracleConnection&>(connection).ReadSessionUser();
        return true;
    },
};

} // namespace

CLoginDlg::CLoginDlg(QWidget* parent) : TypedLoginDlg(kSystem, parent) {}
