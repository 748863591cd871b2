#include "Dialogs/MSSQLDialogs/AMSSQLLoginDlg.h"

#include "Dialogs/Login/FolderItems.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace {

using FolderItems::StoredText;
using Kind = LoginField::Kind;

constexpr int MSSQLPage = 5;
const QString WindowsNt = QStringLiteral("Windows NT");

constexpr std::array<LoginChoice, 2> kAuthentications{{
    {AMSSQLLoginDlg::SqlServerAuthentication, "  SQL Server and Windows NT", "SQL Server"},
    {AMSSQLLoginDlg::WindowsNtOnly, "  Windows NT only", "Windows NT"},
}};

constexpr std::array<LoginField, 4> kFields{{
    {AMSSQLLoginDlg::User, "Username:", Kind::Edit, "Login Information"},
    {AMSSQLLoginDlg::Password, "Password:", Kind::Password, "Login Information"},
    {AMSSQLLoginDlg::Server, "Server:", Kind::Edit, "Database"},
    {AMSSQLLoginDlg::Authentication, "Authentifikation:", Kind::Radio, "Database", kAuthentications},
}};

std::vector<QString> profileTexts(const APreferences& store, int index) {
    return {StoredText(store.GetMSSQLUser(index)), StoredText(store.GetMSSQLPassword(index)),
            StoredText(store.GetMSSQLServer(index)), StoredText(store.GetMSSQLAuthentification(index))};
}

QString itemText(const APreferences& store, int index) {
    const QString noName = Strings::load(StringId::DefaultServerName);
    QString server = StoredText(store.GetMSSQLServer(index)).trimmed();
    QString user = StoredText(store.GetMSSQLUser(index));
    return QStringLiteral("%1:%2 - %3")
        .arg(server.isEmpty() ? noName : server.toLower(), user.isEmpty() ? noName : user,
             StoredText(store.GetMSSQLAuthentification(index)));
}

bool connect(AConnection& connection, std::vector<QString>& t) {
    auto& msSql = static_cast<AMSSQLConnection&>(connection);
    // Integrated security only where the login says so; any other text is a SQL Server login.
    const int secure = t[3] == WindowsNt ? 1 : 0;
    msSql.SetSecurityNTConnection(secure);
    // A refused login has shown its box; the record is emptied without a second one.
    if (msSql.connect(&t[2], &t[0], &t[1], secure, 0) == 0)
        return true;
    msSql.display_error("");
    return false;
}

const LoginSystem kSystem{
    1511,
    "SQL Server login",
    "&OK",
    nullptr,
    nullptr,
    MSSQLPage,
    (1 << 0) | (1 << 1) | (1 << 2) | (1 << 4),
    AMSSQLLoginDlg::ProfileList,
    145,
    AMSSQLLoginDlg::Delete,
    AMSSQLLoginDlg::Folder,
    kFields,
    0,
    1,
    -1,
    [](const APreferences& store) { return store.GetLastMSSQLConnectionIndex(); },
    itemText,
    profileTexts,
    [](APreferences& store, int index) { store.DropMSSQLConnectionAt(index); },
    [](APreferences& store, std::vector<QString>& t) {
        store.SetNewMSSQLConnection(&t[0], &t[1], &t[2], &t[3]);
    },
    []() -> std::unique_ptr<AConnection> { return std::make_unique<AMSSQLConnection>(); },
    connect,
};

} // namespace

AMSSQLLoginDlg::AMSSQLLoginDlg(QWidget* parent) : TypedLoginDlg(kSystem, parent) {
    connect(static_cast<QRadioButton*>(GetControl(SqlServerAuthentication)), &QRadioButton::clicked, this,
            &AMSSQLLoginDlg::OnRadio1);
    connect(static_cast<QRadioButton*>(GetControl(WindowsNtOnly)), &QRadioButton::clicked, this,
            &AMSSQLLoginDlg::OnRadio2);
    for (int field : {User, Server})
        connect(static_cast<QLineEdit*>(GetControl(field)), &QLineEdit::textChanged, this,
                &AMSSQLLoginDlg::ApplyOkCondition);
    ProfileShown();
}

bool AMSSQLLoginDlg::IsIntegrated() const {
    return FieldText(Authentication) == WindowsNt;
}

void AMSSQLLoginDlg::OnRadio1() {
    GetControl(User)->setEnabled(true);
    GetControl(Password)->setEnabled(true);
    ApplyOkCondition();
}

void AMSSQLLoginDlg::OnRadio2() {
    for (int field : {User, Password}) {
        SetFieldText(field, QString());
        GetControl(field)->setEnabled(false);
    }
    ApplyOkCondition();
}

void AMSSQLLoginDlg::ProfileShown() {
    if (IsIntegrated())
        OnRadio2();
    else
        OnRadio1();
}

void AMSSQLLoginDlg::ApplyOkCondition() {
    const bool serverGiven = !FieldText(Server).isEmpty();
    const bool userGiven = !FieldText(User).isEmpty();
    GetControl(1)->setEnabled(serverGiven && (IsIntegrated() || userGiven));
}
