#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Kernel/SqlLiteral.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <array>

namespace {

enum Parameter { Host, Port, User, Password, Database, ParameterCount };

} // namespace

ATreePostgreSQLRoot::ATreePostgreSQLRoot() : ATreeFamilyRoot(PostgreSQLNodeRows::Root) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreePostgreSQLRoot)

ATreePostgreSQLRoot::ATreePostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                                         const QString* password, const QString* database)
    : ATreeFamilyRoot(PostgreSQLNodeRows::Root) {
    if (host != nullptr && port != nullptr && user != nullptr && password != nullptr) {
        m_host = *host;
        m_port = *port;
        m_user = *user;
        m_password = *password;
        m_database = database != nullptr ? *database : QString();
        StoreLogin();
    }
    InitializeClass(nullptr);
}

void ATreePostgreSQLRoot::StoreLogin() {
    const std::array<const QString*, ParameterCount> values{&m_host, &m_port, &m_user, &m_password,
                                                            &m_database};
    for (int index = 0; index < ParameterCount; ++index) {
        SetStoredStringParameter(*values[std::size_t(index)], index);
    }
}

int ATreePostgreSQLRoot::GetPasswordParameterIndex() const {
    return Password;
}

void ATreePostgreSQLRoot::InitializeClass(const QStringList* parameters) {
    ATreeFamilyRoot::InitializeClass(parameters);
    m_storedLogin = false;
    const std::array<QString, ParameterCount> values{
        GetStoredStringParameter(Host), GetStoredStringParameter(Port), GetStoredStringParameter(User),
        GetStoredStringParameter(Password), GetStoredStringParameter(Database)};
    // A missing value means a login through the dialog; the node itself is not refused.
    if (GetError() == 0) {
        m_storedLogin = true;
        m_host = values[Host];
        m_port = values[Port];
        m_user = values[User];
        m_password = values[Password];
        m_database = values[Database];
    }
}

QString ATreePostgreSQLRoot::MakeTitle() {
    const QString label =
        Strings::fill(Strings::load(StringId::PgServerTitle), {m_host, m_database, m_user.toUpper()});
    CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label).arg(shown + 1);
}

QString ATreePostgreSQLRoot::GetDbIdentifier(AConnection* connection) {
    if (connection == nullptr || connection->GetDBType() != DbType::PostgreSQL) {
        return {};
    }
    auto* session = static_cast<APostgreSQLConnection*>(connection);
    if (TreeListingLane* lane = TreeListingLane::Find(connection); lane != nullptr) {
        lane->WaitForWorker();
    }
    // The session's own database, as the server knows it: no case folding, and a login without a
    // database name finds the one libpq chose.
    const char* database = session->GetPGConnection() != nullptr ? PQdb(session->GetPGConnection()) : nullptr;
    QString statement = QStringLiteral("SELECT datdba from pg_database where datname = '") +
                        SqlLiteral::postgreSQLEscaped(*session, QString::fromUtf8(database)) + u'\'';
    QString owner;
    APostgreSQLCursor cursor(session, &statement, 1);
    cursor.describeSelect(session, &owner);
    if (cursor.execute() != 0) {
        cursor.close(1);
        return {};
    }
    cursor.fetch();
    cursor.close(1);
    return owner;
}

bool ATreePostgreSQLRoot::Connect(AWorkTree* tree, ATreeElement* parent) {
    if (!m_storedLogin) {
        APostgreSQLLoginDlg dialog;
        if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
            return false;
        }
        TakeConnection(dialog.TakeConnection());
        m_user = *dialog.GetLoginUser();
        m_password = *dialog.GetLoginPassword();
        m_host = *dialog.GetLoginHost();
        m_port = *dialog.GetLoginPort();
        m_database = *dialog.GetLoginDatabase();
        StoreLogin();
        return true;
    }
    auto connection = std::make_unique<APostgreSQLConnection>();
    {
        const WaitCursor waitCursor;
        if (connection->connect(&m_user, &m_password, &m_host, &m_port, &m_database) == 0) {
            TakeConnection(std::move(connection));
            return true;
        }
    }
    if (!KeepFailedNode(tree, parent, PostgreSQLNodeRows::FailedIconId, PostgreSQLNodeRows::FailedImageIndex,
                        connection->GetError().trimmed())) {
        connection->display_error();
    }
    return false;
}

void ATreePostgreSQLRoot::AttachConnection(AConnection* connection) {
    SetOwnerId(GetDbIdentifier(connection));
    SetConnection(connection, &m_user, &m_password, &m_database, &m_host, &m_port);
}

ATreeElement* ATreePostgreSQLRoot::NewClone() {
    return new ATreePostgreSQLRoot(&m_host, &m_port, &m_user, &m_password, &m_database);
}
