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

ATreeInterbaseRoot::ATreeInterbaseRoot() : ATreeInterbaseElement(InterbaseNodeRows::Root) {
    InitializeClass(nullptr);
    ResetError();
}

KORVANE_REGISTER_TREE_ELEMENT(ATreeInterbaseRoot)

ATreeInterbaseRoot::ATreeInterbaseRoot(const QString* user, const QString* password, const QString* database,
                                       const QString* serverName)
    : ATreeInterbaseElement(InterbaseNodeRows::Root) {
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
    ATreeInterbaseElement::InitializeClass(parameters);
    m_ownsConnection = false;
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

bool ATreeInterbaseRoot::Attach(AWorkTree* tree, ATreeElement* parent) {
    if (!m_storedLogin) {
        AInterLoginDlg dialog;
        if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
            return false;
        }
        m_connection = dialog.TakeConnection();
        m_database = *dialog.GetLoginConnect();
        m_user = *dialog.GetLoginUser();
        m_password = *dialog.GetLoginPassword();
        m_serverName = *dialog.GetLoginServerName();
        StoreLogin();
        return true;
    }
    auto connection = std::make_unique<AInterbaseConnection>();
    if (ReconnectWithStoredLogin<AInterbaseConnection>(WorkBar(), MakeTitle(), connection, StoredLogin())) {
        connection->SetServerName(m_serverName);
        m_connection = std::move(connection);
        return true;
    }
    CWorkBar* workBar = WorkBar();
    if (workBar != nullptr && workBar->GetProjectLoading() != 0) {
        // The node stays in the project, without a connection, so that saving keeps it.
        ATreeElement::Create(tree, MakeTitle(), InterbaseNodeRows::FailedIconId,
                             InterbaseNodeRows::FailedImageIndex, parent);
        if (OutputWindow* output = workBar->GetOutputWindow(); output != nullptr) {
            output->ShowOutputLineText(connection->GetError().trimmed());
        }
    } else {
        connection->display_error(1);
    }
    return false;
}

std::function<bool(AInterbaseConnection&)> ATreeInterbaseRoot::StoredLogin() const {
    return [user = m_user, password = m_password,
            connect = ConnectText(m_serverName, m_database)](AInterbaseConnection& opened) mutable {
        return opened.connect(&user, &password, &connect, 0) != 0;
    };
}

bool ATreeInterbaseRoot::LogInAgain() {
    if (GetCloneFlag() != 0 || !m_ownsConnection || !m_connection) {
        return false;
    }
    const std::function<bool(AInterbaseConnection&)> login = StoredLogin();
    return Remembered(ReconnectWithStoredLogin<AInterbaseConnection>(
        WorkBar(), GetEntry()->text(0), m_connection, [&login](AInterbaseConnection& connection) {
            connection.disconnect();
            return login(connection);
        }));
}

bool ATreeInterbaseRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    if (GetCloneFlag() == 0 && !Attach(tree, parent)) {
        return false;
    }
    const WaitCursor waitCursor;
    AConnection* connection = GetCloneFlag() == 0 ? m_connection.get() : GetConnection();
    const QString label = MakeTitle();
    SetConnection(connection, &m_user, &m_password, &m_database, nullptr, nullptr);
    const TreeFamilyRow& row = Row();
    ATreeElement::Create(tree, label, row.iconId, row.imageIndex, parent);
    m_ownsConnection = GetCloneFlag() == 0;
    InsertDummyElement(nullptr);
    return true;
}

ATreeElement* ATreeInterbaseRoot::Clone(ATreeElement* parent, AConnection* connection) {
    auto* clone = new ATreeInterbaseRoot(&m_user, &m_password, &m_database, &m_serverName);
    clone->SetCloneFlag(1);
    clone->SetConnection(connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    clone->SetTitle(GetEntry() != nullptr ? GetEntry()->text(0) : *GetTitle());
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

int ATreeInterbaseRoot::OnDropObject() {
    return ATreeElement::OnDropObject();
}

void ATreeInterbaseRoot::OnRClick() {
    ATreeInterbaseElement::OnRClick();
    AppendDisconnect();
}

void ATreeInterbaseRoot::OnSetFocus() {
    ATreeInterbaseElement::OnSetFocus();
    SwitchDisconnect();
}

void ATreeInterbaseRoot::deInitElement() {
    if (GetCloneFlag() == 0 && m_ownsConnection && m_connection) {
        Disconnect(std::move(m_connection));
        m_ownsConnection = false;
    }
    ATreeInterbaseElement::deInitElement();
}
