#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleExplainPlanStatements.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Dialogs/OracleDialogs/ExplainPlanStringIds.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "ExplainPlan/AEditExplainPlanView.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/CWorkBar.h"
#include "Tree/StoredLoginReconnect.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace Plan = OracleExplainPlanStatements;

namespace {

constexpr int OwnerImage = 0;
constexpr int ShownCellCharacters = 255;
// Single selection, the selection shown without the focus, both grid lines down to the bottom;
// the rows are asked for as they are shown.
constexpr int ListStyle = CReportCtrl::SingleSelection | CReportCtrl::ShowSelectionAlways |
                          CReportCtrl::HorizontalGrid | CReportCtrl::VerticalGrid |
                          CReportCtrl::GridToBottom | CReportCtrl::OwnerData;

struct ListColumn {
    int titleString;
    int width;
};
constexpr std::array<ListColumn, 4> ListColumns{{{StringId::PlanStatementId, 150},
                                                 {StringId::PlanStatement, 400},
                                                 {StringId::PlanComment, 200},
                                                 {StringId::PlanTimestamp, 150}}};

const QString DefaultPlanTable = QStringLiteral("PLAN_TABLE");
const QString NoOwner = QStringLiteral("ORACLE");
// The server's answer to a statement the user broke.
const QString BreakCode = QStringLiteral("ORA-01013");
// The owner every user sees, which can own no plan table.
const QString PublicOwner = QStringLiteral("PUBLIC");

constexpr int SavedPlanColumns = 5;
constexpr int PlanColumnsWithCost = 17;
constexpr int PlanColumnsWithoutCost = 16;

void ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

QIcon StepIcon(int image) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (workBar == nullptr || image < 0 || image >= workBar->GetMainImageList().size()) {
        return {};
    }
    return QIcon(workBar->GetMainImageList().at(image));
}

} // namespace

AOracleExplainPlanDlg::AOracleExplainPlanDlg()
    : AFormView(FormId), m_identification(new QLineEdit), m_comment(new QLineEdit),
      m_owners(new AOracleIconListBox), m_tableName(new QLineEdit), m_plans(new CReportCtrl),
      m_steps(new QTreeWidget), m_owner(GetUser()) {
    BuildForm();
}

AOracleExplainPlanDlg::~AOracleExplainPlanDlg() {
    // A plan still being made is broken at the server; its session goes once the worker is done.
    if (m_session != nullptr) {
        const AConnection* closed = m_session.get();
        TreeListingLane::Close(closed, [session = std::shared_ptr<AOracleConnection>(
                                            std::move(m_session))]() mutable { session.reset(); });
    }
}

void AOracleExplainPlanDlg::BuildForm() {
    QWidget* page = GetFormPage();
    auto* layout = new QVBoxLayout(page);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Stmt Id :")), 0, 0);
    fields->addWidget(SetControlId(m_identification, IdentificationId), 0, 1);
    fields->addWidget(new QLabel(tr("Comment :")), 0, 2);
    fields->addWidget(SetControlId(m_comment, CommentId), 0, 3);
    fields->addWidget(new QLabel(tr("Plantable owner :")), 1, 0);
    fields->addWidget(SetControlId(m_owners, OwnerBoxId), 1, 1);
    fields->addWidget(new QLabel(tr("Plantable name :")), 1, 2);
    fields->addWidget(SetControlId(m_tableName, TableNameId), 1, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 2);
    layout->addLayout(fields);
    SetUppercase(IdentificationId);
    SetUppercase(TableNameId);
    m_plans->Create(page, QRect(), SavedPlansId);
    m_plans->setMinimumHeight(120);
    layout->addWidget(SetControlId(m_plans, SavedPlansId), 1);
    m_steps->setHeaderHidden(true);
    m_steps->setRootIsDecorated(true);
    m_steps->setMinimumHeight(120);
    layout->addWidget(SetControlId(m_steps, PlanTreeId), 2);
    connect(m_owners, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) {
            OnOwnerChanged();
        }
    });
    connect(m_tableName, &QLineEdit::editingFinished, this, &AOracleExplainPlanDlg::OnTableNameLeft);
    connect(m_plans, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { OnPlanClicked(index.row()); });
    connect(m_plans, &CReportCtrl::SelectionChanged, this, [this] {
        const int row = m_plans->GetFirstSelectedItem();
        if (row >= 0) {
            m_selectedPlan = row;
        }
    });
    connect(m_plans, &CReportCtrl::ItemContextMenu, this, &AOracleExplainPlanDlg::ShowListContextMenu);
}

