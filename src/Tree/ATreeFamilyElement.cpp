#include "Tree/ATreeFamilyElement.h"

#include "AMenu/AMenu.h"
#include "Kernel/AConnection.h"
#include "Tree/ATreeItemBatch.h"
#include "Tree/AWorkTree.h"
#include "Tree/BreakNotingSession.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/LoginAgainNode.h"
#include "Tree/OpenItemChange.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"

#include <QPointer>
#include <QTreeWidgetItem>
#include <vector>

namespace {

using TreeFamilyStatements::Fill;

// The work bar's current node has a connection (the one the node commands act on).
bool CurrentElementConnected() {
    const CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr && workBar->IsCurrentElementConnected();
}

TreeFamilyStatements::Escape EscapeOn(CatalogSession& session) {
    return [&session](const QString& value) { return session.literal(value); };
}

// The statements of a listing, for the worker. A statement whose values may not be sent lists
// nothing.
TreeListingLane::Work StatementWork(const TreeFamilyStatement& statement, const TreeFamilyIdentity& identity,
                                    const TreeFamilyStatements::NamedValues& values,
                                    CatalogSession& session) {
    return [text = Fill(statement.text, identity, values, EscapeOn(session)), &statement,
            identity](CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
        if (text.isEmpty()) {
            return true;
        }
        return on.run(
            text, statement.columns,
            [&](const QStringList& row) { return handOver(statement.child(row, identity)); }, error);
    };
}

TreeListingLane::Work FollowUpWork(const TreeFamilyFollowUp& followUp, const TreeFamilyIdentity& identity,
                                   const TreeFamilyStatements::NamedValues& values, CatalogSession& session) {
    return [key = Fill(followUp.key.text, identity, values, EscapeOn(session)), &followUp,
            identity](CatalogSession& on, const TreeListingLane::Emit& handOver, QString& error) {
        if (key.isEmpty()) {
            return true;
        }
        // The first row of the key statement says what to list; its other rows are not read.
        QStringList keyRow;
        const auto first = [&keyRow](const QStringList& row) {
            keyRow = row;
            return false;
        };
        if (!on.run(key, followUp.key.columns, first, error)) {
            return false;
        }
        const QString statement = keyRow.isEmpty() ? QString() : followUp.statement(keyRow);
        if (statement.isEmpty()) {
            return true;
        }
        const TreeFamilyStatement& children = followUp.children;
        return on.run(
            statement, children.columns,
            [&](const QStringList& row) { return handOver(children.child(row, identity)); }, error);
    };
}

} // namespace

ATreeFamilyElement::ATreeFamilyElement(const TreeFamilyRow& row) : m_row(row) {
    SetClassName(row.className);
    ApplyKind({row.elementType, row.bitMask, row.iconId, row.imageIndex});
}

ATreeFamilyElement::~ATreeFamilyElement() {
    if (m_onLane) {
        ForgetListing(this);
    }
}

void ATreeFamilyElement::deInitElement() {
    // Only a node that listed or waited on its lane is known there: the thousands of children a
    // folder loses look up no lane.
    if (m_onLane) {
        ForgetListing(this);
    }
    // What still comes back to the node from the worker is dropped from now on.
    m_commands.reset();
    ATreeElement::deInitElement();
}

void ATreeFamilyElement::ForgetListing(TreeListingLane::Listener* listener) {
    if (TreeListingLane* lane = TreeListingLane::Find(GetConnection()); lane != nullptr) {
        lane->Forget(listener);
    }
}

void ATreeFamilyElement::InitializeClass(const QStringList* parameters) {
    ATreeElement::InitializeClass(parameters);
    const TreeFamilyLayout& layout = m_row.layout;
    // Read in place: a folder of thousands copies none of its children's texts for this.
    if (layout.schema >= 0) {
        SetSchema(StoredStringParameterAt(layout.schema));
    }
    if (layout.name >= 0) {
        SetObject(StoredStringParameterAt(layout.name));
    }
    if (layout.owner >= 0) {
        m_ownerId = StoredStringParameterAt(layout.owner);
    }
    ApplyKind({m_row.elementType, m_row.bitMask, m_row.iconId, m_row.imageIndex});
}

