#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

#include "DBUtilities/CursorQuery.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/MySqlDialogs/MySqlUserFormStringIds.h"
#include "Frames/Forms/ADialogController.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlLiteral.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/FormSend.h"
#include "Tree/TreeListingLane.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

using namespace ControllerKind;
using namespace MySqlUserStatements;

namespace {

constexpr int UsersFolder = 309;
constexpr int UserImage = 94;
constexpr int FormHelpId = 500;
constexpr int MySqlEditType = 4;
// The longest user name MySQL keeps; the boxes of the user and the host are as wide as it.
constexpr int LongestName = 32;

constexpr std::array<const char*, PrivilegeCount> BoxCaptions{
    "Select",   "Insert",  "Update", "Delete",     "Create", "Drop", "Reload",
    "Shutdown", "Process", "File",   "References", "Index",  "Alter"};

// The privilege columns of ReadNewPrivileges for the boxes, in the builder's order; the grant
// option is column 10 of that query.
constexpr std::array<int, PrivilegeCount> PrivilegeColumns{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
constexpr int GrantColumn = 10;
constexpr const char* PrivilegesStatement =
    "SELECT select_priv,        insert_priv,        update_priv,        delete_priv,        "
    "create_priv,        drop_priv,        reload_priv,        shutdown_priv,        "
    "process_priv,        file_priv,        grant_priv,        references_priv,        "
    "index_priv,        alter_priv FROM   mysql.user WHERE  host = %1 AND    user = %2";

void ShowLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

// The server part of the form's reads, on the connection's worker: the queries one after another,
// each that waits for the one before it sent only once that one has read.
std::vector<QueryRows> RunQueries(AMySqlConnection* connection,
                                  const std::vector<AMySqlUserDlg::Asked>& queries) {
    std::vector<QueryRows> reads;
    for (const AMySqlUserDlg::Asked& query : queries) {
        if (query.afterThePrevious && (reads.empty() || !reads.back().executed)) {
            reads.emplace_back();
            continue;
        }
        QString text = query.statement;
        AMySqlCursor cursor(connection, &text, KeepErrors);
        reads.push_back(RunCursorQuery(cursor, connection, query.columns));
    }
    return reads;
}

// The window's part after it, for each query where the form's steps take it: the rows, or the
// server's text in the output window.
AMySqlUserDlg::Found Taken(const QueryRows& read) {
    if (!read.executed && !read.error.isEmpty()) {
        ShowLine(read.error);
    }
    return read.executed ? AMySqlUserDlg::Found(read.rows) : std::nullopt;
}

} // namespace

AMySqlUserDlg::AMySqlUserDlg() : AFormView(8619) {
    SetControlParameter(StringId::MySqlUserFormTitle, UsersFolder);
    auto* grid = new QGridLayout(GetFormPage());
    auto* user = SetControlId(new AOracleIconListBox, User);
    user->setEditable(true);
    m_host = SetControlId(new QComboBox, Host);
    m_host->setEditable(true);
    m_host->setInsertPolicy(QComboBox::InsertAlphabetically);
    // Room for a whole name of the length the server keeps, whatever the boxes hold when the
    // window opens.
    for (QComboBox* box : std::initializer_list<QComboBox*>{user, m_host}) {
        box->setMinimumContentsLength(LongestName);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* password = SetControlId(new QLineEdit, Password);
    auto* confirm = SetControlId(new QLineEdit, Confirm);
    for (QLineEdit* edit : {password, confirm}) {
        edit->setEchoMode(QLineEdit::Password);
    }
    const std::vector<std::pair<const char*, QWidget*>> rows{
        {"User:", user}, {"Host:", m_host}, {"Password:", password}, {"Confirm password:", confirm}};
    for (int row = 0; row < int(rows.size()); ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(rows[std::size_t(row)].first)), row, 0);
        grid->addWidget(rows[std::size_t(row)].second, row, 1);
    }
    auto* privileges = new QGroupBox(QStringLiteral("Global privileges"));
    auto* boxes = new QGridLayout(privileges);
    for (int privilege = 0; privilege < PrivilegeCount; ++privilege) {
        auto* box = SetControlId(new ACheckBox(QString::fromLatin1(BoxCaptions[std::size_t(privilege)])),
                                 PrivilegeBoxes[std::size_t(privilege)]);
        boxes->addWidget(box, privilege % 7, privilege / 7);
    }
    auto* all = SetControlId(new ACheckBox(QStringLiteral("All privileges")), AllPrivileges);
    auto* grantOption = SetControlId(new ACheckBox(QStringLiteral("With grant option")), GrantOption);
    boxes->addWidget(all, 6, 1);
    boxes->addWidget(grantOption, 7, 0, 1, 2);
    grid->addWidget(privileges, int(rows.size()), 0, 1, 2);
    grid->setRowStretch(int(rows.size()) + 1, 1);

