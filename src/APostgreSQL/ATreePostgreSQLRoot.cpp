#include "APostgreSQL/ATreePostgreSQLRoot.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Kernel/SqlLiteral.h"
#include "Tree/CWorkBar.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QTreeWidgetItem>

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLRoot, Root)

ATreePostgreSQLRoot::ATreePostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                                         const QString* password, const QString* database)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Root) {
    if (m_login.Take(host, port, user, password, database)) {
        m_login.StoreIn(*this);
    }
    InitializeClass(nullptr);
}

ATreePostgreSQLRoot::~ATreePostgreSQLRoot() = default;

int ATreePostgreSQLRoot::GetPasswordParameterIndex() const {
    return ServerLogin::Password;
}

void ATreePostgreSQLRoot::InitializeClass(const QStringList* parameters) {
    ATreePostgreSQLElement::InitializeClass(parameters);
    m_ownsConnection = false;
    // A missing value means a login through the dialog.
    m_storedLogin = m_login.ReadFrom(*this);
}

QString ATreePostgreSQLRoot::MakeTitle() {
    const QString label = Strings::fill(Strings::load(StringId::PgServerTitle),
                                        {m_login.host, m_login.database, m_login.user.toUpper()});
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
        m_connection = dialog.TakeConnection();
        m_login.user = *dialog.GetLoginUser();
        m_login.password = *dialog.GetLoginPassword();
        m_login.host = *dialog.GetLoginHost();
        m_login.port = *dialog.GetLoginPort();
        m_login.database = *dialog.GetLoginDatabase();
        m_login.StoreIn(*this);
        return true;
    }
    auto connection = std::make_unique<APostgreSQLConnection>();
    {
        const WaitCursor waitCursor;
        if (connection->connect(&m_login.user, &m_login.password, &m_login.host, &m_login.port,
                                &m_login.database) == 0) {
            m_connection = std::move(connection);
            return true;
        }
    }
    CWorkBar* workBar = WorkBar();
    if (workBar != nullptr && workBar->GetProjectLoading() != 0) {
        // The node stays in the project, without a connection, so that saving keeps it.
        ATreeElement::Create(tree, MakeTitle(), PostgreSQLNodeRows::FailedIconId,
                             PostgreSQLNodeRows::FailedImageIndex, parent);
        if (OutputWindow* output = workBar->GetOutputWindow(); output != nullptr) {
            output->ShowOutputLineText(connection->GetError().trimmed());
        }
    } else {
        connection->display_error();
    }
    return false;
}

bool ATreePostgreSQLRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    if (GetCloneFlag() == 0 && !Connect(tree, parent)) {
        return false;
    }
    const WaitCursor waitCursor;
    AConnection* connection = GetCloneFlag() == 0 ? m_connection.get() : GetConnection();
    const QString label = MakeTitle();
    SetOwnerId(GetDbIdentifier(connection));
    SetConnection(connection, &m_login.user, &m_login.password, &m_login.database, &m_login.host,
                  &m_login.port);
    const TreeFamilyRow& row = Row();
    ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
    m_ownsConnection = GetCloneFlag() == 0;
    InsertDummyElement(nullptr);
    return true;
}

ATreeElement* ATreePostgreSQLRoot::Clone(ATreeElement* parent, AConnection* connection) {
    auto* clone = new ATreePostgreSQLRoot(&m_login.host, &m_login.port, &m_login.user, &m_login.password,
                                          &m_login.database);
    clone->SetCloneFlag(1);
    clone->SetConnection(connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    clone->SetTitle(GetEntry() != nullptr ? GetEntry()->text(0) : *GetTitle());
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

void ATreePostgreSQLRoot::OnRClick() {
    ATreePostgreSQLElement::OnRClick();
    AppendDisconnect();
}

void ATreePostgreSQLRoot::OnSetFocus() {
    ATreePostgreSQLElement::OnSetFocus();
    SwitchDisconnect();
}

void ATreePostgreSQLRoot::deInitElement() {
    if (GetCloneFlag() == 0 && m_ownsConnection && m_connection) {
        Disconnect(*m_connection);
        m_connection.reset();
        m_ownsConnection = false;
    }
    ATreePostgreSQLElement::deInitElement();
}