std::vector<std::pair<int, int>> AOracleExplainPlanDlg::GetHelpIDs() const {
    return {{CommentId, 901},    {TableNameId, 902},      {OwnerBoxId, 903},
            {SavedPlansId, 904}, {IdentificationId, 905}, {PlanTreeId, 906}};
}

void AOracleExplainPlanDlg::OnInitialUpdate() {
    if (!m_opened) {
        m_opened = true;
        SetGeneralHelpID(900);
        PrepareList();
    }
    AFormView::OnInitialUpdate();
    TitlePanes();
}

void AOracleExplainPlanDlg::TitlePanes() {
    for (AViewContainer* container : {GetContainer(), m_pane != nullptr ? m_pane->GetContainer() : nullptr}) {
        if (container != nullptr) {
            container->SetNewTitle(Strings::load(StringId::ExplainPlanTitle));
        }
    }
}

void AOracleExplainPlanDlg::PrepareList() {
    m_plans->ModifyStyle(0, ListStyle);
    for (std::size_t column = 0; column < ListColumns.size(); ++column) {
        m_plans->DefineSubItem(int(column), Strings::load(ListColumns[column].titleString),
                               ListColumns[column].width, CReportCtrl::TextColumnFormat);
        m_plans->ActivateSubItem(int(column), int(column));
    }
    m_plans->SetItemCallback([this](ReportItem& item) {
        if (item.mask & ReportItem::Text) {
            item.text = CellText(item.item, item.subItem).left(ShownCellCharacters);
        }
    });
    m_plans->SetItemCount(0);
}

QString AOracleExplainPlanDlg::CellText(int row, int column) const {
    if (row < 0 || std::size_t(row) >= m_saved.size()) {
        return {};
    }
    const SavedPlan& plan = m_saved[std::size_t(row)];
    switch (column) {
    case 0:
        return plan.identification;
    case 1:
        return plan.statement;
    case 2:
        return plan.remarks;
    case 3:
        return plan.timestamp;
    default:
        return {};
    }
}

void AOracleExplainPlanDlg::OnUpdate() {
    LoadData();
}

void AOracleExplainPlanDlg::DoDataExchange(bool toScreen) {
    if (toScreen) {
        m_identification->setText(m_identificationText);
        m_comment->setText(m_commentText);
        m_tableName->setText(m_tableText);
    } else {
        m_identificationText = m_identification->text();
        m_commentText = m_comment->text();
        m_tableText = m_tableName->text();
    }
}

QString AOracleExplainPlanDlg::DefaultIdentification() const {
    return m_owner.isEmpty() ? NoOwner : m_owner;
}

QString AOracleExplainPlanDlg::SelectedOwner() const {
    return m_owners->GetTheActualString();
}

void AOracleExplainPlanDlg::AfterLogon(std::function<void()> work) {
    if (m_session != nullptr && m_logon == nullptr && m_waiting.empty()) {
        work();
        return;
    }
    if (m_session == nullptr && m_logon == nullptr && !StartLogon()) {
        return;
    }
    m_waiting.push_back(std::move(work));
    if (m_logon == nullptr) {
        RunWaiting();
    }
}

bool AOracleExplainPlanDlg::StartLogon() {
    AConnection* node = GetConnection();
    if (node == nullptr || node->GetDBType() != DbType::Oracle) {
        return false;
    }
    auto* login = static_cast<AOracleConnection*>(node);
    // The plan's own session logs on on a worker: the window paints meanwhile, the status bar says
    // it waits, and Escape or Break in the window gives the logon up.
    m_logonLabel = *login->GetUser() + u'@' + *login->GetDatabase();
    SetChoicesEnabled(false);
    // A window whose earlier logon was cancelled or refused has no owners and no plan table yet:
    // they are read before the work that needs them.
    if (!m_ownersShown) {
        m_waiting.push_back([this] { ReadOwners(); });
    }
    m_logon = std::make_unique<StoredLogon>(
        CWorkBar::Instance(), this, m_logonLabel, std::make_unique<AOracleConnection>(),
        [user = *login->GetUser(), password = *login->GetPassword(),
         database = *login->GetDatabase()](AConnection& opened) {
            return static_cast<AOracleConnection&>(opened).connect(user, password, database) == 0;
        },
        std::function<void()>(),
        [this](StoredLogonOutcome outcome, std::unique_ptr<AConnection> session) {
            LogonAnswered(outcome, std::move(session));
        });
    return true;
}