    connect(password, &QLineEdit::textEdited, this, [this] { EnableControl(Confirm, true); });
    password->installEventFilter(this);
    m_host->installEventFilter(this);
    connect(m_host, &QComboBox::editTextChanged, this, [this] { OnHostEdited(); });
    connect(m_host, &QComboBox::activated, this, [this] { ReadNewPrivileges(); });
    connect(user, &QComboBox::activated, this, [this] { SwitchIntoAlterMode(nullptr, nullptr); });
    connect(all, &QAbstractButton::clicked, this,
            [this] { EnableOnlyPrivileges(GetCheck(AllPrivileges) == 0); });
}

bool AMySqlUserDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == GetDlgItem(Password)) {
            EnableControl(Confirm, GetControlText(Password) != m_storedPassword);
        } else if (watched == m_host) {
            OnHostEdited();
        }
    }
    return AFormView::eventFilter(watched, event);
}

AMySqlConnection* AMySqlUserDlg::MySql() const {
    AConnection* connection = GetConnection();
    return connection != nullptr && connection->GetDBType() == DbType::MySql
               ? static_cast<AMySqlConnection*>(connection)
               : nullptr;
}

QString AMySqlUserDlg::Literal(const QString& value) const {
    AMySqlConnection* connection = MySql();
    return connection != nullptr ? SqlLiteral::mySqlQuoted(*connection, value) : SqlLiteral::quoted(value);
}

QString AMySqlUserDlg::HostText() const {
    return m_host->currentText();
}

void AMySqlUserDlg::OnInitialUpdate() {
    // Once: a later update (the form shown) keeps the items its load fills.
    if (!IsInitialised()) {
        PrepareDatas(&GetSchema(), &GetObjectA());
    }
    AFormView::OnInitialUpdate();
}

void AMySqlUserDlg::PrepareDatas(QString*, QString* object) {
    ADialogController& controller = *GetDialogController();
    const QString user = object != nullptr ? *object : GetObjectA();
    controller.SetMainSelect(
        QStringLiteral("SELECT DISTINCT user, password FROM mysql.user where user = %1 ").arg(Literal(user)));
    controller.SetMainCursor(std::make_unique<AMySqlCursor>());
    controller.SetMainDialog(this);
    SetGeneralHelpID(FormHelpId);
    SetEditType(MySqlEditType);
    ADialogControllerItem item;
    item.kind = PictureCombo;
    item.controlId = User;
    item.column = 1;
    item.image = UserImage;
    item.noNone = 1;
    item.enabledInAlterMode = 0;
    item.listSelect = QStringLiteral("select distinct user from mysql.user where user <> ''");
    controller.AddItem(item);
    item.kind = Edit;
    item.controlId = Password;
    item.column = 2;
    controller.AddItem(item);
}

FormLoad<std::vector<QueryRows>> AMySqlUserDlg::Read(std::vector<Asked> queries) {
    AMySqlConnection* connection = MySql();
    // A query not sent read nothing and says nothing.
    auto reads = std::make_shared<std::vector<QueryRows>>(queries.size());
    if (connection != nullptr && !LoadBroken()) {
        const bool sent = co_await FormSend(
            connection, this, [connection, queries, reads] { *reads = RunQueries(connection, queries); });
        if (!sent && TreeListingLane::WindowClosed(this)) {
            // Closed meanwhile: the load goes no further, and goes with the form.
            co_await std::suspend_always{};
        }
    }
    co_return std::move(*reads);
}

