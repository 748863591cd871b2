#include "KnowledgeBase/AForumRegistrationDlg.h"

#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumStringIds.h"
#include "KnowledgeBase/ForumTurn.h"
#include "platform/Strings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

constexpr int ColumnWidth = 150;
constexpr int ListStyle = CReportCtrl::SingleSelection | CReportCtrl::ShowSelectionAlways |
                          CReportCtrl::HorizontalGrid | CReportCtrl::VerticalGrid | CReportCtrl::GridToBottom;
constexpr int ColumnTitles[] = {StringId::ForumAccountForum, StringId::ForumAccountStatus,
                                StringId::ForumAccountRegistered, StringId::ForumRegisteredAs};
constexpr AForumRegistrationDlg::Control FieldIds[] = {
    AForumRegistrationDlg::UserName, AForumRegistrationDlg::Password, AForumRegistrationDlg::Confirmation,
    AForumRegistrationDlg::Email};

} // namespace

AForumRegistrationDlg::AForumRegistrationDlg(QWidget* parent)
    : QDialog(parent), m_list(new CReportCtrl(this)), m_message(new QLineEdit(this)) {
    setWindowTitle(tr("Register into the knowledge base forums"));
    const char* labels[] = {QT_TR_NOOP("Username:"), QT_TR_NOOP("Password:"), QT_TR_NOOP("Confirm Password:"),
                            QT_TR_NOOP("E-Mail")};
    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QString::number(FieldIds[i]));
        if (FieldIds[i] == Password || FieldIds[i] == Confirmation)
            m_fields[i]->setEchoMode(QLineEdit::Password);
        form->addRow(tr(labels[i]), m_fields[i]);
    }
    auto* information = new QGroupBox(tr("Information"), this);
    auto* hint =
        new QLabel(tr("If you have already an account at the selected forum, just enter username and "
                      "password and press OK."),
                   information);
    hint->setWordWrap(true);
    (new QVBoxLayout(information))->addWidget(hint);
    m_list->setObjectName(QString::number(ForumList));
    m_list->Create(this, QRect(), ForumList);
    m_list->ModifyStyle(0, ListStyle);
    for (int column = 0; column < 4; ++column) {
        m_list->DefineSubItem(column, Strings::load(ColumnTitles[column]), ColumnWidth,
                              CReportCtrl::TextColumnFormat);
        m_list->ActivateSubItem(column, column);
    }
    connect(m_list, &CReportCtrl::SelectionChanged, this, &AForumRegistrationDlg::OnSelectionChanged);
    m_message->setObjectName(QString::number(MessageLine));
    m_message->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AForumRegistrationDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AForumRegistrationDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(information);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    resize(4 * ColumnWidth + 40, 420);
    EnableFields(false);
    SetMessage(StringId::ForumSelectForum);
}

AForumRegistrationDlg::~AForumRegistrationDlg() = default;

void AForumRegistrationDlg::SetForums(std::shared_ptr<ForumSet> forums) {
    m_forums = std::move(forums);
    RefreshForumList();
}

QLineEdit* AForumRegistrationDlg::GetField(Control id) const {
    for (int i = 0; i < 4; ++i) {
        if (FieldIds[i] == id)
            return m_fields[i];
    }
    return id == MessageLine ? m_message : nullptr;
}

QString AForumRegistrationDlg::GetMessage() const {
    return m_message->text();
}

