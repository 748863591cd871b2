#include "AInterbase/ATreeInterbaseRoot.h"

#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStringIds.h"
#include "Dialogs/InterbaseDialogs/AInterLoginDlg.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Tree/CWorkBar.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QTreeWidgetItem>
#include <array>

namespace {

enum Parameter { User, Password, Database, ServerName, ParameterCount };

// The file name of a database path: what follows the last "\" or "/".
QString FileName(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return slash >= 0 ? path.mid(slash + 1) : path;
}

} // namespace

ATreeInterbaseRoot::ATreeInterbaseRoot() : ATreeFamilyRoot(InterbaseNodeRows::Root) {
    InitializeClass(nullptr);
    ResetError();
}

KORVANE_REGISTER_TREE_ELEMENT(ATreeInterbaseRoot)

ATreeInterbaseRoot::ATreeInterbaseRoot(const QString* user, const QString* password, const QString* database,
                                       const QString* serverName)
    : ATreeFamilyRoot(InterbaseNodeRows::Root) {
    if (user != nullptr && password != nullptr && database != nullptr) {
        m_user = *user;
        m_password = *password;
        m_database = *database;
        m_serverName = serverName != nullptr ? *serverName : QString();
        StoreLogin();
    }
    InitializeClass(nullptr);
    ResetError();
}

ATreeInterbaseRoot::~ATreeInterbaseRoot() = default;

void ATreeInterbaseRoot::StoreLogin() {
    const std::array<const QString*, ParameterCount> values{&m_user, &m_password, &m_database, &m_serverName};
    for (int index = 0; index < ParameterCount; ++index) {
        SetStoredStringParameter(*values[std::size_t(index)], index);
    }
}

int ATreeInterbaseRoot::GetPasswordParameterIndex() const {
    return Password;
}

void ATreeInterbaseRoot::InitializeClass(const QStringList* parameters) {
    ATreeFamilyRoot::InitializeClass(parameters);
    m_storedLogin = false;
    const std::array<QString, ParameterCount> values{
        GetStoredStringParameter(User), GetStoredStringParameter(Password),
        GetStoredStringParameter(Database), GetStoredStringParameter(ServerName)};
    // A missing value means a login through the dialog.
    if (GetError() == 0) {
        m_storedLogin = true;
        m_user = values[User];
        m_password = values[Password];
        m_database = values[Database];
        m_serverName = values[ServerName];
    }
}

QString ATreeInterbaseRoot::ConnectText(const QString& serverName, const QString& database) {
    if (serverName.isEmpty() || serverName == QLatin1String("(default)")) {
        return database;
    }
    return QStringLiteral("%1:%2").arg(serverName, database);
}

QString ATreeInterbaseRoot::MakeTitle() {
    QString database = m_database.isEmpty() ? QStringLiteral("(default)") : FileName(m_database);
    database.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    const QString label =
        Strings::fill(Strings::load(StringId::IbDatabaseTitle), {database.toUpper(), m_user.toUpper()});
    CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label, QString::number(shown + 1));
}

bool ATreeInterbaseRoot::LogInThroughDialog() {
    AInterLoginDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
        return false;
    }
    TakeConnection(dialog.TakeConnection());
    m_database = *dialog.GetLoginConnect();
    m_user = *dialog.GetLoginUser();
    m_password = *dialog.GetLoginPassword();
    m_serverName = *dialog.GetLoginServerName();
    StoreLogin();
    return true;
}

std::unique_ptr<AConnection> ATreeInterbaseRoot::NewConnection() const {
    return std::make_unique<AInterbaseConnection>();
}

void ATreeInterbaseRoot::LoggedOn(AConnection& connection) {
    static_cast<AInterbaseConnection&>(connection).SetServerName(m_serverName);
}

void ATreeInterbaseRoot::ReportFailedLogon(AConnection& connection) {
    auto& attached = static_cast<AInterbaseConnection&>(connection);
    if (!KeepFailedNode(attached.GetError().trimmed())) {
        // A connection that the tree's listings used keeps its errors instead of showing them.
        attached.SetErrorOutput(1);
        attached.display_error(1);
    }
}

std::pair<int, int> ATreeInterbaseRoot::FailedPicture() const {
    return {InterbaseNodeRows::FailedIconId, InterbaseNodeRows::FailedImageIndex};
}

std::function<bool(AConnection&)> ATreeInterbaseRoot::StoredLogin() const {
    return [user = m_user, password = m_password,
            connect = ConnectText(m_serverName, m_database)](AConnection& opened) mutable {
        return static_cast<AInterbaseConnection&>(opened).connect(&user, &password, &connect, 0) != 0;
    };
}

void ATreeInterbaseRoot::AttachConnection(AConnection* connection) {
    SetConnection(connection, &m_user, &m_password, &m_database, nullptr, nullptr);
}

ATreeElement* ATreeInterbaseRoot::NewClone() {
    return new ATreeInterbaseRoot(&m_user, &m_password, &m_database, &m_serverName);
}

int ATreeInterbaseRoot::OnDropObject() {
    return ATreeElement::OnDropObject();
}