void ATreeFamilyElement::SetIdentity(const TreeFamilyIdentity& identity) {
    const QStringList parameters = TreeFamilyStatements::Parameters(m_row.layout, identity);
    for (int index = 0; index < parameters.size(); ++index) {
        SetStoredStringParameter(parameters.at(index), index);
    }
    InitializeClass(nullptr);
}

TreeFamilyIdentity ATreeFamilyElement::Identity() {
    return {*GetSchema(), *GetObjectA(), m_ownerId};
}

TreeFamilyIdentity ATreeFamilyElement::FolderIdentity() {
    TreeFamilyIdentity identity = Identity();
    if (AConnection* connection = GetConnection(); connection != nullptr) {
        identity.schema = *connection->GetMainDatabase();
    }
    return identity;
}

bool ATreeFamilyElement::WantsFolder(const char*) {
    return true;
}

ATreeNodeKind ATreeFamilyElement::Picture() const {
    return {m_row.elementType, m_row.bitMask, m_row.iconId, m_row.imageIndex};
}

QString ATreeFamilyElement::FolderLabel() const {
    return Strings::load(m_row.titleString);
}

QString ATreeFamilyElement::CloneTitle() {
    return GetEntry() != nullptr ? GetEntry()->text(0) : *GetTitle();
}

QString ATreeFamilyElement::CountStatement(CatalogSession& session) {
    return Fill(m_row.countStatement, Identity(), StatementValues(), EscapeOn(session));
}

TreeFamilyStatements::NamedValues ATreeFamilyElement::StatementValues() {
    return {};
}

int ATreeFamilyElement::CountFailed(const QString&) {
    // The expand button: expanding then says what went wrong.
    return -1;
}

void ATreeFamilyElement::TakeDetail(const QString&) {}

bool ATreeFamilyElement::Create(AWorkTree* tree, ATreeElement* parent) {
    const bool folder = m_row.titleString != 0;
    const QString label = folder ? FolderLabel() : *GetTitle();
    if (folder) {
        SetTitle(label);
    }
    if (!CreateItem(tree, label, Picture(), parent)) {
        return false;
    }
    const auto take = [this](int count) {
        if (count == 0) {
            DeleteDummyElement();
        }
        // An empty folder is counted too, so that its first object is counted once it is made.
        if (ShowsCount()) {
            addCount(count);
        }
    };
    // The expand button until the count says there is nothing below.
    InsertDummyElement(nullptr);
    CountChildren(take);
    return true;
}

std::optional<int> ATreeFamilyElement::CountWithoutServer() {
    switch (m_row.count) {
    case TreeChildCount::Always:
        return 1;
    case TreeChildCount::Never:
        return 0;
    case TreeChildCount::Counted:
        break;
    }
    if (!CountsChildren()) {
        return -1;
    }
    return std::nullopt;
}

int ATreeFamilyElement::checkChild() {
    return CountWithoutServer().value_or(-1);
}

void ATreeFamilyElement::CountChildren(const std::function<void(int count)>& show) {
    if (const std::optional<int> known = CountWithoutServer()) {
        show(*known);
        return;
    }
    CountOnWorker(show);
}

QObject* ATreeFamilyElement::CommandContext() {
    if (!m_commands) {
        m_commands = std::make_unique<QObject>();
    }
    return m_commands.get();
}