void AForumRegistrationDlg::RefreshForumList() {
    if (!m_forums) {
        m_rows.clear();
        ShowRows();
        return;
    }
    // A list read later replaces this one: its answers are dropped.
    const unsigned listing = ++m_listing;
    // Each forum's row; a stored account of a connected forum is checked on the forum's worker. A
    // check that fails ends the list at its forum and sends no more checks.
    auto rows = std::make_shared<std::vector<ForumAccounts::Row>>();
    auto end = std::make_shared<std::size_t>(static_cast<std::size_t>(m_forums->Count()));
    std::vector<ForumTurn::Step> steps;
    for (int i = 0; i < m_forums->Count(); ++i) {
        const auto account = ForumAccounts::Read(*m_forums->Forum(i).GetRegistryAlias());
        AMySqlConnection* connection = m_forums->ConnectedConnection(i);
        rows->push_back(ForumAccounts::RowOf(*m_forums, i, account, std::nullopt));
        if (!account || connection == nullptr)
            continue;
        steps.push_back(
            {connection, [this, i, account, end, rows, listing,
                          database = *m_forums->Forum(i).GetDatabase()](AMySqlConnection& session) {
                 const std::size_t slot = static_cast<std::size_t>(i);
                 if (slot >= *end)
                     return ForumTurn::Answer();
                 const ForumAccounts::Check check =
                     ForumAccounts::CheckAccount(session, database, account->user, account->password);
                 return ForumTurn::Answer([this, slot, account, end, rows, listing, check](bool) {
                     if (listing != m_listing)
                         return;
                     (*rows)[slot] = ForumAccounts::RowOf(*m_forums, int(slot), account, check);
                     if (check == ForumAccounts::Check::Failed)
                         *end = slot + 1;
                 });
             }});
    }
    RunSteps(std::move(steps), [this, listing, rows, end](bool) {
        if (listing != m_listing)
            return;
        rows->resize(std::min(rows->size(), *end));
        m_rows = std::move(*rows);
        ShowRows();
    });
}

void AForumRegistrationDlg::RunSteps(std::vector<ForumTurn::Step> steps, std::function<void(bool)> ended) {
    ++m_checking;
    EnableFields(false);
    ForumTurn::Run(m_forums, {this, this, windowTitle()}, std::move(steps),
                   [this, ended = std::move(ended)](bool cancelled) {
                       --m_checking;
                       if (cancelled)
                           SetMessage(ForumTurn::CancelledText());
                       ended(cancelled);
                       OnSelectionChanged();
                   });
}

