/*
 * Describes the InterBase login to the shared login dialog through kSystem, a table of fields,
 * texts and functions that the base calls when it lists profiles, fills the fields, connects and
 * stores. The login travels as a vector of six texts, and the place constants, kFields and
 * profileTexts must keep the same order. The class itself adds what the table cannot express: the
 * administrator check box, the link between protocol and server, the file button and the checks
 * before connecting.
 */
#include "Dialogs/InterbaseDialogs/AInterLoginDlg.h"

#include "Dialogs/InterbaseDialogs/DefaultAdministrator.h"
#include "Dialogs/Login/FolderItems.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <array>

namespace {

using FolderItems::StoredText;
using Kind = LoginField::Kind;

constexpr int InterbasePage = 2;
// Places of the texts of a login.
constexpr std::size_t UserText = 0, PasswordText = 1, ProtocolText = 2, ServerText = 3, RoleText = 4,
                      DatabaseText = 5;

// FieldText gives the stored form of a choice, not the shown one, so these must equal the last
// column of kProtocols.
const QString Local = QStringLiteral("LOCAL");
const QString Tcp = QStringLiteral("TCP");

// The ids stay 0 because a combo box finds its choice by index; radio buttons are the ones looked
// up by id.
constexpr std::array<LoginChoice, 2> kProtocols{{
    {0, "(local)", "LOCAL"},
    {0, "TCP/IP", "TCP"},
}};

constexpr std::array<LoginField, 6> kFields{{
    {AInterLoginDlg::User, "User Name:", Kind::Edit, "Login Information"},
    {AInterLoginDlg::Password, "Password:", Kind::Password, "Login Information"},
    {AInterLoginDlg::Protocol, "Protocol:", Kind::Choice, "Database ", kProtocols},
    {AInterLoginDlg::Server, "Server Name:", Kind::Edit, "Database "},
    {AInterLoginDlg::Role, "Role:", Kind::Edit, "Database "},
    {AInterLoginDlg::Database, "Database:", Kind::Edit, "Database ", {}, AInterLoginDlg::FileButton},
}};

// The translation context is that of the base dialog, so both share one set of translated texts.
QString text(const char* source) {
    return QCoreApplication::translate("ALoginDlg", source);
}

std::vector<QString> profileTexts(const APreferences& store, int index) {
    return {StoredText(store.GetInterbaseUser(index)),     StoredText(store.GetInterbasePassword(index)),
            StoredText(store.GetInterbaseProtocol(index)), StoredText(store.GetInterbaseServername(index)),
            StoredText(store.GetInterbaseRole(index)),     StoredText(store.GetInterbaseDatabase(index))};
}

// All three texts go into one arg call, which fills the places at once, so a "%1" inside a
// database path is left as it is.
QString itemText(const APreferences& store, int index) {
    QString server = StoredText(store.GetInterbaseServername(index)).trimmed();
    if (server.isEmpty())
        server = Strings::load(StringId::DefaultServerName);
    return QStringLiteral("%1 - %2 - %3")
        .arg(server.toLower(), StoredText(store.GetInterbaseDatabase(index)),
             StoredText(store.GetInterbaseUser(index)));
}

// Runs in the login's worker and therefore touches the connection and the texts, but no widget.
// The cast holds because createConnection in kSystem makes this type.
bool connect(AConnection& connection, std::vector<QString>& t) {
    auto& interbase = static_cast<AInterbaseConnection&>(connection);
    const bool tcp = t[ProtocolText] == Tcp;
    interbase.SetLocalhostFlag(tcp ? 0 : 1);
    // For TCP, server "srv" and database "/data/a.gdb" attach as "srv:/data/a.gdb"; otherwise the
    // path stands alone and the server name is emptied.
    interbase.SetServerName(tcp ? t[ServerText] : QString());
    // The path goes to the client as it was typed or stored.
    QString attach = tcp ? t[ServerText] + u':' + t[DatabaseText] : t[DatabaseText];
    // A failed attach has shown its box.
    if (t[RoleText].isEmpty())
        return interbase.connect(&t[UserText], &t[PasswordText], &attach, 1) == 1;
    return interbase.connect(&t[UserText], &t[PasswordText], &attach, &t[RoleText], 1) == 1;
}

// The mask refuses a folder choice made on page 0 or 1, and the -1 says there is no port field, so
// the port check is skipped.
const LoginSystem kSystem{
    364,
    "Interbase Login",
    "&OK",
    nullptr,
    nullptr,
    InterbasePage,
    (1 << 0) | (1 << 1),
    AInterLoginDlg::ProfileList,
    91,
    AInterLoginDlg::Delete,
    AInterLoginDlg::Folder,
    kFields,
    int(UserText),
    int(PasswordText),
    -1,
    [](const APreferences& store) { return store.GetLastInterbaseConnectionIndex(); },
    itemText,
    profileTexts,
    [](APreferences& store, int index) { store.DropInterbaseConnectionAt(index); },
    [](APreferences& store, std::vector<QString>& t) {
        // The store takes user and password last, unlike the vector, where they come first.
        store.SetNewInterbaseConnection(&t[ProtocolText], &t[ServerText], &t[RoleText], &t[DatabaseText],
                                        &t[UserText], &t[PasswordText]);
    },
    []() -> std::unique_ptr<AConnection> { return std::make_unique<AInterbaseConnection>(); },
    connect,
};

} // namespace

