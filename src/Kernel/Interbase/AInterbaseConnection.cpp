#include "Kernel/Interbase/AInterbaseConnection.h"

#include "Kernel/ConnectTimeout.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"

#include <QByteArray>
#include <vector>

namespace {

// Parameter block items.
constexpr char DpbVersion = isc_dpb_version1;
constexpr char DpbUser = isc_dpb_user_name;
constexpr char DpbPassword = isc_dpb_password;
constexpr char DpbRole = isc_dpb_sql_role_name;
constexpr char DpbCharacterSet = isc_dpb_lc_ctype;
constexpr char DpbConnectTimeout = isc_dpb_connect_timeout;
// The most bytes a parameter block item can carry behind its one length byte.
constexpr qsizetype MaxItemBytes = 255;

// Auto-commit, write, read committed, record version, wait: the first transaction of a login
// with a role.
const char RoleTransaction[] = {isc_tpb_version3,       isc_tpb_autocommit,  isc_tpb_write,
                                isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};

// One database's part of a transaction start, as isc_start_multiple reads its vector.
struct TransactionElement {
    isc_db_handle* database;
    int length;
    const char* block;
};

// Starts a transaction on the one database with the parameter block (none: the defaults).
ISC_STATUS startTransaction(ISC_STATUS* status, isc_tr_handle* transaction, isc_db_handle* database,
                            const char* block = nullptr, int length = 0) {
    TransactionElement element{database, length, block};
    return isc_start_multiple(status, transaction, 1, &element);
}

bool addItem(std::vector<char>& block, char item, const QByteArray& value) {
    if (value.size() > MaxItemBytes)
        return false;
    block.push_back(item);
    block.push_back(static_cast<char>(value.size()));
    block.insert(block.end(), value.begin(), value.end());
    return true;
}

// A number item: four bytes, least significant first.
void addNumber(std::vector<char>& block, char item, int value) {
    block.push_back(item);
    block.push_back(4);
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<char>((unsigned(value) >> shift) & 0xff));
}

// The status of a call that failed because the server or the network has ended the attachment.
bool AttachmentLost(const ISC_STATUS* status) {
    switch (status[1]) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_att_shutdown:
    case isc_shutdown:
    case isc_lost_db_connection:
    // The client's answer once it has found the attachment gone.
    case isc_bad_db_handle:
        return true;
    default:
        return false;
    }
}

} // namespace

AInterbaseConnection::AInterbaseConnection() : AConnection(ConnectionKinds::Interbase) {}

AInterbaseConnection::~AInterbaseConnection() {
    commitBeforeDetach();
    if (m_attached && disconnect() == 0)
        display_error(1);
    if (m_database) {
        // A detach that failed still leaves a handle to give back.
        IbStatusVector status{};
        isc_detach_database(status.data(), &m_database);
    }
    SecretText::wipe(m_password);
}

int AInterbaseConnection::connect(QString* user, QString* password, QString* database, QString* role,
                                  int show) {
    return attach(user, password, database, role, show);
}

int AInterbaseConnection::connect(QString* user, QString* password, QString* database, int show) {
    return attach(user, password, database, nullptr, show);
}

int AInterbaseConnection::attach(QString* user, QString* password, QString* database, const QString* role,
                                 int show) {
    if (m_attached)
        return 0;
    m_database = 0;
    m_transaction = 0;
    const QString userText = user ? *user : QString();
    const QString passwordText = password ? *password : QString();
    const QString databaseText = database ? *database : QString();
    const QString roleText = role ? *role : QString();
    SetMainTitles(userText, databaseText);

    std::vector<char> block{DpbVersion};
    const bool fits = addItem(block, DpbUser, userText.toUtf8()) &&
                      addItem(block, DpbPassword, passwordText.toUtf8()) &&
                      (!role || addItem(block, DpbRole, roleText.toUtf8())) &&
                      addItem(block, DpbCharacterSet, QByteArrayLiteral("UTF8"));
    addNumber(block, DpbConnectTimeout, ConnectTimeout::seconds());
    if (!fits) {
        m_errorText = QStringLiteral("User, password or role is too long.");
        if (show && m_errorBoxes)
            MessageBox::error(m_errorText);
        return 0;
    }
    const QByteArray path = databaseText.toUtf8();
    m_lastResult = isc_attach_database(m_status.data(), 0, path.constData(), &m_database, short(block.size()),
                                       block.data());
    if (m_lastResult) {
        display_error(show);
        if (!role)
            return 0;
    }
    if (m_database) {
        m_lastResult = role ? startTransaction(m_status.data(), &m_transaction, &m_database, RoleTransaction,
                                               int(sizeof RoleTransaction))
                            : startTransaction(m_status.data(), &m_transaction, &m_database);
        if (m_lastResult) {
            display_error(show);
            m_transactionFlag = 0;
            // The attachment is not kept half made.
            IbStatusVector status{};
            isc_detach_database(status.data(), &m_database);
            m_database = 0;
            return 0;
        }
        m_transactionFlag = 1;
    }
    m_attached = m_lastResult == 0 && m_database != 0 ? 1 : 0;
    m_user = userText;
    m_password = passwordText;
    m_connect = databaseText;
    m_role = roleText;
    return m_attached;
}