void AOracleExplainPlanDlg::LogonAnswered(StoredLogonOutcome outcome, std::unique_ptr<AConnection> session) {
    // The logon ends with its answer: nothing of it is used after.
    const std::unique_ptr<StoredLogon> ended = std::move(m_logon);
    SetChoicesEnabled(true);
    if (outcome != StoredLogonOutcome::Connected) {
        m_waiting.clear();
        if (outcome == StoredLogonOutcome::Cancelled) {
            ShowOutputLine(QCoreApplication::translate("AOracleExplainPlanDlg", "Logon cancelled: %1")
                               .arg(m_logonLabel));
        } else if (session != nullptr) {
            MessageBox::error(static_cast<AOracleConnection&>(*session).GetError());
        }
        return;
    }
    m_session.reset(static_cast<AOracleConnection*>(session.release()));
    RunWaiting();
}

void AOracleExplainPlanDlg::RunWaiting() {
    while (m_session != nullptr && !m_waiting.empty() && !MakingPlan()) {
        const std::function<void()> work = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        work();
    }
}

void AOracleExplainPlanDlg::LoadData() {
    if (m_session == nullptr) {
        // The logon reads the owners first once the session is in.
        if (m_logon == nullptr) {
            StartLogon();
        }
        return;
    }
    AfterLogon([this] { ReadOwners(); });
}

void AOracleExplainPlanDlg::ReadOwners() {
    RunOnSession([query = AOracleUtil::GetSQLSchema()](AOracleConnection& session) {
        auto owners =
            std::make_shared<const OracleBoundQuery::Rows>(OracleBoundQuery::Run(&session, {query, {}}, 1));
        return [owners](AOracleExplainPlanDlg& form) { form.ShowOwners(*owners); };
    });
}

void AOracleExplainPlanDlg::ShowOwners(const OracleBoundQuery::Rows& owners) {
    if (!owners.executed) {
        if (!owners.error.isEmpty()) {
            ShowOutputLine(owners.error);
        }
        return;
    }
    m_ownersShown = true;
    m_filling = true;
    m_owners->clear();
    for (const QStringList& owner : owners.rows) {
        if (owner.value(0) != PublicOwner) {
            m_owners->InsertTheItem(OwnerImage, owner.value(0));
        }
    }
    if (!m_owner.isEmpty()) {
        // A schema that owns nothing yet is not in the catalog's list, but its user may keep a
        // plan table there.
        if (m_owners->findText(m_owner) < 0) {
            m_owners->InsertTheItem(OwnerImage, m_owner);
        }
        m_owners->setCurrentIndex(m_owners->findText(m_owner));
    }
    m_filling = false;
    m_tableText = DefaultPlanTable;
    m_identificationText = DefaultIdentification();
    RefreshSaveList(SelectedOwner(), DefaultPlanTable);
    AConnection* connection = m_session.get();
    const QString title = Strings::fill(Strings::load(StringId::ExplainPlanDocumentTitle),
                                        {*connection->GetMainDatabase(), *connection->GetMainUser()});
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr) {
        frame->setWindowTitle(title);
    }
    DoDataExchange(true);
}

void AOracleExplainPlanDlg::OnOwnerChanged() {
    AfterLogon([this] {
        if (MakingPlan()) {
            return;
        }
        m_tableText = DefaultPlanTable;
        m_identificationText = DefaultIdentification();
        RefreshSaveList(SelectedOwner(), DefaultPlanTable);
    });
}

void AOracleExplainPlanDlg::OnTableNameLeft() {
    AfterLogon([this] {
        if (MakingPlan()) {
            return;
        }
        m_identificationText = DefaultIdentification();
        RefreshSaveList(SelectedOwner(), m_tableName->text());
    });
}