bool ATreeFamilyElement::RunCommandOnWorker(TreeListingLane::ServerPart part, std::function<void()> refused,
                                            std::shared_ptr<std::atomic<bool>> broken) {
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        return false;
    }
    if (broken) {
        session = std::make_unique<BreakNotingSession>(std::move(session), std::move(broken));
    }
    TreeListingLane::Command command;
    command.context = CommandContext();
    command.window = GetTreeCtrl();
    command.busyText = GetEntry() != nullptr ? GetEntry()->text(0) : *GetObjectA();
    command.session = std::move(session);
    command.serverPart = std::move(part);
    command.refused = std::move(refused);
    ConnectionTurn::Run(GetConnection(), std::move(command));
    return true;
}

void ATreeFamilyElement::RemoveDropped() {
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->DeleteChildElements(this, true, false);
    }
}

bool ATreeFamilyElement::CommandRuns() const {
    return m_commands && ConnectionTurn::Runs(GetConnection(), m_commands.get());
}

QStringList ATreeFamilyElement::CountStatements(CatalogSession& session) {
    const QString statement = CountStatement(session);
    return statement.isEmpty() ? QStringList() : QStringList{statement};
}

void ATreeFamilyElement::CountedWith(int) {}

NodeRead::Sender ATreeFamilyElement::CountSender(CatalogSession&) {
    return {};
}

NodeRead ATreeFamilyElement::CountRead(CatalogSession& session, std::function<void(int count)> show) {
    NodeRead read;
    read.context = CommandContext();
    read.send = CountSender(session);
    if (!read.send) {
        read.statements = CountStatements(session);
    }
    read.answer = [this, show = std::move(show)](const NodeRead::Answer& answer) {
        switch (answer.outcome) {
        case NodeRead::Answer::Outcome::Ran:
            CountedWith(int(answer.statement));
            show(answer.row.value(0).trimmed().toInt());
            break;
        case NodeRead::Answer::Outcome::Failed:
            show(CountFailed(answer.error));
            break;
        case NodeRead::Answer::Outcome::NotSent:
            // The expand button stays.
            show(-1);
            break;
        }
    };
    return read;
}

void ATreeFamilyElement::CountOnWorker(std::function<void(int count)> show) {
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        show(-1);
        return;
    }
    NodeRead read = CountRead(*session, show);
    if (!read.send && read.statements.isEmpty()) {
        show(CountFailed(QString()));
        return;
    }
    TreeListingLane::Of(GetConnection()).Read(std::move(session), std::move(read));
}

std::optional<NodeRead> ATreeFamilyElement::CountRefreshRead() {
    if (!CountRefreshes() || CountWithoutServer()) {
        return std::nullopt;
    }
    const std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        return std::nullopt;
    }
    NodeRead read = CountRead(*session, [this](int count) {
        if (count >= 0) {
            ShowCount(count);
        }
    });
    if (!read.send && read.statements.isEmpty()) {
        return std::nullopt;
    }
    return read;
}

void ATreeFamilyElement::ReadOnWorker(const QStringList& statements, int columns,
                                      std::function<void(const NodeRead::Answer& answer)> take) {
    NodeRead read;
    read.statements = statements;
    read.columns = columns;
    read.answer = std::move(take);
    ReadOnWorker(std::move(read));
}

void ATreeFamilyElement::ReadOnWorker(NodeRead read) {
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        read.answer({});
        return;
    }
    read.context = CommandContext();
    TreeListingLane::Of(GetConnection()).Read(std::move(session), std::move(read));
}

void ATreeFamilyElement::SettleCountAfterLoad() {
    // Without a connection (below a root whose reconnect failed) the file's picture stays.
    if (GetEntry() == nullptr || GetConnection() == nullptr) {
        return;
    }
    const auto settle = [this](int count) {
        if (count == 0) {
            DeleteDummyElement();
        } else if (count > 0) {
            ShowCount(count);
        }
    };
    CountChildren(settle);
}

bool ATreeFamilyElement::HasChildrenToMake() const {
    return m_row.listing != nullptr || m_row.followUp != nullptr || !m_row.folders.empty();
}

