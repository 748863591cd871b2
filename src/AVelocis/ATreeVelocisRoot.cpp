#include "AVelocis/ATreeVelocisRoot.h"

#include "AVelocis/VelocisNodeRows.h"
#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Tree/StoredLoginReconnect.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <array>

namespace {

enum Parameter { User, Password, Server, ParameterCount };

void Trace(const char* text) {
    if (AppContext::GetTraceMode() != 0) {
        WriteLog(text);
    }
}

} // namespace

ATreeVelocisRoot::ATreeVelocisRoot() : ATreeFamilyRoot(VelocisNodeRows::Root) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeVelocisRoot)

ATreeVelocisRoot::ATreeVelocisRoot(const QString* user, const QString* password, const QString* server)
    : ATreeFamilyRoot(VelocisNodeRows::Root) {
    if (user != nullptr && password != nullptr && server != nullptr) {
        m_user = *user;
        m_password = *password;
        m_server = *server;
        StoreLogin();
    }
    InitializeClass(nullptr);
}

ATreeVelocisRoot::~ATreeVelocisRoot() {
    Trace("ATreeVelocisRoot::~ATreeVelocisRoot -> Start Destructor");
    Trace("ATreeVelocisRoot::~ATreeVelocisRoot -> End Destructor");
}

void ATreeVelocisRoot::StoreLogin() {
    const std::array<const QString*, ParameterCount> values{&m_user, &m_password, &m_server};
    for (int index = 0; index < ParameterCount; ++index) {
        SetStoredStringParameter(*values[std::size_t(index)], index);
    }
}

int ATreeVelocisRoot::GetPasswordParameterIndex() const {
    return Password;
}

void ATreeVelocisRoot::InitializeClass(const QStringList* parameters) {
    Trace("ATreeVelocisRoot::ATreeVelocisRoot -> Start Constructor");
    ATreeFamilyRoot::InitializeClass(parameters);
    const std::array<QString, ParameterCount> values{
        GetStoredStringParameter(User), GetStoredStringParameter(Password), GetStoredStringParameter(Server)};
    m_storedLogin = false;
    // A missing value means a login through the dialog; the node itself is not refused.
    if (GetError() == 0) {
        m_storedLogin = true;
        m_user = values[User];
        m_password = values[Password];
        m_server = values[Server];
    }
    Trace("ATreeVelocisRoot::ATreeVelocisRoot -> End Constructor");
}

QString ATreeVelocisRoot::MakeTitle() {
    const QString server = m_server.isEmpty() ? Strings::load(StringId::DefaultServerName) : m_server;
    return Strings::fill(Strings::load(StringId::VelocisServerTitle), {server, m_user.toUpper()});
}

bool ATreeVelocisRoot::Create(AWorkTree* tree, ATreeElement* parent) {
    Trace("ATreeVelocisRoot::Create -> Start Create");
    if (!ATreeFamilyRoot::Create(tree, parent)) {
        return false;
    }
    Trace("ATreeVelocisRoot::Create -> End Create");
    return true;
}

bool ATreeVelocisRoot::LogInThroughDialog() {
    AVelocisLoginDlg dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.GetConnection() == nullptr) {
        return false;
    }
    TakeConnection(dialog.TakeConnection());
    m_server = *dialog.GetServer();
    m_user = *dialog.GetUser();
    m_password = *dialog.GetPassword();
    StoreLogin();
    return true;
}

std::unique_ptr<AConnection> ATreeVelocisRoot::NewConnection() const {
    return std::make_unique<AVelocisConnection>();
}

void ATreeVelocisRoot::ReportFailedLogon(AConnection& connection) {
    if (!KeepFailedNode(Strings::load(StringId::VelocisCannotConnect))) {
        static_cast<AVelocisConnection&>(connection).display_error(nullptr);
    }
}

std::pair<int, int> ATreeVelocisRoot::FailedPicture() const {
    return {VelocisNodeRows::FailedIconId, VelocisNodeRows::FailedImageIndex};
}

std::function<bool(AConnection&)> ATreeVelocisRoot::StoredLogin() const {
    return [user = m_user, password = m_password, server = m_server](AConnection& opened) mutable {
        return static_cast<AVelocisConnection&>(opened).connect(&user, &password, &server) == 0;
    };
}

void ATreeVelocisRoot::AttachConnection(AConnection* connection) {
    SetConnection(connection, &m_user, &m_password, &m_server, nullptr, nullptr);
}

ATreeElement* ATreeVelocisRoot::NewClone() {
    return new ATreeVelocisRoot(&m_user, &m_password, &m_server);
}