void AForumRegistrationDlg::ShowRows() {
    const int selected = m_selected;
    m_list->DeleteAllItems();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const QString texts[] = {m_rows[row].alias, m_rows[row].status, m_rows[row].registered,
                                 m_rows[row].user};
        ReportItem item;
        item.mask = ReportItem::Text;
        item.item = static_cast<int>(row);
        item.text = texts[0];
        const int position = m_list->InsertItem(item);
        for (int column = 1; column < 4; ++column) {
            item.item = position;
            item.subItem = column;
            item.text = texts[column];
            m_list->SetItem(item);
        }
    }
    // The remembered row stays selected over the new texts.
    if (selected >= 0 && selected < static_cast<int>(m_rows.size()))
        m_list->selectionModel()->select(m_list->model()->index(selected, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AForumRegistrationDlg::OnSelectionChanged() {
    const int row = m_list->GetFirstSelectedItem();
    const bool changed = row >= 0 && row != m_selected;
    if (row >= 0)
        m_selected = row;
    const bool listed = m_selected >= 0 && m_selected < static_cast<int>(m_rows.size());
    // An account is stored under the forum's alias: a forum without one cannot be chosen.
    const bool named = listed && !m_rows[m_selected].alias.isEmpty();
    EnableFields(named && m_rows[m_selected].active && !IsChecking());
    // The status line answered the last OK; it speaks of the forum when another one is chosen.
    if (listed && changed)
        SetMessage(named ? QString() : Strings::load(StringId::ForumWithoutAlias));
}

void AForumRegistrationDlg::EnableFields(bool enable) {
    for (QLineEdit* field : m_fields)
        field->setEnabled(enable);
    m_ok->setEnabled(enable);
}

int AForumRegistrationDlg::SelectedForum() const {
    if (!m_forums || m_selected < 0 || m_selected >= static_cast<int>(m_rows.size()))
        return -1;
    const QString& alias = m_rows[m_selected].alias;
    for (int i = 0; i < m_forums->Count(); ++i) {
        if (m_forums->ViewConnection(i) != nullptr && *m_forums->Forum(i).GetRegistryAlias() == alias)
            return i;
    }
    return -1;
}

void AForumRegistrationDlg::accept() {
    if (m_list->GetFirstSelectedItem() < 0) {
        SetMessage(StringId::ForumSelectForum);
        return;
    }
    const QString user = m_fields[0]->text(), password = m_fields[1]->text(),
                  confirmation = m_fields[2]->text(), email = m_fields[3]->text();
    if (!user.isEmpty() && !password.isEmpty() && confirmation.isEmpty() && email.isEmpty()) {
        SetOldAccount(user, password);
    } else if (email.isEmpty()) {
        SetMessage(StringId::ForumNeedEmail);
        m_fields[3]->setFocus();
        return;
    } else if (confirmation != password) {
        SetMessage(StringId::ForumPasswordNotConfirmed);
        m_fields[2]->setFocus();
        return;
    } else {
        SetNewAccount(user, password, confirmation, email);
    }
}

int AForumRegistrationDlg::SetOldAccount(const QString& user, const QString& password) {
    const int forum = SelectedForum();
    if (forum < 0) {
        SetMessage(StringId::ForumNotFound);
        return 0;
    }
    const AForumClass& definition = m_forums->Forum(forum);
    const QString alias = *definition.GetRegistryAlias();
    if (!ForumAccounts::CanStore(alias, password)) {
        SetMessage(StringId::ForumAccountNotStored);
        return 0;
    }
    SendAccount(forum, user, password,
                [user, password, alias](AMySqlConnection& connection, const QString& database) {
                    switch (ForumAccounts::CheckAccount(connection, database, user, password)) {
                    case ForumAccounts::Check::Valid:
                        return AccountAnswer{true, StringId::ForumUserFound, alias};
                    case ForumAccounts::Check::Invalid:
                        return AccountAnswer{false, StringId::ForumUserNotFound, alias};
                    case ForumAccounts::Check::Failed:
                        break;
                    }
                    return AccountAnswer{};
                });
    return 0;
}

int AForumRegistrationDlg::SetNewAccount(const QString& user, const QString& password, const QString&,
                                         const QString& email) {
    const int forum = SelectedForum();
    if (forum < 0)
        return 0;
    // A forum user without a name could never be told apart: refused before any statement.
    if (user.trimmed().isEmpty()) {
        SetMessage(StringId::ForumEmptyUserName);
        m_fields[0]->setFocus();
        return 0;
    }
    const AForumClass& definition = m_forums->Forum(forum);
    const QString alias = *definition.GetRegistryAlias();
    // Whatever could fail here is checked before the forum gets a row it would keep.
    if (!ForumAccounts::CanStore(alias, password)) {
        SetMessage(alias.isEmpty() ? StringId::ForumWithoutAlias : StringId::ForumAccountNotStored);
        return 0;
    }
    SendAccount(forum, user, password,
                [user, password, email, alias](AMySqlConnection& connection, const QString& database) {
                    switch (ForumAccounts::CreateAccount(connection, database, user, password, email)) {
                    case ForumAccounts::Creation::Created:
                        return AccountAnswer{true, StringId::ForumNowRegistered, alias};
                    case ForumAccounts::Creation::NameTaken:
                        return AccountAnswer{false, StringId::ForumUserExists, user};
                    case ForumAccounts::Creation::Failed:
                        break;
                    }
                    return AccountAnswer{};
                });
    return 0;
}

void AForumRegistrationDlg::SendAccount(int forum, const QString& user, const QString& password,
                                        AccountStatements statements) {
    const AForumClass& definition = m_forums->Forum(forum);
    std::vector<ForumTurn::Step> steps;
    steps.push_back(
        {m_forums->ViewConnection(forum),
         [this, alias = *definition.GetRegistryAlias(), user, password, database = *definition.GetDatabase(),
          statements = std::move(statements)](AMySqlConnection& connection) {
             const AccountAnswer answer = statements(connection, database);
             return ForumTurn::Answer([this, alias, user, password, answer](bool) {
                 if (answer.stringId == 0)
                     return;
                 const QString text = Strings::fill(Strings::load(answer.stringId), {answer.argument});
                 SetMessage(!answer.store || SaveRegisteredDatas(alias, user, password)
                                ? text
                                : Strings::load(StringId::ForumAccountNotStored));
             });
         }});
    RunSteps(std::move(steps), [this](bool cancelled) {
        if (!cancelled)
            RefreshForumList();
    });
}

bool AForumRegistrationDlg::SaveRegisteredDatas(const QString& alias, const QString& user,
                                                const QString& password) {
    return ForumAccounts::SaveRegisteredDatas(alias, user, password);
}

void AForumRegistrationDlg::SetMessage(int stringId) {
    SetMessage(Strings::load(stringId));
}

void AForumRegistrationDlg::SetMessage(const QString& text) {
    m_message->setText(text);
}