AMySqlUserDlg::Asked AMySqlUserDlg::HostsQuery() const {
    return {
        QStringLiteral("SELECT host FROM   mysql.user WHERE  user = %1").arg(Literal(GetControlText(User))),
        1};
}

AMySqlUserDlg::Asked AMySqlUserDlg::PasswordQuery(const QString& host) const {
    return {QStringLiteral("SELECT password FROM   mysql.user WHERE  user = %1 AND    host = %2")
                .arg(Literal(GetControlText(User)), Literal(host)),
            1};
}

AMySqlUserDlg::Asked AMySqlUserDlg::PrivilegesQuery(const QString& host) const {
    return {QString::fromLatin1(PrivilegesStatement).arg(Literal(host), Literal(GetControlText(User))),
            int(PrivilegeColumns.size()) + 1, true};
}

QString AMySqlUserDlg::PasswordOf(const QList<QStringList>& rows) {
    QString password = !rows.isEmpty() ? rows.first().value(0) : QString();
    while (password.endsWith(u' ')) {
        password.chop(1);
    }
    return password;
}

void AMySqlUserDlg::AccountNotRead() {
    m_accountRead = false;
    ShowLine(Strings::fill(Strings::load(StringId::MySqlAccountNotRead), {GetControlText(User), HostText()}));
}

FormLoad<int> AMySqlUserDlg::LoadNewData(QString* schema, QString* object) {
    const int loaded = co_await AFormView::LoadNewData(schema, object);
    const std::vector<QueryRows> reads = co_await Read({PasswordQuery(HostText()), HostsQuery()});
    m_accountRead = true;
    if (const Found password = Taken(reads[0])) {
        SetControlText(Password, PasswordOf(*password));
    } else {
        AccountNotRead();
    }
    EnableControl(Confirm, false);
    TakeHosts(Taken(reads[1]));
    m_storedPassword = GetControlText(Password);
    co_return loaded;
}

FormLoad<int> AMySqlUserDlg::LoadOldData(QString* schema, QString* object) {
    const int loaded = co_await AFormView::LoadOldData(schema, object);
    // The host box is emptied by the hosts' read: the account read is the user's at no host.
    const std::vector<QueryRows> reads =
        co_await Read({HostsQuery(), PasswordQuery(QString()), PrivilegesQuery(QString())});
    TakeHosts(Taken(reads[0]));
    SetControlText(Confirm, QString());
    EnableControl(Confirm, false);
    TakeAccount(reads[1], reads[2]);
    m_storedPassword = GetControlText(Password);
    co_return loaded;
}

void AMySqlUserDlg::TakeHosts(const Found& hosts) {
    const QSignalBlocker blocker(m_host);
    m_host->clear();
    QStringList entries{QStringLiteral("localhost"), QStringLiteral("%")};
    for (const QStringList& row : hosts.value_or(QList<QStringList>{})) {
        if (!entries.contains(row.value(0))) {
            entries << row.value(0);
        }
    }
    entries.sort();
    m_host->addItems(entries);
    m_host->setCurrentIndex(-1);
    m_host->clearEditText();
}

void AMySqlUserDlg::OnHostEdited() {
    if (!HostText().isEmpty()) {
        EnablePrivileges();
        ReadNewPrivileges();
    }
}

void AMySqlUserDlg::EnablePrivileges() {
    EnableControl(GrantOption, true);
    EnableControl(AllPrivileges, true);
    EnableOnlyPrivileges(true);
}

void AMySqlUserDlg::EnableOnlyPrivileges(bool enabled) {
    for (int box : PrivilegeBoxes) {
        EnableControl(box, enabled);
    }
}