bool ATreeFamilyElement::HeldBehindListing(void (ATreeFamilyElement::*operation)()) {
    TreeListingLane* lane = TreeListingLane::Find(GetConnection());
    if (lane == nullptr || !lane->Busy()) {
        return false;
    }
    m_onLane = true;
    lane->Hold(this, [this, operation] { (this->*operation)(); });
    return true;
}

void ATreeFamilyElement::OnExpanding() {
    // A folder waiting for its connection's login again lists once that has answered.
    if (m_waitingForLogin || !HasChildrenToMake() || HeldBehindListing(&ATreeFamilyElement::OnExpanding)) {
        return;
    }
    AConnection* connection = GetConnection();
    if (connection == nullptr && LogOnBeforeExpanding()) {
        return;
    }
    if (!CurrentElementConnected() || connection == nullptr || connection->CheckRunning() != 0) {
        return;
    }
    ATreeElement::OnExpanding();
    if (GetAlreadyLoaded() != 0) {
        return;
    }
    CWorkBar* workBar = WorkBar();
    if (workBar == nullptr || workBar->GetProjectLoading() != 0) {
        // The children come from the project file.
        DeleteDummyElement();
        SetAlreadyLoaded(1);
        return;
    }
    if (!m_row.folders.empty()) {
        // The folders take the placeholder's place.
        MakeFolders(m_row.folders);
        SetAlreadyLoaded(1);
        return;
    }
    DeleteDummyElement();
    StartListing();
}

void ATreeFamilyElement::MakeFolders(std::span<const char* const> folders) {
    const WaitCursor waitCursor;
    const TreeFamilyIdentity identity = FolderIdentity();
    CWorkBar* workBar = WorkBar();
    // In a tree of thousands of open rows neither the placeholder going nor the folders coming
    // lays out all of them again: the first folder takes the placeholder's row, and the rows
    // change while the view has this node closed.
    const OpenItemChange change(GetEntry());
    ATreeItemBatch batch(GetEntry());
    LendDummyElement(batch);
    for (const char* className : folders) {
        if (!WantsFolder(className)) {
            continue;
        }
        ATreeElement* folder = CObjRegistry::CreateObject(QString::fromLatin1(className));
        if (folder == nullptr) {
            continue;
        }
        if (auto* family = dynamic_cast<ATreeFamilyElement*>(folder); family != nullptr) {
            family->SetIdentity(identity);
            PrepareFolder(*family);
        }
        workBar->CreateAndRegister(folder, this);
    }
}

bool ATreeFamilyElement::StartListing() {
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        return false;
    }
    TreeListingLane::Work work = ListingWork(*session);
    m_onLane = true;
    return TreeListingLane::Of(GetConnection()).Start(this, std::move(session), std::move(work));
}

TreeListingLane::Work ATreeFamilyElement::StatementListing(const TreeFamilyStatement& statement,
                                                           const TreeFamilyIdentity& identity,
                                                           CatalogSession& session) {
    return StatementWork(statement, identity, {}, session);
}

TreeListingLane::Work ATreeFamilyElement::ListingWork(CatalogSession& session) {
    const TreeFamilyIdentity identity = Identity();
    const TreeFamilyStatements::NamedValues values = StatementValues();
    const TreeFamilyStatement* listing = ListingStatement();
    return listing != nullptr ? StatementWork(*listing, identity, values, session)
                              : FollowUpWork(*m_row.followUp, identity, values, session);
}

void ATreeFamilyElement::ListingRowsWaiting(std::size_t count) {
    // The registry grows once for the children coming, not again and again while they come.
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->ReserveTreeElements(count);
    }
}