std::optional<QString> AOracleExplainPlanDlg::PlanTableOf(const QString& owner, const QString& table) {
    QString refusal;
    std::optional<QString> planTable = Plan::PlanTable(owner, table, &refusal);
    if (!planTable) {
        MessageBox::information(refusal);
    }
    return planTable;
}

namespace {

using ListRequest = AOracleExplainPlanDlg::ListRequest;

AOracleExplainPlanDlg::SavedPlanList ReadSavedPlans(AOracleConnection& session, const ListRequest& request,
                                                    bool withStatement) {
    const OracleBoundQuery::Rows rows = OracleBoundQuery::Run(
        &session, {Plan::SavedPlans(request.planTable, withStatement, request.noStatementText), {}},
        SavedPlanColumns);
    AOracleExplainPlanDlg::SavedPlanList list{rows.described, rows.error, {}};
    for (const QStringList& row : rows.rows) {
        list.plans.push_back({row.value(0), row.value(1), row.value(2), row.value(3)});
    }
    return list;
}

AOracleExplainPlanDlg::MadeTable MakePlanTable(AOracleConnection& session, const QString& planTable) {
    AOracleExplainPlanDlg::MadeTable answer;
    // Only creates: a name that is taken keeps its table, and the server says why.
    answer.made = OracleBoundQuery::Execute(&session, {Plan::CreateTable(planTable), {}}, &answer.error);
    return answer;
}

} // namespace

void AOracleExplainPlanDlg::StartListRefresh(const QString& owner, const QString& table, AfterList then) {
    m_saved.clear();
    m_selectedPlan = -2;
    m_steps->clear();
    m_listedOwner = owner;
    m_listedTable = table;
    m_afterList = std::move(then);
    RefreshControl();
}

void AOracleExplainPlanDlg::RefreshSaveList(const QString& owner, const QString& table, AfterList then) {
    StartListRefresh(owner, table, std::move(then));
    const std::optional<QString> planTable = PlanTableOf(owner, table);
    if (m_session == nullptr || !planTable) {
        ListDone();
        return;
    }
    if (!m_noRecheck) {
        CheckCostStatementField(owner, table);
        return;
    }
    const ListRequest request{*planTable, Strings::load(StringId::NoStatementColumn)};
    RunOnSession([request, owner, table, withStatement = m_withStatement](AOracleConnection& session) {
        return [list = ReadSavedPlans(session, request, withStatement), owner,
                table](AOracleExplainPlanDlg& form) { form.ShowSavedPlans(owner, table, list); };
    });
}

void AOracleExplainPlanDlg::ShowSavedPlans(const QString& owner, const QString& table,
                                           const SavedPlanList& list) {
    if (!list.described) {
        if (!list.error.isEmpty() && list.error.contains(BreakCode)) {
            ShowOutputLine(list.error);
            return;
        }
        if (MessageBox::question(Strings::fill(Strings::load(StringId::PlanTableMissing), {owner, table})) ==
            MessageBox::IdYes) {
            CreatePlanTable(owner, table);
            return;
        }
        ListDone();
        return;
    }
    if (!list.error.isEmpty()) {
        ShowOutputLine(list.error);
    }
    m_saved = list.plans;
    RefreshControl();
    ListDone();
}

void AOracleExplainPlanDlg::ListDone() {
    if (AfterList then = std::exchange(m_afterList, {}); then) {
        then(*this);
    }
}

void AOracleExplainPlanDlg::CheckCostStatementField(const QString& owner, const QString& table) {
    const std::optional<QString> planTable = Plan::PlanTable(owner, table, nullptr);
    if (m_session == nullptr || !planTable) {
        ListDone();
        return;
    }
    const ListRequest request{*planTable, Strings::load(StringId::NoStatementColumn)};
    RunOnSession([request, owner, table](AOracleConnection& session) {
        return [checked = ReadCheckedList(session, request), owner, table](AOracleExplainPlanDlg& form) {
            form.ShowCheckedList(owner, table, checked);
        };
    });
}

