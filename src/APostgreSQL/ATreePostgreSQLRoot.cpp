#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

ATreePostgreSQLRoot::ATreePostgreSQLRoot() : ATreeFamilyRoot(PostgreSQLNodeRows::Root) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreePostgreSQLRoot)

ATreePostgreSQLRoot::ATreePostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                                         const QString* password, const QString* database)
    : ATreeFamilyRoot(PostgreSQLNodeRows::Root) {
    if (m_login.Take(host, port, user, password, database)) {
        m_login.StoreIn(*this);
    }
    InitializeClass(nullptr);
}

int ATreePostgreSQLRoot::GetPasswordParameterIndex() const {
    return ServerLogin::Password;
}

void ATreePostgreSQLRoot::InitializeClass(const QStringList* parameters) {
    ATreeFamilyRoot::InitializeClass(parameters);
    // A missing value means a login through the dialog; the node itself is not refused.
    m_storedLogin = m_login.ReadFrom(*this);
}

QString ATreePostgreSQLRoot::MakeTitle() {
    const QString label = Strings::fill(Strings::load(StringId::PgServerTitle),
                                        {m_login.host, m_login.database, m_login.user.toUpper()});
    CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label, QString::number(shown + 1));
}

void ATreePostgreSQLRoot::ReadOwnerId() {
    // The session's own database, as the server knows it: no case folding, and a login without a
    // database name finds the one libpq chose.
    ReadOnWorker({QStringLiteral("SELECT datdba FROM pg_database WHERE datname = current_database()")}, 1,
                 [this](const NodeRead::Answer& answer) {
                     if (answer.outcome == NodeRead::Answer::Outcome::Ran) {
                         SetOwnerId(answer.row.value(0));
                     }
                 });
}

bool ATreePostgreSQLRoot::LogInThroughDialog() {
    APostgreSQLLoginDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
        return false;
    }
    TakeConnection(dialog.TakeConnection());
    m_login.user = *dialog.GetLoginUser();
    m_login.password = *dialog.GetLoginPassword();
    m_login.host = *dialog.GetLoginHost();
    m_login.port = *dialog.GetLoginPort();
    m_login.database = *dialog.GetLoginDatabase();
    m_login.StoreIn(*this);
    return true;
}

std::unique_ptr<AConnection> ATreePostgreSQLRoot::NewConnection() const {
    return std::make_unique<APostgreSQLConnection>();
}

void ATreePostgreSQLRoot::ReportFailedLogon(AConnection& connection) {
    if (!KeepFailedNode(static_cast<APostgreSQLConnection&>(connection).GetError().trimmed())) {
        connection.display_error();
    }
}

std::pair<int, int> ATreePostgreSQLRoot::FailedPicture() const {
    return {PostgreSQLNodeRows::FailedIconId, PostgreSQLNodeRows::FailedImageIndex};
}

std::function<bool(AConnection&)> ATreePostgreSQLRoot::StoredLogin() const {
    return [login = m_login](AConnection& opened) mutable {
        return static_cast<APostgreSQLConnection&>(opened).connect(&login.user, &login.password, &login.host,
                                                                   &login.port, &login.database) == 0;
    };
}

void ATreePostgreSQLRoot::AttachConnection(AConnection* connection) {
    SetConnection(connection, &m_login.user, &m_login.password, &m_login.database, &m_login.host,
                  &m_login.port);
    ReadOwnerId();
}

ATreeElement* ATreePostgreSQLRoot::NewClone() {
    return new ATreePostgreSQLRoot(&m_login.host, &m_login.port, &m_login.user, &m_login.password,
                                   &m_login.database);
}