void ATreeFamilyElement::ListingBlock(std::deque<TreeFamilyChild>& children) {
    CWorkBar* workBar = WorkBar();
    if (workBar == nullptr) {
        return;
    }
    DropOldChildren();
    // The class of the block's children, looked up once for those of the folder's own class, and
    // whether it is of this family, asked of its first child.
    const char* lastName = nullptr;
    const ATreeRuntimeClass* childClass = nullptr;
    std::optional<bool> familyClass;
    if (AWorkTree* tree = GetTreeCtrl(); tree != nullptr) {
        tree->HoldArrivingRows(GetEntry());
    }
    const ATreeItemBatch batch(GetEntry(), qsizetype(children.size()));
    // Registered together once made, before their rows join the tree.
    std::vector<ATreeElement*> madeChildren;
    madeChildren.reserve(children.size());
    for (TreeFamilyChild& made : children) {
        const char* className = made.childClass != nullptr ? made.childClass : m_row.childClass;
        if (className != lastName) {
            lastName = className;
            if (!CObjRegistry::GetRuntimeClass(QString::fromLatin1(className), childClass)) {
                childClass = nullptr;
            }
            familyClass.reset();
        }
        if (childClass == nullptr) {
            continue;
        }
        ATreeElement* child = childClass->CreateObject();
        child->InitializeClass(&made.parameters);
        child->ResetError();
        child->SetTitle(made.title);
        if (!familyClass) {
            familyClass = dynamic_cast<ATreeFamilyElement*>(child) != nullptr;
        }
        if (*familyClass) {
            static_cast<ATreeFamilyElement*>(child)->TakeDetail(made.detail);
        }
        if (child->Create(GetTreeCtrl(), this)) {
            madeChildren.push_back(child);
        } else {
            child->deInitDelete();
        }
    }
    workBar->RegisterTreeElements(madeChildren);
}

QWidget* ATreeFamilyElement::ListingWindow() const {
    return GetTreeCtrl();
}

QString ATreeFamilyElement::ListingBusyText() const {
    return GetEntry() != nullptr ? GetEntry()->text(0) : QString();
}

void ATreeFamilyElement::ListingEnded(bool ok, bool cancelled, const QString& error) {
    if (AWorkTree* tree = GetTreeCtrl(); tree != nullptr) {
        tree->ReleaseArrivingRows(GetEntry());
    }
    SetAlreadyLoaded(1);
    const bool afterLogin = std::exchange(m_listingAfterLogin, false);
    if (ok) {
        // A listing again that found nothing: what was shown has gone at the server.
        DropOldChildren();
        return;
    }
    if (std::exchange(m_oldChildrenStay, false)) {
        // Nothing came: the folder shows what it showed, and why it could not list again.
        if (!cancelled) {
            ShowListingError(error);
        }
        return;
    }
    // What came before the failure goes again: the folder stays unloaded.
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->DeleteChildElements(this, false, false);
    }
    SetAlreadyLoaded(0);
    // A folder the server could not list because it had closed the session keeps its expand
    // button: expanding again tries again once the session is back.
    AConnection* connection = GetConnection();
    if (cancelled || (connection != nullptr && connection->IsSessionLost())) {
        InsertDummyElement(nullptr);
    }
    if (cancelled) {
        return;
    }
    if (!afterLogin && connection != nullptr && ListAgainAfterLogin(connection->IsSessionLost(), error)) {
        return;
    }
    ShowListingError(error);
}

ATreeElement* ATreeFamilyElement::ConnectionNodeAbove() {
    ATreeElement* above = this;
    while (above != nullptr && dynamic_cast<LoginAgainNode*>(above) == nullptr) {
        above = above->GetParentElement();
    }
    return above;
}

bool ATreeFamilyElement::LogOnBeforeExpanding() {
    ATreeElement* above = ConnectionNodeAbove();
    auto* root = dynamic_cast<LoginAgainNode*>(above);
    if (root == nullptr || GetEntry() == nullptr) {
        return false;
    }
    // The logon runs on a worker; the folder may go before it answers.
    const QPointer<QObject> folder(CommandContext());
    m_waitingForLogin = true;
    const bool started = root->LogOnAfterFailure([this, folder](bool connected) {
        if (folder.isNull()) {
            return;
        }
        m_waitingForLogin = false;
        // A logon that failed has told why; the placeholder stays, and opening again tries again.
        if (connected && GetEntry() != nullptr) {
            OnExpanding();
        }
    });
    if (!started) {
        m_waitingForLogin = false;
    }
    return started;
}

