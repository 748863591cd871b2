#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"

#include "Dialogs/Login/FolderItems.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Settings/Preferences/APreferences.h"

#include <array>

namespace {

using FolderItems::StoredText;
using Kind = LoginField::Kind;

constexpr int VelocisPage = 3;

constexpr std::array<LoginField, 3> kFields{{
    {AVelocisLoginDlg::User, "Username:", Kind::Edit, "Login Information"},
    {AVelocisLoginDlg::Password, "Password:", Kind::Password, "Login Information"},
    {AVelocisLoginDlg::Server, "Server:", Kind::UpperEdit, "Database"},
}};

std::vector<QString> profileTexts(const APreferences& store, int index) {
    return {StoredText(store.GetVelocisUser(index)), StoredText(store.GetVelocisPassword(index)),
            StoredText(store.GetVelocisServer(index))};
}

QString itemText(const APreferences& store, int index) {
    return FolderItems::page(VelocisPage).itemText(store, index);
}

const LoginSystem kSystem{
    8610,
    "Connect to Database (Velocis)",
    "&Ok",
    "AVelocisLoginDlg",
    nullptr,
    VelocisPage,
    (1 << 0) | (1 << 1) | (1 << 2),
    AVelocisLoginDlg::ProfileList,
    103,
    AVelocisLoginDlg::Delete,
    AVelocisLoginDlg::Folder,
    kFields,
    0,
    1,
    -1,
    [](const APreferences& store) { return store.GetLastVelocisConnectionIndex(); },
    itemText,
    profileTexts,
    [](APreferences& store, int index) { store.DropVelocisConnectionAt(index); },
    [](APreferences& store, std::vector<QString>& t) { store.SetNewVelocisConnection(&t[0], &t[1], &t[2]); },
    []() -> std::unique_ptr<AConnection> { return std::make_unique<AVelocisConnection>(); },
    [](AConnection& connection, std::vector<QString>& t) {
        auto& velocis = static_cast<AVelocisConnection&>(connection);
        if (velocis.connect(&t[0], &t[1], &t[2]) == 0)
            return true;
        // A box only when the driver gives a native error code.
        velocis.display_error(nullptr);
        return false;
    },
    nullptr,
    LoginTraceStyle::StartEnd,
};

} // namespace

AVelocisLoginDlg::AVelocisLoginDlg(QWidget* parent) : TypedLoginDlg(kSystem, parent) {}