void AMySqlUserDlg::ReadNewPrivileges() {
    const int ticket = ++m_readTicket;
    m_latestRead->store(ticket);
    AMySqlConnection* connection = MySql();
    if (connection == nullptr) {
        AccountNotRead();
        return;
    }
    const std::vector<Asked> queries{PasswordQuery(HostText()), PrivilegesQuery(HostText())};
    ConnectionTurn::WindowWork work;
    work.context = this;
    work.window = this;
    work.busyText = GetDocumentTitle();
    work.serverPart = [this, ticket, latest = m_latestRead, connection, queries]() -> std::function<void()> {
        // Edits made while a listing ran wait for it: the last one reads what the boxes then name.
        if (latest->load() != ticket) {
            return {};
        }
        return [this, ticket, reads = RunQueries(connection, queries)] {
            if (Current(ticket)) {
                TakeAccount(reads[0], reads[1]);
            }
        };
    };
    work.refused = [this, ticket] {
        if (Current(ticket)) {
            AccountNotRead();
        }
    };
    ConnectionTurn::RunForWindow(connection, std::move(work));
}

bool AMySqlUserDlg::Current(int ticket) const {
    // A form closed while its read ran (and broke it) goes without a word.
    return ticket == m_readTicket && !TreeListingLane::WindowClosed(this);
}

void AMySqlUserDlg::TakeAccount(const QueryRows& passwordRead, const QueryRows& privilegesRead) {
    const Found password = Taken(passwordRead);
    const Found privileges = Taken(privilegesRead);
    if (!password || !privileges) {
        // The form keeps what it showed, which is not this account's.
        AccountNotRead();
        return;
    }
    m_accountRead = true;
    m_accountExists = !privileges->isEmpty();
    const QString read = PasswordOf(*password);
    SetControlText(Password, read);
    EnableControl(Confirm, false);
    m_storedPassword = read;
    const QStringList row = privileges->isEmpty() ? QStringList() : privileges->first();
    for (int privilege = 0; privilege < PrivilegeCount; ++privilege) {
        SetCheck(PrivilegeBoxes[std::size_t(privilege)],
                 row.value(PrivilegeColumns[std::size_t(privilege)]) == u"Y" ? 1 : 0);
    }
    SetCheck(GrantOption, row.value(GrantColumn) == u"Y" ? 1 : 0);
    if (m_accountExists) {
        EnablePrivileges();
    }
}

Form AMySqlUserDlg::Values() const {
    Form form;
    form.user = GetControlText(User);
    form.host = HostText();
    form.password = GetControlText(Password);
    form.confirmation = GetControlText(Confirm);
    form.storedPassword = m_storedPassword;
    for (int privilege = 0; privilege < PrivilegeCount; ++privilege) {
        form.privileges[std::size_t(privilege)] = GetCheck(PrivilegeBoxes[std::size_t(privilege)]) == 1;
    }
    form.allPrivileges = GetCheck(AllPrivileges) == 1;
    form.grantOption = GetCheck(GrantOption) == 1;
    return form;
}

QString AMySqlUserDlg::Shown(const QString& statement, int display) {
    return display != 0 ? MaskPasswords(statement) : statement;
}

bool AMySqlUserDlg::PasswordConfirmed(const Form& form) {
    if (MySqlUserStatements::PasswordConfirmed(form)) {
        return true;
    }
    ShowLine(Strings::load(StringId::MySqlPasswordNotConfirmed));
    return false;
}

bool AMySqlUserDlg::SavedFromValuesRead(int display) {
    if (display != 0 || m_accountRead) {
        return true;
    }
    ShowLine(Strings::load(StringId::MySqlFormNotSavedUnread));
    return false;
}

QString AMySqlUserDlg::Statement(int index, int display) const {
    return index >= 0 && index < m_statements.size() ? Shown(m_statements.at(index), display)
                                                     : NoMoreStatements;
}