void AInterbaseConnection::commitBeforeDetach() {
    if (!m_transaction)
        return;
    m_lastResult = isc_commit_transaction(m_status.data(), &m_transaction);
    if (m_lastResult) {
        // An attachment the server has ended has rolled its transaction back already: closing it
        // has nothing to tell.
        if (!AttachmentLost(m_status.data()))
            display_error(1);
        // Nothing of the failed transaction is kept.
        IbStatusVector status{};
        isc_rollback_transaction(status.data(), &m_transaction);
        m_transaction = 0;
    }
}

int AInterbaseConnection::disconnect() {
    if (!m_attached)
        return 0;
    commitBeforeDetach();
    m_lastResult = isc_detach_database(m_status.data(), &m_database);
    if (m_lastResult && !AttachmentLost(m_status.data())) {
        display_error(1);
        return 0;
    }
    // An attachment the server or the network has ended is gone: there is nothing left to close
    // and nothing to tell.
    m_attached = 0;
    m_database = 0;
    return 1;
}

void AInterbaseConnection::display_error(int show) {
    if (!show)
        return;
    const QString text = IbStatusText(m_status.data());
    if (text.isEmpty())
        return;
    m_errorText = text;
    if (m_errorBoxes == 1)
        MessageBox::error(text);
}

void AInterbaseConnection::display_error(const ISC_STATUS* status) {
    std::copy(status, status + ISC_STATUS_LENGTH, m_status.begin());
    display_error(1);
}

QString AInterbaseConnection::GetError() {
    m_errorText = IbStatusText(m_status.data());
    return m_errorText;
}

bool AInterbaseConnection::CommitTransaction() {
    if (!m_transaction)
        return true;
    m_lastResult = isc_commit_transaction(m_status.data(), &m_transaction);
    if (m_lastResult) {
        display_error(1);
        return false;
    }
    return true;
}

bool AInterbaseConnection::ensureTransaction(ISC_STATUS* status) {
    if (m_transaction)
        return true;
    return startTransaction(status, &m_transaction, &m_database) == 0;
}

bool AInterbaseConnection::cancel() {
    if (!m_database)
        return false;
    IbStatusVector status{};
    return fb_cancel_operation(status.data(), &m_database, fb_cancel_raise) == 0;
}

std::unique_ptr<AInterbaseConnection> AInterbaseConnection::clone() {
    auto copy = std::make_unique<AInterbaseConnection>();
    QString user = m_user, password = m_password, database = m_connect, role = m_role;
    const int attached = m_role.isEmpty() ? copy->connect(&user, &password, &database, 1)
                                          : copy->connect(&user, &password, &database, &role, 1);
    if (attached) {
        copy->m_local = m_local;
        copy->m_serverName = m_serverName;
    }
    return copy;
}

bool AInterbaseConnection::IsSessionLost() {
    if (!m_attached || !m_database)
        return false;
    const char items[] = {isc_info_page_size, isc_info_end};
    char answer[32] = {};
    IbStatusVector status{};
    return isc_database_info(status.data(), &m_database, short(sizeof items), items, short(sizeof answer),
                             answer) != 0 &&
           AttachmentLost(status.data());
}