AOracleExplainPlanDlg::CheckedList AOracleExplainPlanDlg::ReadCheckedList(AOracleConnection& session,
                                                                          const ListRequest& request) {
    // With both columns the plans are read at once; else the window asks first.
    CheckedList checked;
    checked.both =
        OracleBoundQuery::DescribedColumns(&session, Plan::CostAndStatementCheck(request.planTable), 2) == 2;
    checked.going = OracleWindowTurn::NextStatement(session);
    if (checked.both && checked.going) {
        checked.list = ReadSavedPlans(session, request, true);
    }
    return checked;
}

void AOracleExplainPlanDlg::ShowCheckedList(const QString& owner, const QString& table,
                                            const CheckedList& checked) {
    if (!checked.going) {
        return;
    }
    if (!checked.both) {
        OfferRebuild(owner, table);
        return;
    }
    m_withCost = true;
    m_withStatement = true;
    ShowSavedPlans(owner, table, *checked.list);
}

void AOracleExplainPlanDlg::OfferRebuild(const QString& owner, const QString& table) {
    const std::optional<QString> planTable = Plan::PlanTable(owner, table, nullptr);
    if (!planTable) {
        ListDone();
        return;
    }
    const ListRequest request{*planTable, Strings::load(StringId::NoStatementColumn)};
    if (MessageBox::question(Strings::load(StringId::PlanTableWithoutCost)) != MessageBox::IdYes) {
        m_noRecheck = true;
        RunOnSession([request, owner, table](AOracleConnection& session) {
            const bool withCost =
                OracleBoundQuery::DescribedColumns(&session, Plan::CostCheck(request.planTable), 1) == 1;
            bool withStatement = false;
            std::optional<SavedPlanList> list;
            if (OracleWindowTurn::NextStatement(session)) {
                withStatement = OracleBoundQuery::DescribedColumns(
                                    &session, Plan::StatementCheck(request.planTable), 1) == 1;
                if (OracleWindowTurn::NextStatement(session)) {
                    list = ReadSavedPlans(session, request, withStatement);
                }
            }
            return [withCost, withStatement, list, owner, table](AOracleExplainPlanDlg& form) {
                if (!list) {
                    return;
                }
                form.m_withCost = withCost;
                form.m_withStatement = withStatement;
                form.ShowSavedPlans(owner, table, *list);
            };
        });
        return;
    }
    // The rebuild the question offers: the old table goes first, then the new one is made and
    // its plans are read.
    RunOnSession([request, owner, table, withStatement = m_withStatement](AOracleConnection& session) {
        QString dropError;
        const bool dropped =
            OracleBoundQuery::Execute(&session, {Plan::DropTable(request.planTable), {}}, &dropError);
        std::optional<MadeTable> made;
        std::optional<SavedPlanList> list;
        if (dropped && OracleWindowTurn::NextStatement(session)) {
            made = MakePlanTable(session, request.planTable);
        }
        if ((!dropped || made) && OracleWindowTurn::NextStatement(session)) {
            list = ReadSavedPlans(session, request, made && made->made ? true : withStatement);
        }
        return [dropError, made, list, owner, table](AOracleExplainPlanDlg& form) {
            if (!dropError.isEmpty()) {
                ShowOutputLine(dropError);
            }
            if (made) {
                form.ShowMadeTable(owner, table, *made);
            }
            if (list) {
                form.ShowSavedPlans(owner, table, *list);
            }
        };
    });
}

void AOracleExplainPlanDlg::CreatePlanTable(const QString& owner, const QString& table) {
    const std::optional<QString> planTable = Plan::PlanTable(owner, table, nullptr);
    if (m_session == nullptr || !planTable) {
        ListDone();
        return;
    }
    RunOnSession([planTable = *planTable, owner, table](AOracleConnection& session) {
        return [made = MakePlanTable(session, planTable), owner, table](AOracleExplainPlanDlg& form) {
            form.ShowMadeTable(owner, table, made);
            if (!made.error.contains(BreakCode)) {
                form.ListDone();
            }
        };
    });
}

void AOracleExplainPlanDlg::ShowMadeTable(const QString& owner, const QString& table, const MadeTable& made) {
    if (!made.made) {
        ShowOutputLine(made.error);
        return;
    }
    ShowOutputLine(Strings::fill(Strings::load(StringId::PlanTableCreated), {owner, table}));
    // The table made here has both columns.
    m_withCost = true;
    m_withStatement = true;
}

