#include "AOracle/ATreeOracleRoot.h"

#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"

#include <array>
#include <atomic>
#include <memory>

namespace {

enum Parameter { ConnectString, User, Password, ParameterCount };

constexpr std::array<ToolFlag, 3> ConnectedTools{ToolFlag::DbSize, ToolFlag::Debugger, ToolFlag::Profiler};

} // namespace

ATreeOracleRoot::ATreeOracleRoot() : ATreeFamilyRoot(OracleNodeRows::Root) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleRoot)

ATreeOracleRoot::ATreeOracleRoot(const QString* user, const QString* password, const QString* connectString)
    : ATreeFamilyRoot(OracleNodeRows::Root) {
    if (user != nullptr && password != nullptr && connectString != nullptr) {
        m_user = *user;
        m_password = *password;
        m_connectString = *connectString;
        StoreLogin();
    }
    InitializeClass(nullptr);
}

void ATreeOracleRoot::StoreLogin() {
    const std::array<const QString*, ParameterCount> values{&m_connectString, &m_user, &m_password};
    for (int index = 0; index < ParameterCount; ++index) {
        SetStoredStringParameter(*values[std::size_t(index)], index);
    }
}

int ATreeOracleRoot::GetPasswordParameterIndex() const {
    return Password;
}

void ATreeOracleRoot::InitializeClass(const QStringList* parameters) {
    ATreeFamilyRoot::InitializeClass(parameters);
    m_storedLogin = false;
    const std::array<QString, ParameterCount> values{GetStoredStringParameter(ConnectString),
                                                     GetStoredStringParameter(User),
                                                     GetStoredStringParameter(Password)};
    // A missing value means a login through the dialog; the node itself is not refused.
    if (GetError() == 0) {
        m_storedLogin = true;
        m_connectString = values[ConnectString];
        m_user = values[User];
        m_password = values[Password];
    }
}

QString ATreeOracleRoot::MakeTitle() {
    const QString connect =
        m_connectString.isEmpty() ? Strings::load(StringId::DefaultServerName) : m_connectString;
    const QString label =
        Strings::fill(Strings::load(StringId::OracleDatabaseTitle), {connect, m_user.toUpper()});
    CWorkBar* workBar = WorkBar();
    const int shown = workBar != nullptr ? workBar->CountLabel(label) : 0;
    return shown < 1 ? label : QStringLiteral("%1 - %2").arg(label, QString::number(shown + 1));
}

void ATreeOracleRoot::ShowLogonWarning(const QString& warning) {
    if (!warning.trimmed().isEmpty()) {
        ShowOutputLine(warning.trimmed());
    }
}

bool ATreeOracleRoot::LogInThroughDialog() {
    CLoginDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
        return false;
    }
    ShowLogonWarning(dialog.GetConnection()->GetError());
    TakeConnection(dialog.TakeConnection());
    m_user = *dialog.GetLoginUser();
    m_password = *dialog.GetLoginPassword();
    m_connectString = *dialog.GetLoginConnect();
    StoreLogin();
    return true;
}

std::unique_ptr<AConnection> ATreeOracleRoot::NewConnection() const {
    return std::make_unique<AOracleConnection>();
}

ATreeOracleRoot::Logon ATreeOracleRoot::LogonWork() const {
    // The session user's read runs on the server after the logon: a cancel breaks it there. The
    // break is called before the attempt is given up, while the worker still holds the
    // connection.
    auto session = std::make_shared<std::atomic<AOracleConnection*>>(nullptr);
    return {[login = StoredLogin(), session](AConnection& opened) {
                if (!login(opened)) {
                    return false;
                }
                auto& oracle = static_cast<AOracleConnection&>(opened);
                session->store(&oracle);
                oracle.ReadSessionUser();
                session->store(nullptr);
                return true;
            },
            [session] {
                if (AOracleConnection* reading = session->load(); reading != nullptr) {
                    reading->BreakStatement();
                }
            }};
}

void ATreeOracleRoot::LoggedOn(AConnection& connection) {
    ShowLogonWarning(static_cast<AOracleConnection&>(connection).GetError());
}

void ATreeOracleRoot::ReportFailedLogon(AConnection& connection) {
    if (!KeepFailedNode(static_cast<AOracleConnection&>(connection).GetError())) {
        connection.display_error();
    }
}

std::pair<int, int> ATreeOracleRoot::FailedPicture() const {
    return {OracleNodeRows::FailedIconId, OracleNodeRows::FailedImageIndex};
}

void ATreeOracleRoot::OnSetFocus() {
    ATreeFamilyRoot::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        const bool connected = AUtil().IsElementConnected() != 0;
        for (ToolFlag flag : ConnectedTools) {
            tools->SetToolState(flag, connected);
        }
    }
}

std::function<bool(AConnection&)> ATreeOracleRoot::StoredLogin() const {
    return [user = m_user, password = m_password, connectString = m_connectString](AConnection& opened) {
        return static_cast<AOracleConnection&>(opened).connect(user, password, connectString) == 0;
    };
}

void ATreeOracleRoot::AttachConnection(AConnection* connection) {
    // The connect string is handed down as the children's database.
    SetConnection(connection, &m_user, &m_password, &m_connectString, nullptr, nullptr);
}

ATreeElement* ATreeOracleRoot::NewClone() {
    return new ATreeOracleRoot(&m_user, &m_password, &m_connectString);
}