bool ATreeFamilyElement::ListAgainAfterLogin(bool sessionLost, const QString& error) {
    // The connection node above this one owns the connection and logs it in again in place.
    ATreeElement* above = ConnectionNodeAbove();
    auto* root = dynamic_cast<LoginAgainNode*>(above);
    if (root == nullptr || above->GetEntry() == nullptr || (!sessionLost && !root->LoginAgainFailed())) {
        return false;
    }
    const QString label = above->GetEntry()->text(0);
    // The login runs on the connection's worker; the folder may go before it answers.
    const QPointer<QObject> folder(CommandContext());
    // Set before the login starts: a lane that refuses it answers before LogInAgain returns.
    m_waitingForLogin = true;
    const bool started = root->LogInAgain([this, folder, label, error](LoginAgainNode::LoginAgain outcome) {
        if (folder.isNull()) {
            return;
        }
        m_waitingForLogin = false;
        if (GetEntry() == nullptr) {
            return;
        }
        if (outcome == LoginAgainNode::LoginAgain::Untold) {
            ShowListingError(error);
            return;
        }
        // The connection node has told why the server refused the login: the lost session's
        // error would only hide that.
        if (outcome == LoginAgainNode::LoginAgain::Refused) {
            return;
        }
        if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
            if (OutputWindow* output = workBar->GetOutputWindow(); output != nullptr) {
                output->ShowOutputLineText(
                    Strings::fill(Strings::load(StringId::TreeSessionLoggedInAgain), {label}));
            }
        }
        // Only once: a listing that loses the new session too shows its error.
        DeleteDummyElement();
        m_listingAfterLogin = true;
        StartListing();
    });
    if (!started) {
        m_waitingForLogin = false;
    }
    return started;
}

void ATreeFamilyElement::ShowListingError(const QString& error) {
    MessageBox::error(error);
}

void ATreeFamilyElement::RefreshNode() {
    if (HeldBehindListing(&ATreeFamilyElement::RefreshNode)) {
        return;
    }
    CWorkBar* workBar = WorkBar();
    if (workBar == nullptr || !m_row.folders.empty() ||
        (m_row.listing == nullptr && m_row.followUp == nullptr)) {
        ATreeElement::RefreshNode();
        OnExpanding();
        return;
    }
    // The listing is sent first and the old children go while the server works on it: its rows
    // are put in only after this turn of the event loop, behind them.
    const int loaded = GetAlreadyLoaded();
    SetAlreadyLoaded(0);
    OnExpanding();
    const int loadedAfter = GetAlreadyLoaded();
    SetAlreadyLoaded(loaded);
    workBar->DeleteChildElements(this, false, false);
    if (TreeListingLane* lane = TreeListingLane::Find(GetConnection()); lane != nullptr) {
        lane->DrainAfterWindowTurn();
    }
    SetAlreadyLoaded(loadedAfter);
    SelectOwnItem();
    workBar->SetCurrentElement(GetEntry());
    OnExpanding();
}

void ATreeFamilyElement::ListAgainInPlace() {
    if (GetAlreadyLoaded() == 0 || HeldBehindListing(&ATreeFamilyElement::ListAgainInPlace)) {
        return;
    }
    CWorkBar* workBar = WorkBar();
    AConnection* connection = GetConnection();
    if (workBar == nullptr || !m_row.folders.empty() ||
        (m_row.listing == nullptr && m_row.followUp == nullptr) || connection == nullptr ||
        connection->CheckRunning() != 0) {
        return;
    }
    // The children shown stay until the new listing's rows come: a listing that fails or is
    // broken off leaves the folder as it was.
    m_oldChildrenStay = true;
    if (!StartListing()) {
        m_oldChildrenStay = false;
    }
}