QString AMySqlUserDlg::GetCreateString(int display) {
    const Form form = Values();
    m_statements.clear();
    // Without a name the server would make the anonymous account, which lets anyone log in.
    if (form.user.isEmpty()) {
        if (display == 0) {
            ShowLine(Strings::load(StringId::MySqlEnterUserName));
        }
        return {};
    }
    if (!SavedFromValuesRead(display) || !PasswordConfirmed(form)) {
        return {};
    }
    m_statements = CreateAccount(form, [this](const QString& value) { return Literal(value); });
    return Statement(0, display);
}

QString AMySqlUserDlg::GetMoreCreateStrings(int index, int display) {
    return index >= 1 ? Statement(index, display) : NoMoreStatements;
}

QString AMySqlUserDlg::GetAlterString(int display) {
    const Form form = Values();
    m_statements.clear();
    if (!SavedFromValuesRead(display)) {
        return {};
    }
    // What the form shows is what the last read found; the run asked the server again.
    const std::optional<bool> exists = display == 0 ? m_existsAtSave : std::optional(m_accountExists);
    if (!exists || !PasswordConfirmed(form)) {
        return {};
    }
    const Quote quote = [this](const QString& value) { return Literal(value); };
    // No account of this user at this host yet: it is made.
    m_statements = *exists ? AlterExisting(form, quote) : AlterNew(form, quote);
    return Statement(0, display);
}

QString AMySqlUserDlg::GetMoreAlterStrings(int index, int display) {
    return index >= 1 ? Statement(index, display) : NoMoreStatements;
}

void AMySqlUserDlg::RunSave(std::function<void(bool saved)> done) {
    m_existsAtSave.reset();
    AMySqlConnection* connection = MySql();
    // A form that shows what it could not read saves nothing: it asks nothing either.
    if (GetModifyState() == 0 || !m_accountRead || connection == nullptr) {
        AFormView::RunSave(std::move(done));
        return;
    }
    const Form form = Values();
    const std::vector<Asked> queries{
        {QStringLiteral("SELECT 1 FROM   mysql.user WHERE  host = %1 AND    user = %2")
             .arg(Literal(form.host), Literal(form.user)),
         1}};
    auto reads = std::make_shared<std::vector<QueryRows>>(queries.size());
    ConnectionTurn::Send(
        connection, this, [connection, queries, reads] { *reads = RunQueries(connection, queries); },
        [this, reads, done = std::move(done)](bool sent, bool) {
            const Found account = sent ? Taken(reads->front()) : std::nullopt;
            if (account) {
                m_existsAtSave = !account->isEmpty();
            }
            AFormView::RunSave(done);
        });
}

void AMySqlUserDlg::SwitchIntoAlterMode(const QString*, const QString*) {
    const QString user = GetControlText(User);
    if (!user.isEmpty()) {
        AFormView::SwitchIntoAlterMode(nullptr, &user);
    }
}

void AMySqlUserDlg::PrintSuccessMessage(int code) {
    if (code < FormRun::Created || code > FormRun::AlteredWithErrors) {
        return;
    }
    ShowLine(Strings::fill(Strings::load(StringId::MySqlUserCreated + code - 1), {GetControlText(User)}));
}

FormRun::Context AMySqlUserDlg::MaskedContext() {
    FormRun::Context context = RunContext();
    // A server's error quotes the statement, password and all.
    context.showLine = [show = context.showLine](const QString& line) { show(MaskPasswords(line)); };
    return context;
}

void AMySqlUserDlg::DoCreateObject() {
    FormRun::DoCreateObject(*this, MaskedContext());
}

void AMySqlUserDlg::DoAlterObject() {
    FormRun::DoAlterObject(*this, MaskedContext());
}

std::vector<std::pair<int, int>> AMySqlUserDlg::GetHelpIDs() const {
    std::vector<std::pair<int, int>> ids{{User, 501}, {Host, 502}, {Password, 503}, {Confirm, 504}};
    for (int privilege = 0; privilege < PrivilegeCount; ++privilege) {
        ids.emplace_back(PrivilegeBoxes[std::size_t(privilege)], 505 + privilege);
    }
    ids.emplace_back(AllPrivileges, 518);
    ids.emplace_back(GrantOption, 519);
    return ids;
}
