#include "AMySql/ATreeMySqlRoot.h"

#include "AMenu/AMenu.h"
#include "AMySql/ATreeMySqlDatabases.h"
#include "AMySql/ATreeMySqlUsers.h"
#include "AMySql/MySqlCatalog.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/CWorkBar.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"

#include <QTreeWidgetItem>
#include <mysql.h>

namespace {

bool ProjectLoading() {
    const CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr && workBar->GetProjectLoading() != 0;
}

} // namespace

KORVANE_MYSQL_NODE(ATreeMySqlRoot, Root)

ATreeMySqlRoot::ATreeMySqlRoot(const QString* host, const QString* port, const QString* user,
                               const QString* password, const QString* database)
    : ATreeMySqlElement(MySqlNodeRows::Root) {
    if (m_login.Take(host, port, user, password, database)) {
        m_login.StoreIn(*this);
    }
    InitializeClass(nullptr);
}

ATreeMySqlRoot::~ATreeMySqlRoot() {
    CloseConnection();
}

int ATreeMySqlRoot::GetPasswordParameterIndex() const {
    return ServerLogin::Password;
}

void ATreeMySqlRoot::InitializeClass(const QStringList* parameters) {
    ATreeMySqlElement::InitializeClass(parameters);
    // A missing value means a login through the dialog.
    m_storedLogin = m_login.ReadFrom(*this);
}

QString ATreeMySqlRoot::MakeTitle() {
    const QString label =
        MySqlCatalog::ServerTitle(m_login.host, m_login.port, m_login.user, m_login.database);
    const CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label).arg(shown + 1);
}

bool ATreeMySqlRoot::Connect(AWorkTree* tree, ATreeElement* parent) {
    if (!m_storedLogin) {
        ALoginMySqlDlg dialog;
        if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
            return false;
        }
        m_connection = dialog.TakeConnection();
        // The name stays as typed: the server compares account names by case.
        m_login.host = *dialog.GetHost();
        m_login.port = *dialog.GetPort();
        m_login.user = *dialog.GetUser();
        m_login.password = *dialog.GetPassword();
        m_login.database = *dialog.GetDatabase();
        return true;
    }
    auto connection = std::make_unique<AMySqlConnection>();
    {
        const WaitCursor waitCursor;
        // connect reports a failure as true.
        if (!connection->connect(&m_login.host, &m_login.user, &m_login.password, &m_login.port)) {
            if (APreferences* preferences = AppContext::GetPreferences(); preferences != nullptr) {
                preferences->SetNewMySqlConnection(&m_login.host, &m_login.port, &m_login.user,
                                                   &m_login.password, &m_login.database);
            }
            m_connection = std::move(connection);
            return true;
        }
    }
    if (ProjectLoading()) {
        // The node stays in the project, without a connection, so that saving keeps it.
        ATreeElement::Create(tree, MakeTitle(), MySqlNodeRows::FailedIconId, MySqlNodeRows::FailedImageIndex,
                             parent);
        ShowOutputLine(connection->GetError().trimmed());
    } else {
        connection->display_error();
    }
    return false;
}

bool ATreeMySqlRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    if (!Connect(tree, parent)) {
        return false;
    }
    m_login.StoreIn(*this);
    const WaitCursor waitCursor;
    if (!m_login.database.isEmpty() &&
        mysql_select_db(m_connection->GetMySqlConnection(), m_login.database.toUtf8().constData()) != 0) {
        m_connection->display_error();
        CloseConnection();
        // Outside a project nothing of the failed login stays in the tree.
        if (ProjectLoading()) {
            ATreeElement::Create(tree, Strings::load(StringId::MySqlNoConnection),
                                 MySqlNodeRows::FailedIconId, MySqlNodeRows::FailedImageIndex, parent);
        }
        return false;
    }
    const QString label = MakeTitle();
    SetConnection(m_connection.get(), &m_login.user, &m_login.password, &m_login.database, &m_login.host,
                  &m_login.port);
    const TreeFamilyRow& row = Row();
    ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
    InsertDummyElement(nullptr);
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->UpdateProjectTitle();
    }
    return true;
}

void ATreeMySqlRoot::OnExpanding() {
    AConnection* connection = GetConnection();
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

ATreeElement* ATreeMySqlRoot::Clone(ATreeElement* parent, AConnection*) {
    // The copy logs in by itself, with a connection of its own.
    auto* clone =
        new ATreeMySqlRoot(&m_login.host, &m_login.port, &m_login.user, &m_login.password, &m_login.database);
    clone->SetCloneFlag(1);
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

void ATreeMySqlRoot::OnRClick() {
    ATreeMySqlElement::OnRClick();
    CWorkBar* workBar = WorkBar();
    if (AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr; menu != nullptr) {
        menu->addSeparator();
        menu->AppendMenuItem(CommandId::Disconnect, 0, 1);
    }
}

void ATreeMySqlRoot::OnSetFocus() {
    ATreeMySqlElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->SetToolState(ToolFlag::DbDisconnect, AUtil().IsElementConnected() != 0);
    }
}

void ATreeMySqlRoot::CloseConnection() {
    if (!m_connection) {
        return;
    }
    // A listing still running on the connection is broken off and waited for first.
    TreeListingLane::Close(m_connection.get());
    m_connection->disconnect();
    if (GetConnection() == m_connection.get()) {
        SetConnection(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    m_connection.reset();
}

void ATreeMySqlRoot::deInitElement() {
    CloseConnection();
    ATreeMySqlElement::deInitElement();
}