void AOracleExplainPlanDlg::OnGo() {
    if (m_pane != nullptr) {
        MakeNewExplainPlan(m_pane->ExplainedSelection());
    }
}

namespace {

// What the server made of a new plan, read on the worker: its old rows deleted, the statement
// explained (else the server's reason) and which stored texts were cut.
struct ExplainAnswer {
    bool deleted = false;
    bool explained = false;
    QString error;
    bool statementCut = false;
    bool remarksCut = false;
};

struct ExplainRequest {
    QString planTable;
    QString explain;
    QString statement;
    QString identification;
    QString comment;
    bool withStatement = false;
};

ExplainAnswer StorePlan(AOracleConnection& session, const ExplainRequest& request) {
    ExplainAnswer answer;
    answer.deleted =
        OracleBoundQuery::Execute(&session, Plan::DeletePlan(request.planTable, request.identification));
    if (!answer.deleted) {
        return answer;
    }
    if (!OracleWindowTurn::NextStatement(session)) {
        return answer;
    }
    answer.explained = OracleBoundQuery::Execute(&session, {request.explain, {}}, &answer.error);
    if (!answer.explained) {
        return answer;
    }
    if (request.withStatement) {
        const Plan::Store stored = Plan::StoreStatement(
            request.planTable, Plan::ExplainedText(request.statement), request.identification);
        if (!OracleWindowTurn::NextStatement(session)) {
            return answer;
        }
        OracleBoundQuery::Execute(&session, stored.statement);
        answer.statementCut = stored.cut;
        if (!OracleWindowTurn::NextStatement(session)) {
            return answer;
        }
        session.Commit();
    }
    const Plan::Store remarks =
        Plan::StoreRemarks(request.planTable, request.comment, request.identification);
    if (!OracleWindowTurn::NextStatement(session)) {
        return answer;
    }
    OracleBoundQuery::Execute(&session, remarks.statement);
    answer.remarksCut = remarks.cut;
    return answer;
}

} // namespace

void AOracleExplainPlanDlg::MakeNewExplainPlan(const QString& statement) {
    AfterLogon([this, statement] { ExplainStatement(statement); });
}

void AOracleExplainPlanDlg::ExplainStatement(const QString& statement) {
    if (m_session == nullptr || MakingPlan()) {
        return;
    }
    const QString identification = m_identification->text();
    const QString owner = SelectedOwner();
    const QString table = m_tableName->text();
    QString refusal;
    const std::optional<QString> planTable = Plan::PlanTable(owner, table, &refusal);
    const std::optional<QString> explain =
        planTable ? Plan::Explain(identification, *planTable, statement, &refusal) : std::nullopt;
    if (!explain) {
        MessageBox::information(refusal);
        return;
    }
    const ExplainRequest request{*planTable,     *explain,          statement,
                                 identification, m_comment->text(), m_withStatement};
    const ListRequest list{*planTable, Strings::load(StringId::NoStatementColumn)};
    // The plan is made and stored, the list read and the new plan's steps read and committed, in
    // one turn on the worker; the list and the steps are shown after.
    RunOnSession([request, list, owner, table, recheck = !m_noRecheck, withStatement = m_withStatement,
                  withCost = m_withCost](AOracleConnection& session) {
        const ExplainAnswer answer = StorePlan(session, request);
        auto listed = std::make_shared<std::optional<CheckedList>>();
        std::shared_ptr<const OracleBoundQuery::Rows> steps;
        // With a table lacking cost or statement the window asks first; the steps follow then.
        const bool stepsWithCost = recheck || withCost;
        if (answer.explained && OracleWindowTurn::NextStatement(session)) {
            *listed = recheck ? ReadCheckedList(session, list)
                              : CheckedList{true, true, ReadSavedPlans(session, list, withStatement)};
            const CheckedList& checked = **listed;
            if (checked.both && checked.list && checked.list->described &&
                OracleWindowTurn::NextStatement(session)) {
                steps = std::make_shared<const OracleBoundQuery::Rows>(OracleBoundQuery::Run(
                    &session, Plan::Plan(request.planTable, request.identification, stepsWithCost),
                    stepsWithCost ? PlanColumnsWithCost : PlanColumnsWithoutCost));
                if (OracleWindowTurn::NextStatement(session)) {
                    session.Commit();
                }
            }
        }
        return [answer, listed, steps, stepsWithCost, recheck, owner, table,
                identification = request.identification](AOracleExplainPlanDlg& form) {
            if (!answer.deleted) {
                return;
            }
            if (!answer.explained) {
                if (!answer.error.isEmpty()) {
                    ShowOutputLine(answer.error);
                }
                return;
            }
            if (answer.statementCut) {
                ShowOutputLine(Strings::load(StringId::StatementStoredCut));
            }
            if (answer.remarksCut) {
                ShowOutputLine(Strings::load(StringId::CommentStoredCut));
            }
            // The plan after the list, and the commit after the plan; read and committed already
            // when the list was read in this turn.
            AfterList then = [identification](AOracleExplainPlanDlg& shown) {
                shown.ShowExplainPlan(identification, true);
            };
            if (steps) {
                then = [steps, stepsWithCost](AOracleExplainPlanDlg& shown) {
                    shown.ShowSteps(*steps, stepsWithCost);
                };
            }
            if (!listed->has_value()) {
                form.RefreshSaveList(owner, table, std::move(then));
                return;
            }
            form.StartListRefresh(owner, table, std::move(then));
            if (recheck) {
                form.ShowCheckedList(owner, table, **listed);
            } else {
                form.ShowSavedPlans(owner, table, *(*listed)->list);
            }
        };
    });
}

