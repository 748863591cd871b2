#include "Amssql/ATreeMSSQLRoot.h"

#include "Amssql/MSSQLNodeRows.h"
#include "Dialogs/MSSQLDialogs/AMSSQLLoginDlg.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace {

enum Parameter { User, Password, Server, Authentication, ParameterCount };

// The one text of a login with user and password; the dialog writes "Windows NT" for the other.
const QString SqlServerSecurity = QStringLiteral("SQL Server");

} // namespace

ATreeMSSQLRoot::ATreeMSSQLRoot() : ATreeFamilyRoot(MSSQLNodeRows::Root) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeMSSQLRoot)

ATreeMSSQLRoot::ATreeMSSQLRoot(const QString* user, const QString* password, const QString* server,
                               const QString* authentication)
    : ATreeFamilyRoot(MSSQLNodeRows::Root) {
    if (user != nullptr && password != nullptr && server != nullptr) {
        m_user = *user;
        m_password = *password;
        m_server = *server;
        m_authentication = authentication != nullptr ? *authentication : QString();
        StoreLogin();
    }
    InitializeClass(nullptr);
}

void ATreeMSSQLRoot::StoreLogin() {
    const std::array<const QString*, ParameterCount> values{&m_user, &m_password, &m_server,
                                                            &m_authentication};
    for (int index = 0; index < ParameterCount; ++index) {
        SetStoredStringParameter(*values[std::size_t(index)], index);
    }
}

int ATreeMSSQLRoot::GetPasswordParameterIndex() const {
    return Password;
}

int ATreeMSSQLRoot::SecureFlag(const QString& authentication) {
    return authentication == SqlServerSecurity ? 0 : 1;
}

void ATreeMSSQLRoot::InitializeClass(const QStringList* parameters) {
    ATreeFamilyRoot::InitializeClass(parameters);
    m_storedLogin = false;
    const std::array<QString, ParameterCount> values{
        GetStoredStringParameter(User), GetStoredStringParameter(Password), GetStoredStringParameter(Server),
        GetStoredStringParameter(Authentication)};
    // A missing value means a login through the dialog; the node itself is not refused.
    if (GetError() == 0) {
        m_storedLogin = true;
        m_user = values[User];
        m_password = values[Password];
        m_server = values[Server];
        m_authentication = values[Authentication];
    }
}

QString ATreeMSSQLRoot::MakeTitle() {
    const QString user = m_user.isEmpty() ? Strings::load(StringId::DefaultUser) : m_user.toUpper();
    const QString label = Strings::fill(Strings::load(StringId::MSSQLServerTitle), {m_server, user});
    CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label, QString::number(shown + 1));
}

bool ATreeMSSQLRoot::LogInThroughDialog() {
    AMSSQLLoginDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
        return false;
    }
    TakeConnection(dialog.TakeConnection());
    m_user = *dialog.GetLoginUser();
    m_password = *dialog.GetLoginPassword();
    m_server = *dialog.GetLoginServer();
    m_authentication = *dialog.GetLoginAuthentication();
    StoreLogin();
    return true;
}

std::unique_ptr<AConnection> ATreeMSSQLRoot::NewConnection() const {
    auto connection = std::make_unique<AMSSQLConnection>();
    connection->SetSecurityNTConnection(SecureFlag(m_authentication));
    return connection;
}

void ATreeMSSQLRoot::ReportFailedLogon(AConnection& connection) {
    KeepFailedNode(Strings::load(StringId::MSSQLCannotConnect));
    // A refused login has been reported by the connection itself; the record is emptied.
    static_cast<AMSSQLConnection&>(connection).display_error("");
}

std::pair<int, int> ATreeMSSQLRoot::FailedPicture() const {
    return {MSSQLNodeRows::FailedIconId, MSSQLNodeRows::FailedImageIndex};
}

std::function<bool(AConnection&)> ATreeMSSQLRoot::StoredLogin() const {
    return [server = m_server, user = m_user, password = m_password,
            secure = SecureFlag(m_authentication)](AConnection& opened) mutable {
        return static_cast<AMSSQLConnection&>(opened).connect(&server, &user, &password, secure, 0) == 0;
    };
}

void ATreeMSSQLRoot::AttachConnection(AConnection* connection) {
    SetConnection(connection, &m_user, &m_password, &m_authentication, &m_server, nullptr);
}

ATreeElement* ATreeMSSQLRoot::NewClone() {
    return new ATreeMSSQLRoot(&m_user, &m_password, &m_server, &m_authentication);
}
