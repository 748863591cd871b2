#include "AMySql/ATreeMySqlRoot.h"

#include "AMySql/ATreeMySqlDatabases.h"
#include "AMySql/ATreeMySqlUsers.h"
#include "AMySql/MySqlCatalog.h"
#include "AMySql/MySqlStringIds.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/CWorkBar.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/AppContext.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <mysql.h>

namespace {} // namespace

ATreeMySqlRoot::ATreeMySqlRoot() : ATreeFamilyRoot(MySqlNodeRows::Root) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeMySqlRoot)

ATreeMySqlRoot::ATreeMySqlRoot(const QString* host, const QString* port, const QString* user,
                               const QString* password, const QString* database)
    : ATreeFamilyRoot(MySqlNodeRows::Root) {
    if (m_login.Take(host, port, user, password, database)) {
        m_login.StoreIn(*this);
    }
    InitializeClass(nullptr);
}

int ATreeMySqlRoot::GetPasswordParameterIndex() const {
    return ServerLogin::Password;
}

void ATreeMySqlRoot::InitializeClass(const QStringList* parameters) {
    ATreeFamilyRoot::InitializeClass(parameters);
    // A missing value means a login through the dialog.
    m_storedLogin = m_login.ReadFrom(*this);
}

QString ATreeMySqlRoot::MakeTitle() {
    const QString label =
        MySqlCatalog::ServerTitle(m_login.host, m_login.port, m_login.user, m_login.database);
    const CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label, QString::number(shown + 1));
}

bool ATreeMySqlRoot::LogInThroughDialog() {
    ALoginMySqlDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
        return false;
    }
    // The name stays as typed: the server compares account names by case.
    m_login.host = *dialog.GetHost();
    m_login.port = *dialog.GetPort();
    m_login.user = *dialog.GetUser();
    m_login.password = *dialog.GetPassword();
    m_login.database = *dialog.GetDatabase();
    std::unique_ptr<AMySqlConnection> connection = dialog.TakeConnection();
    m_login.StoreIn(*this);
    // The dialog's login selected the database already, on its worker.
    if (dialog.ReadAfterLogonRefused()) {
        connection->display_error();
        connection->disconnect();
        return false;
    }
    TakeConnection(std::move(connection));
    return true;
}

std::unique_ptr<AConnection> ATreeMySqlRoot::NewConnection() const {
    return std::make_unique<AMySqlConnection>();
}

ATreeMySqlRoot::Logon ATreeMySqlRoot::LogonWork() const {
    // The session works in the node's database, after every login.
    m_databaseRefused->store(false);
    return {[login = StoredLogin(), database = m_login.database,
             refused = m_databaseRefused](AConnection& opened) {
                if (!login(opened)) {
                    return false;
                }
                if (!database.isEmpty() && !static_cast<AMySqlConnection&>(opened).SelectDatabase(database)) {
                    refused->store(true);
                    return false;
                }
                return true;
            },
            {}};
}

void ATreeMySqlRoot::LoggedOn(AConnection&) {
    RememberLogin();
}

void ATreeMySqlRoot::RememberLogin() {
    if (APreferences* preferences = AppContext::GetPreferences(); preferences != nullptr) {
        preferences->SetNewMySqlConnection(&m_login.host, &m_login.port, &m_login.user, &m_login.password,
                                           &m_login.database);
    }
}

void ATreeMySqlRoot::ReportFailedLogon(AConnection& connection) {
    auto& mysql = static_cast<AMySqlConnection&>(connection);
    if (!m_databaseRefused->load()) {
        // While a project is read the node stays, without a connection, so that saving keeps it.
        if (!KeepFailedNode(mysql.GetError().trimmed())) {
            mysql.display_error();
        }
        return;
    }
    // The login worked and its database was refused.
    RememberLogin();
    mysql.display_error();
    mysql.disconnect();
    if (LogonForProject()) {
        ShowPicture(MySqlNodeRows::FailedIconId, MySqlNodeRows::FailedImageIndex);
        GetEntry()->setText(0, Strings::load(StringId::MySqlNoConnection));
    }
}

std::pair<int, int> ATreeMySqlRoot::FailedPicture() const {
    return {MySqlNodeRows::FailedIconId, MySqlNodeRows::FailedImageIndex};
}

std::function<bool(AConnection&)> ATreeMySqlRoot::StoredLogin() const {
    // connect reports a failure as true.
    return [login = m_login](AConnection& opened) mutable {
        return !static_cast<AMySqlConnection&>(opened).connect(&login.host, &login.user, &login.password,
                                                               &login.port);
    };
}

void ATreeMySqlRoot::AttachConnection(AConnection* connection) {
    SetConnection(connection, &m_login.user, &m_login.password, &m_login.database, &m_login.host,
                  &m_login.port);
}

bool ATreeMySqlRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    if (!ATreeFamilyRoot::Create(tree, parent)) {
        return false;
    }
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->UpdateProjectTitle();
    }
    return true;
}

void ATreeMySqlRoot::OnExpanding() {
    AConnection* connection = GetConnection();
    if (connection == nullptr && LogOnBeforeExpanding()) {
        return;
    }
    if (AUtil().IsElementConnected() == 0 || connection == nullptr || connection->CheckRunning() != 0) {
        return;
    }
    const WaitCursor waitCursor;
    ATreeElement::OnExpanding();
    CWorkBar* workBar = WorkBar();
    if (GetAlreadyLoaded() != 0 || workBar == nullptr) {
        return;
    }
    DeleteDummyElement();
    if (workBar->GetProjectLoading() == 0) {
        ATreeElement* databases = nullptr;
        if (m_login.database.isEmpty()) {
            databases = new ATreeMySqlDatabaseRoot();
        } else {
            databases = new ATreeMySqlDatabase(m_login.database);
            databases->SetTitle(m_login.database);
        }
        workBar->CreateAndRegister(databases, this);
        workBar->CreateAndRegister(new ATreeMySqlUserRoot(), this);
    }
    SetAlreadyLoaded(1);
}

ATreeElement* ATreeMySqlRoot::NewClone() {
    return new ATreeMySqlRoot(&m_login.host, &m_login.port, &m_login.user, &m_login.password,
                              &m_login.database);
}