void AOracleExplainPlanDlg::ShowExplainPlan(const QString& identification, bool commitAfter) {
    m_steps->clear();
    const std::optional<QString> planTable = Plan::PlanTable(SelectedOwner(), m_tableName->text(), nullptr);
    if (m_session == nullptr || !planTable) {
        if (commitAfter) {
            Commit();
        }
        return;
    }
    // The plan's rows are read on the worker, and the commit after them; the steps are shown when
    // they come.
    RunOnSession([statement = Plan::Plan(*planTable, identification, m_withCost), withCost = m_withCost,
                  commitAfter](AOracleConnection& session) {
        auto rows = std::make_shared<const OracleBoundQuery::Rows>(OracleBoundQuery::Run(
            &session, statement, withCost ? PlanColumnsWithCost : PlanColumnsWithoutCost));
        if (commitAfter && OracleWindowTurn::NextStatement(session)) {
            session.Commit();
        }
        return [rows, withCost](AOracleExplainPlanDlg& form) { form.ShowSteps(*rows, withCost); };
    });
}

void AOracleExplainPlanDlg::ShowSteps(const OracleBoundQuery::Rows& rows, bool withCost) {
    if (!rows.executed) {
        return;
    }
    std::vector<QTreeWidgetItem*> items;
    for (const Plan::PlanStep& step : Plan::PlanTree(rows.rows, withCost)) {
        auto* item = new QTreeWidgetItem(QStringList{step.label});
        item->setIcon(0, StepIcon(step.image));
        if (step.parent >= 0 && std::size_t(step.parent) < items.size()) {
            items[std::size_t(step.parent)]->addChild(item);
        } else {
            m_steps->addTopLevelItem(item);
        }
        items.push_back(item);
    }
    for (int top = 0; top < m_steps->topLevelItemCount(); ++top) {
        CollapseBranch(m_steps->topLevelItem(top));
    }
}

void AOracleExplainPlanDlg::RunOnSession(SessionPart part) {
    OracleWindowTurn::Run(m_session.get(), this,
                          [form = this, part = std::move(part)](AOracleConnection& session) {
                              return std::function<void()>([form, show = part(session)] {
                                  form->SetChoicesEnabled(true);
                                  show(*form);
                                  // What waited for the window's earlier work follows it.
                                  form->RunWaiting();
                              });
                          });
    // The plan table's choices wait for the answer, so that nothing else reads the table meanwhile.
    if (MakingPlan()) {
        SetChoicesEnabled(false);
    }
}

void AOracleExplainPlanDlg::CollapseBranch(QTreeWidgetItem* item) {
    if (item == nullptr || item->childCount() == 0) {
        return;
    }
    item->setExpanded(true);
    for (int child = 0; child < item->childCount(); ++child) {
        CollapseBranch(item->child(child));
    }
}