void ATreeFamilyElement::ListAgainWhenItWouldShow(const QString& owner, const QString& name) {
    const char* test = RelationTest();
    if (test == nullptr || GetAlreadyLoaded() == 0) {
        return;
    }
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (!session) {
        return;
    }
    TreeFamilyStatements::NamedValues values = StatementValues();
    values.push_back({QLatin1StringView("changed_owner"), owner, false});
    values.push_back({QLatin1StringView("changed_name"), name, false});
    const QString statement = Fill(test, Identity(), values, EscapeOn(*session));
    if (statement.isEmpty()) {
        return;
    }
    NodeRead read;
    read.statements = {statement};
    read.context = CommandContext();
    read.answer = [this](const NodeRead::Answer& answer) {
        if (answer.outcome == NodeRead::Answer::Outcome::Ran && !answer.row.isEmpty()) {
            ListAgainInPlace();
            refreshCount(this);
        }
    };
    TreeListingLane::Of(GetConnection()).Read(std::move(session), std::move(read));
}

void ATreeFamilyElement::DropOldChildren() {
    if (!std::exchange(m_oldChildrenStay, false)) {
        return;
    }
    if (CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        workBar->DeleteChildElements(this, false, false);
    }
    // Thousands of children going take a long turn: the window paints before the next rows.
    if (TreeListingLane* lane = TreeListingLane::Find(GetConnection()); lane != nullptr) {
        lane->DrainAfterWindowTurn();
    }
}

ATreeElement* ATreeFamilyElement::Clone(ATreeElement* parent, AConnection* connection) {
    ATreeElement* clone = GetRuntimeClass()->CreateObject();
    const QStringList parameters = GetStoredParameters();
    clone->InitializeClass(&parameters);
    clone->ResetError();
    clone->SetCloneFlag(1);
    clone->SetConnection(connection, GetUser(), GetPassword(), GetDatabase(), nullptr, nullptr);
    clone->SetTitle(CloneTitle());
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

bool ATreeFamilyElement::Lists() const {
    return m_row.listing != nullptr || m_row.followUp != nullptr || !m_row.folders.empty();
}

void ATreeFamilyElement::OnRClick() {
    ATreeElement::OnRClick();
    AppendMenuGroup({CommandId::Refresh});
    if (CWorkBar* workBar = WorkBar(); !Lists() && workBar != nullptr && workBar->GetMenu() != nullptr) {
        workBar->GetMenu()->EnableMenuItem(CommandId::Refresh, false);
    }
    if (m_row.browse) {
        AppendMenuGroup({CommandId::BrowseData});
    }
}

void ATreeFamilyElement::OnSetFocus() {
    ATreeElement::OnSetFocus();
    if (Lists()) {
        SwitchOn(ToolFlag::Refresh);
    }
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->SetToolState(ToolFlag::ObjectFinder, false);
    }
    if (m_row.browse) {
        SwitchOn(ToolFlag::Browse);
    }
}

void ATreeFamilyElement::AppendDisconnect() {
    CWorkBar* workBar = WorkBar();
    if (AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr; menu != nullptr) {
        menu->addSeparator();
        menu->AppendMenuItem(CommandId::Disconnect, 0, 1);
    }
}

void ATreeFamilyElement::SwitchDisconnect() {
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->SetToolState(ToolFlag::DbDisconnect, CurrentElementConnected());
    }
}

void ATreeFamilyElement::Disconnect(std::unique_ptr<AConnection> connection) {
    const AConnection* closed = connection.get();
    TreeListingLane::Close(closed,
                           [connection = std::shared_ptr<AConnection>(std::move(connection))]() mutable {
                               connection->disconnect();
                               connection.reset();
                           });
    SetConnection(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