AInterLoginDlg::AInterLoginDlg(QWidget* parent) : TypedLoginDlg(kSystem, parent) {
    m_defaultAdministrator = new QCheckBox(text("Use default Administrator"), this);
    m_defaultAdministrator->setObjectName(QString::number(UseDefaultAdministrator));
    FormOf(int(PasswordText))->addRow(m_defaultAdministrator);
    // The activated signal comes from the user's choice alone, so a protocol set by the program
    // needs the call in ProfileShown.
    connect(static_cast<QComboBox*>(GetControl(Protocol)), &QComboBox::activated, this,
            &AInterLoginDlg::OnSelchangeInterCombo1);
    connect(static_cast<QAbstractButton*>(GetControl(FileButton)), &QAbstractButton::clicked, this,
            &AInterLoginDlg::OnInterFileButton);
    // The base constructor has already filled the fields, but a virtual call made there cannot
    // reach this class, so the first profile is adjusted here.
    ProfileShown();
}

void AInterLoginDlg::OnSelchangeInterCombo1() {
    // With no protocol chosen the text is empty, which leaves the server enabled.
    GetControl(Server)->setEnabled(FieldText(Protocol) != Local);
}

void AInterLoginDlg::ProfileShown() {
    // A local profile has no server to show.
    if (FieldText(Protocol) == Local)
        SetFieldText(Server, QString());
    OnSelchangeInterCombo1();
}

void AInterLoginDlg::OnInterFileButton() {
    QStringList filters;
    // The text alternates names and patterns: "Data (*.gdb)|*.gdb|All (*.*)|*.*" gives "Data
    // (*.gdb);;All (*.*)", as Qt takes the patterns from the brackets.
    const QStringList parts = Strings::load(StringId::InterbaseDatabaseFilter).split(u'|');
    for (qsizetype part = 0; part + 1 < parts.size(); part += 2) {
        if (!parts[part].isEmpty())
            filters << parts[part];
    }
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), FieldText(Database), filters.join(u";;"));
    if (!chosen.isEmpty())
        SetFieldText(Database, chosen);
}

// A refusal names the first missing text, puts the focus on its field and returns false, which
// stops SetConnection before any logon.
bool AInterLoginDlg::ReadTypedLogin(std::vector<QString>& texts) {
    texts = ReadFields();
    auto refuse = [this](int message, int control) {
        MessageBox::information(Strings::load(message));
        GetControl(control)->setFocus();
        return false;
    };
    if (texts[ProtocolText].isEmpty())
        return refuse(StringId::InterbaseSelectProtocol, Protocol);
    if (texts[DatabaseText].isEmpty())
        return refuse(StringId::InterbaseEnterDatabase, Database);
    if (texts[ProtocolText] == Tcp && texts[ServerText].isEmpty())
        return refuse(StringId::InterbaseEnterServer, Server);
    // The disabled server field can still hold text, which must not reach the connection or the
    // stored profile.
    if (texts[ProtocolText] == Local)
        texts[ServerText].clear();
    // Replaces the texts of this login; the fields keep what was typed.
    if (m_defaultAdministrator->isChecked()) {
        texts[UserText] = DefaultAdministrator::User();
        texts[PasswordText] = DefaultAdministrator::Password();
    }
    return true;
}