void AOracleExplainPlanDlg::OnPlanClicked(int row) {
    if (MakingPlan()) {
        return;
    }
    if (row >= 0 && std::size_t(row) < m_saved.size()) {
        ShowExplainPlan(m_saved[std::size_t(row)].identification.left(50));
    }
}

void AOracleExplainPlanDlg::ShowListContextMenu(const QPoint& globalPosition) {
    AMenu menu(this);
    menu.AppendMenuItem(CommandId::Refresh, StringId::RefreshExplainPlanList);
    menu.addSeparator();
    menu.AppendMenuItem(CommandId::DeleteEntry, StringId::DeleteActiveEntry);
    // The chosen command comes back to the form through the main frame's command router.
    menu.TrackPopupMenu(globalPosition, this);
}

void AOracleExplainPlanDlg::RefreshControl() {
    m_plans->SetItemCount(int(m_saved.size()));
    m_plans->viewport()->update();
}

bool AOracleExplainPlanDlg::MakingPlan() const {
    return OracleWindowTurn::Runs(m_session.get(), this);
}

void AOracleExplainPlanDlg::SetChoicesEnabled(bool enabled) {
    for (QWidget* choice : std::initializer_list<QWidget*>{m_owners, m_tableName, m_plans}) {
        choice->setEnabled(enabled);
    }
}

void AOracleExplainPlanDlg::Commit() {
    if (m_session != nullptr) {
        m_session->Commit();
    }
}

void AOracleExplainPlanDlg::OnDeleteEntry() {
    if (MakingPlan()) {
        return;
    }
    if (MessageBox::question(Strings::load(StringId::DeleteExplainPlanQuestion)) != MessageBox::IdYes) {
        return;
    }
    const int row = m_plans->GetFirstSelectedItem();
    const std::optional<QString> planTable = Plan::PlanTable(m_listedOwner, m_listedTable, nullptr);
    const QString identification = row >= 0 && std::size_t(row) < m_saved.size()
                                       ? m_saved[std::size_t(row)].identification.left(50).trimmed()
                                       : QString();
    if (m_session == nullptr || !planTable || identification.isEmpty()) {
        ShowSelectedPlan();
        return;
    }
    // The row is deleted and committed on the worker; the list drops it after.
    RunOnSession([statement = Plan::DeletePlan(*planTable, identification), row](AOracleConnection& session) {
        QString error;
        const bool deleted = OracleBoundQuery::Execute(&session, statement, &error);
        if (deleted && OracleWindowTurn::NextStatement(session)) {
            session.Commit();
        }
        return [deleted, error, row](AOracleExplainPlanDlg& form) {
            if (!deleted) {
                MessageBox::error(error);
            } else if (std::size_t(row) < form.m_saved.size()) {
                form.m_saved.erase(form.m_saved.begin() + row);
            }
            form.ShowSelectedPlan();
        };
    });
}

void AOracleExplainPlanDlg::ShowSelectedPlan() {
    RefreshControl();
    const int selected = m_plans->GetFirstSelectedItem();
    if (selected >= 0 && std::size_t(selected) < m_saved.size()) {
        ShowExplainPlan(m_saved[std::size_t(selected)].identification.left(50));
    } else {
        m_steps->clear();
    }
}

bool AOracleExplainPlanDlg::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::Execute:
        OnGo();
        return true;
    case CommandId::ExecuteStatement:
    case CommandId::ExecuteCurrentLine:
    case CommandId::FileSave:
    case CommandId::SaveAs:
        return true;
    case CommandId::Refresh:
        RefreshControl();
        return true;
    case CommandId::DeleteEntry:
        OnDeleteEntry();
        return true;
    default:
        return AFormView::OnCommand(commandId);
    }
}

bool AOracleExplainPlanDlg::OnUpdateCommand(int commandId, CommandState& state) {
    switch (commandId) {
    case CommandId::Execute:
        // Not given twice while a plan is being made.
        state.enabled = !MakingPlan();
        return true;
    case CommandId::DeleteEntry:
        state.enabled = !MakingPlan() && !LogsOn();
        return true;
    case CommandId::Refresh:
        state.enabled = true;
        return true;
    case CommandId::FileSave:
    case CommandId::SaveAs:
        state.enabled = false;
        return true;
    default:
        return AFormView::OnUpdateCommand(commandId, state);
    }
}
