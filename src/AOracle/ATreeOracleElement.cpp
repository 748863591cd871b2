/*
 * Carries out the behaviour of Oracle tree nodes from a row of data that describes the kind: its
 * pictures, menu, tools, parameters, drop rule and editor. A command first checks that its row or
 * bit allows it, then builds a server part and passes it to RunOnWorker, which sends it on the
 * connection's worker and brings a report back to the node. Dropping goes further: OnDropObject
 * leads through DropOnWorker to Dropped, which deletes the node and has related folders list
 * again. Listings arrive through ListingBlock and finish in ListingEnded, which also settles a
 * count that RefreshNode put off.
 */
#include "AOracle/ATreeOracleElement.h"

#include "AMenu/AMenu.h"
#include "AOracle/OracleCatalogSession.h"
#include "AOracle/OracleStringIds.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/OracleStatements.h"
#include "Kernel/BusyState.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/HandOverState.h"
#include "Tree/OtherListings.h"
#include "Tree/TreeListingLane.h"
#include "platform/CommandIds.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/TemplateOpeners.h"
#include "platform/ToolStates.h"
#include "platform/gui/NodeImages.h"

#include <QTreeWidgetItem>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// The monitors every Oracle node offers; grey without a connection.
constexpr std::array<OracleMenuEntry, 5> Monitors{
    {{CommandId::DatabaseMonitor, StringId::OracleDatabasemonitor},
     {CommandId::InstanceManager, StringId::OracleInstancemanager},
     {CommandId::LockManager, StringId::OracleLockmanager},
     {CommandId::SessionManager, StringId::OracleSessionmanager},
     {CommandId::ExplainPlan, StringId::OracleExplainplan}}};

constexpr std::array<ToolFlag, 5> MonitorTools{ToolFlag::Instance, ToolFlag::Lock, ToolFlag::Session,
                                               ToolFlag::ExplainPlan, ToolFlag::DatabaseMonitor};

} // namespace

// The row is kept by reference in both constructors and must outlive the node. InitializeClass
// called from here does not reach a subclass's override, since the subclass part does not exist
// yet; a subclass with state of its own has to fill it itself.
ATreeOracleElement::ATreeOracleElement(const OracleNodeRow& row)
    : ATreeFamilyElement(row.family), m_oracleRow(row) {
    InitializeClass(nullptr);
    ResetError();
}

ATreeOracleElement::ATreeOracleElement(const OracleNodeRow& row, const TreeFamilyIdentity& identity)
    : ATreeFamilyElement(row.family), m_oracleRow(row) {
    SetIdentity(identity);
}

void ATreeOracleElement::StoreParameter(int index, const QString& value) {
    // An empty value is ignored, so this method cannot clear a parameter stored earlier.
    if (!value.isEmpty()) {
        SetStoredStringParameter(value, index);
        InitializeClass(nullptr);
    }
}

std::unique_ptr<CatalogSession> ATreeOracleElement::OpenSession() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::Oracle) {
        return nullptr;
    }
    // The static_cast rests on the type test above: a connection that reports DbType::Oracle must
    // be an AOracleConnection.
    return std::make_unique<OracleCatalogSession>(*static_cast<AOracleConnection*>(connection));
}

TreeFamilyIdentity ATreeOracleElement::FolderIdentity() {
    return Identity();
}

void ATreeOracleElement::PrepareFolder(ATreeFamilyElement& folder) {
    auto* oracle = dynamic_cast<ATreeOracleElement*>(&folder);
    if (oracle == nullptr || m_oracleRow.objectType == nullptr) {
        return;
    }
    // The folder's own row says at which index its type is stored. A node whose row has objectType
    // PACKAGE BODY thus writes that text into the parameter named "type" of its dependency folder,
    // while a folder without such a parameter stays as it was.
    for (const OracleParameter& parameter : oracle->m_oracleRow.parameters) {
        if (std::string_view(parameter.name) == "type") {
            oracle->StoreParameter(parameter.index, QLatin1StringView(m_oracleRow.objectType));
        }
    }
}

OutputWindow* ATreeOracleElement::Output() {
    const CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
}

void ATreeOracleElement::ShowOutputLine(const QString& text) {
    if (OutputWindow* output = Output(); output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

TreeFamilyStatements::NamedValues ATreeOracleElement::StatementValues() {
    TreeFamilyStatements::NamedValues values;
    for (const OracleParameter& parameter : m_oracleRow.parameters) {
        // The index is the place in the stored parameters, and value() yields an empty string
        // where nothing is stored there, so a short parameter list still gives a value for the
        // name.
        values.push_back({QLatin1StringView(parameter.name), GetStoredParameters().value(parameter.index),
                          parameter.number});
    }
    return values;
}

QString ATreeOracleElement::ObjectOwner() {
    const QString owner = NamedParameter("owner");
    return owner.isEmpty() ? *GetSchema() : owner;
}

// A name the row does not have and a parameter stored empty give the same empty result; callers
// such as ObjectOwner treat both as not set.
QString ATreeOracleElement::NamedParameter(const char* name) const {
    for (const OracleParameter& parameter : m_oracleRow.parameters) {
        if (std::strcmp(parameter.name, name) == 0) {
            return GetStoredParameters().value(parameter.index);
        }
    }
    return {};
}

ATreeNodeKind ATreeOracleElement::Picture() const {
    ATreeNodeKind kind = ATreeFamilyElement::Picture();
    const OraclePicture& picture = m_valid ? m_oracleRow.valid : m_oracleRow.invalid;
    // The valid icon alone decides whether the row has pictures. If it is 0 the family's picture
    // stays, even for an invalid object, so a row that sets an invalid picture needs a valid one
    // too.
    if (m_oracleRow.valid.iconId != 0) {
        kind.iconId = picture.iconId;
        kind.imageIndex = picture.imageIndex;
    }
    return kind;
}

void ATreeOracleElement::SetIconValid(int valid) {
    // m_valid has to change before Picture is called, which chooses by it. Picture may be
    // overridden, so a subclass can still replace the result.
    m_valid = valid != 0;
    SetStatus(valid);
    const ATreeNodeKind kind = Picture();
    if (m_oracleRow.valid.iconId != 0) {
        ShowPicture(kind.iconId, kind.imageIndex);
    }
}

void ATreeOracleElement::TakeDetail(const QString& detail) {
    // Lists can deliver other details than a status; those leave m_valid at its initial true.
    // Nothing is drawn here, unlike in SetIconValid.
    if (detail == QLatin1StringView("VALID") || detail == QLatin1StringView("INVALID")) {
        m_valid = detail == QLatin1StringView("VALID");
        SetStatus(m_valid ? 1 : 0);
    }
}

// Splits the block at its error rows so that the order of the listing survives. For A, B, an error
// and C, the base class gets A and B, the error item is appended, and the base class then gets C.
void ATreeOracleElement::ListingBlock(std::deque<TreeFamilyChild>& children) {
    // The nodes go in block by block; an error item goes in after the nodes before it.
    std::deque<TreeFamilyChild> nodes;
    for (TreeFamilyChild& child : children) {
        if (child.childClass != OracleNodeRows::ErrorItemClass) {
            nodes.push_back(std::move(child));
            continue;
        }
        // The nodes collected so far must be in the tree before the error item, which is appended
        // at the end of the entry's children. Clearing the queue afterwards keeps them from going
        // in a second time.
        ATreeFamilyElement::ListingBlock(nodes);
        nodes.clear();
        if (GetEntry() != nullptr) {
            // Constructing the item with the entry as its parent appends it there and gives the
            // entry ownership of it.
            auto* item = new QTreeWidgetItem(GetEntry());
            item->setText(0, Strings::fill(QStringLiteral("%s %s"),
                                           {Strings::load(StringId::ErrorLoadingElement), child.title}));
            item->setIcon(0, NodeImages::table.icon(NodeImages::kPlaceholder));
        }
    }
    // The nodes after the last error go in here; in a block without errors that is the whole
    // block.
    ATreeFamilyElement::ListingBlock(nodes);
}

void ATreeOracleElement::ShowListingError(const QString& error) {
    ShowOutputLine(error);
}

void ATreeOracleElement::ListingEnded(bool ok, bool cancelled, const QString& error) {
    // A folder that lists again in place and fails keeps its children, and needs no placeholder;
    // one whose session the server closed has its placeholder already.
    const bool keptChildren = KeepsOldChildren();
    ATreeFamilyElement::ListingEnded(ok, cancelled, error);
    if (!ok && !cancelled && !keptChildren && GetEntry() != nullptr && GetEntry()->childCount() == 0) {
        InsertDummyElement(nullptr);
    }
    // Completes what RefreshNode put off. The flag is cleared whatever the outcome, so a failed or
    // cancelled listing shows no number and leaves no count waiting for a later one.
    if (m_countWhenListed) {
        m_countWhenListed = false;
        if (ok && GetEntry() != nullptr) {
            ShowCount(GetEntry()->childCount());
        }
    }
}

void ATreeOracleElement::OnRClick() {
    ATreeElement::OnRClick();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->addSeparator();
    menu->AppendMenuItem(CommandId::Refresh, 0, 0, 0, Lists() ? 0 : 1);
    for (const OracleMenuEntry& entry : Monitors) {
        menu->AppendMenuItem(entry.command, entry.caption, 1);
    }
    // Without this test a kind that has no commands of its own would end its menu with a bare
    // separator.
    if (!m_oracleRow.menu.empty()) {
        menu->addSeparator();
    }
    for (const OracleMenuEntry& entry : m_oracleRow.menu) {
        menu->AppendMenuItem(entry.command, entry.caption);
    }
}

void ATreeOracleElement::OnSetFocus() {
    ATreeElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        const bool connected = AUtil().IsElementConnected() != 0;
        // The monitor flags are set in both directions, so they also go off when the connection is
        // missing; the row's tools further down are only switched on.
        for (ToolFlag flag : MonitorTools) {
            tools->SetToolState(flag, connected);
        }
    }
    for (ToolFlag flag : m_oracleRow.tools) {
        SwitchOn(flag);
    }
    // Refresh is set last, so Lists() has the final word on it even if the row's tools name it.
    if (ToolStates* tools = Tools(); tools != nullptr) {
        tools->SetToolState(ToolFlag::Refresh, Lists());
    }
}

void ATreeOracleElement::RefreshNode() {
    ATreeFamilyElement::RefreshNode();
    // A listing on its way counts its children once its last block is in: a count now would
    // wait on the window's thread until the worker is done.
    const TreeListingLane* lane = TreeListingLane::Find(GetConnection());
    // The lane belongs to the connection. Where it is missing or idle, no listing is on its way
    // and the count is renewed at once; otherwise the flag leaves it to ListingEnded.
    if (lane != nullptr && lane->Busy()) {
        m_countWhenListed = true;
        return;
    }
    refreshCount(this);
}

int ATreeOracleElement::OnDropObject() {
    const OracleDrop& drop = m_oracleRow.drop;
    if (drop.prefix == nullptr) {
        return 0;
    }
    const QString owner = ObjectOwner();
    const QString name = *GetObjectA();
    // The values must match the placeholders of the row's message. A kind that names its schema
    // fills two, such as SCOTT and EMP; another kind fills just the name. They are copied into the
    // callback, so the message does not read them from the node later.
    const QStringList values = drop.namesSchema ? QStringList{owner, name} : QStringList{name};
    const QString refused = drop.namesSchema ? OracleStatements::RefusedName({owner, name})
                                             : OracleStatements::RefusedName({name});
    DropOnWorker(DropStatement(owner, name), refused, [this, values](bool dropped) {
        if (dropped && m_oracleRow.drop.message != 0) {
            ShowOutputLine(Strings::fill(Strings::load(m_oracleRow.drop.message), values));
        }
    });
    // The node leaves the tree when the server has dropped its object, not now.
    return 0;
}

void ATreeOracleElement::DropOnWorker(const std::optional<QString>& statement, const QString& refusedName,
                                      std::function<void(bool dropped)> said) {
    ATreeElement* parent = GetParentElement();
    auto* family = dynamic_cast<ATreeFamilyElement*>(parent);
    // A parent that can count on the server hands over its read here, and it travels behind the
    // drop. Dropped then gets null instead of the parent, so that the parent is not counted twice.
    // countAfter has to be worked out before count is moved away in the call below.
    std::optional<NodeRead> count = family != nullptr ? family->CountRefreshRead() : std::nullopt;
    // A parent that does not count on the server counts once the drop has answered.
    const bool countAfter = !count.has_value();
    RunOnWorker(AOracleUtil().RunDdl(statement, refusedName, Output(),
                                     [this, parent, countAfter, said = std::move(said)](bool dropped) {
                                         // The order matters: Dropped may delete this node, and
                                         // said, which reads the node's row, must have run by
                                         // then.
                                         said(dropped);
                                         Dropped(dropped, countAfter ? parent : nullptr);
                                     }),
                std::move(count));
}

void ATreeOracleElement::Dropped(bool dropped, ATreeElement* countAgain) {
    ATreeFamilyElement::OnDropObject();
    CWorkBar* workBar = WorkBar();
    // A refused drop leaves the node where it is, and only the count is renewed.
    if (!dropped || workBar == nullptr) {
        refreshCount(countAgain);
        return;
    }
    // The other folders that list the object, or what went with it, are told once it has gone.
    const AConnection* connection = GetConnection();
    // The parent, the owner, the name and the connection are fetched now because they cannot be
    // asked of the node once it is deleted below.
    ATreeElement* parent = GetParentElement();
    const QString* schema = GetSchema();
    const QString owner = schema != nullptr ? *schema : QString();
    const QString name = *GetObjectA();
    // Dropped from the folder of one object's children (a table's indexes), the object belonged
    // to that one.
    const auto* folder = dynamic_cast<const ATreeFamilyElement*>(parent);
    // Dropping index EMP_IX from the folder of table EMP gives EMP here. A folder whose layout has
    // no name, or a parent that is no family element, gives an empty string.
    const QString within =
        folder != nullptr && folder->Row().layout.name >= 0 && parent->GetObjectA() != nullptr
            ? *parent->GetObjectA()
            : QString();
    // The two changes place the name differently. For a table EMP listed directly in its schema,
    // object carries the table's class with EMP as the name in last place, while along carries the
    // classes from takesAlong with EMP as the owner object in third place and no name of its own.
    const OtherListings::Change object{owner, {QLatin1StringView(Row().className)}, within, name};
    // What went with it belonged to it: a table's indexes are listed in its own folders, which
    // went with it, and in the schema's.
    OtherListings::Change along{owner, {}, name, {}};
    for (const char* className : m_oracleRow.drop.takesAlong) {
        along.classes << QLatin1StringView(className);
    }
    // This deletes the node itself, so no member may be read or called after it. The lines below
    // use local copies and the parent.
    workBar->DeleteChildElements(this, true, false);
    // The node has gone: only the parent is used from here on.
    refreshCount(countAgain);
    OtherListings::ShowAgain(*workBar, connection, object, parent);
    OtherListings::ShowAgain(*workBar, connection, along, parent);
    OtherListings::ShowRelatedAgain(*workBar, connection, {owner, object.classes, name, true}, parent);
}

void ATreeOracleElement::RunOnWorker(AOracleUtil::ServerPart part, std::optional<NodeRead> behind) {
    auto* connection = dynamic_cast<AOracleConnection*>(GetConnection());
    // An empty part means there is nothing to send. A read passed along as behind is then dropped
    // with it and never answered.
    if (!part || connection == nullptr) {
        return;
    }
    TreeListingLane::Command command;
    command.context = CommandContext();
    command.window = GetTreeCtrl();
    command.busyText = GetEntry() != nullptr ? GetEntry()->text(0) : *GetObjectA();
    command.session = std::make_unique<OracleCatalogSession>(*connection);
    // This function runs on the worker and returns the function that runs with the answer. It
    // captures the connection as a bare pointer, which therefore has to stay alive until the
    // command has run.
    command.serverPart = [part = std::move(part), connection,
                          behind = std::move(behind)](CatalogSession& session) -> std::function<void()> {
        // The command's own statements are sent here, before the read, so a count sent behind a
        // drop already sees its effect.
        AOracleUtil::Report report = part(connection);
        if (!behind) {
            return report;
        }
        // A command broken at the server sends nothing more: the read then answers as failed.
        return [report = std::move(report), read = *behind, answer = behind->Send(session)] {
            // Send has already run on the worker when this closure was made; only its answer is
            // carried over. The report goes first and may delete nodes, which is why the read's
            // context is tested after it and not before.
            report();
            if (!read.context.isNull()) {
                read.answer(answer);
            }
        };
    };
    command.refused = [] { ShowBusyMessage(StringId::OracleBusy); };
    ConnectionTurn::Run(connection, std::move(command));
}

std::optional<QString> ATreeOracleElement::DropStatement(const QString& owner, const QString& name) {
    const OracleDrop& drop = m_oracleRow.drop;
    return OracleStatements::Drop(drop.prefix, owner, name, drop.namesSchema);
}

void ATreeOracleElement::OnCompile() {
    if (!TestBitMask(BitCompile)) {
        return;
    }
    // Type, owner and name are read from the node now, before the command is queued; only the
    // resulting validity comes back through the callback.
    RunOnWorker(AOracleUtil().Compile(
        GetType(), [this](int valid) { ShowCompiled(valid); }, ObjectOwner(), *GetObjectA(), Output()));
}

void ATreeOracleElement::ShowCompiled(int valid) {
    SetIconValid(valid);
    // What the object uses, and the state its dependents show, may have changed with it.
    if (const CWorkBar* workBar = WorkBar(); workBar != nullptr) {
        // The last value, false, marks an object that still exists; Dropped passes true for one
        // that has gone.
        OtherListings::ShowRelatedAgain(
            *workBar, GetConnection(),
            {*GetSchema(), {QLatin1StringView(Row().className)}, *GetObjectA(), false}, nullptr);
    }
}

void ATreeOracleElement::EnabledChanged(bool) {}

void ATreeOracleElement::OnEnableObject() {
    SwitchTrigger(true);
}

void ATreeOracleElement::OnDisableObject() {
    SwitchTrigger(false);
}

void ATreeOracleElement::SwitchTrigger(bool enable) {
    // The two directions have separate bits, so a row can allow one without the other.
    if (!TestBitMask(enable ? BitEnable : BitDisable)) {
        return;
    }
    RunOnWorker(AOracleUtil().EnableDisableTrigger([this](bool enabled) { EnabledChanged(enabled); },
                                                   [this](int valid) { SetIconValid(valid); }, ObjectOwner(),
                                                   *GetObjectA(), enable, Output()));
}

int ATreeOracleElement::MarkColumnDrop() {
    if (!TestBitMask(BitMarkColumnsUnused)) {
        return 0;
    }
    // The node is the column, so its object name is passed as the column and the table comes from
    // the stored parameters. For column SAL below EMP these are SAL and EMP.
    RunOnWorker(AOracleUtil().MarkColumnUnused(*GetSchema(), NamedParameter("table"), *GetObjectA(), Output(),
                                               [](bool) {}));
    // The table lists its columns again once the server has marked it.
    return 0;
}

void ATreeOracleElement::OnDropUnusedColumns() {
    if (!TestBitMask(BitDropUnusedColumns)) {
        return;
    }
    // The outcome is not looked at: the table lists again whichever result the report brings.
    RunOnWorker(AOracleUtil().DropUnusedColumns(*GetSchema(), *GetObjectA(), Output(),
                                                [this](bool) { RefreshNode(); }));
}

bool ATreeOracleElement::OpenEditor(bool modify) {
    if (!m_oracleRow.opener) {
        return false;
    }
    // The node, the modify flag and the edit type must be in place before OpenTemplate, because
    // the window reads them while it is being made. An edit type of 0 in the row leaves the
    // state's present one unchanged.
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(this, 0);
        state->SetModifyObject(modify);
        if (m_oracleRow.editType != 0) {
            state->SetEditType(m_oracleRow.editType);
        }
    }
    TemplateOpeners* openers = TemplateOpeners::Application();
    // False covers both a program without openers and a template that would not open.
    const bool opened = openers != nullptr && openers->OpenTemplate(*m_oracleRow.opener);
    // The window has read the node while it was made; one that could not open leaves it behind,
    // and no later window may take it.
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(nullptr, 0);
    }
    return opened;
}

void ATreeOracleElement::OnNewObject() {
    OpenEditor(false);
    ATreeFamilyElement::OnNewObject();
}

void ATreeOracleElement::OnAlterObject() {
    // A title string marks a folder, and a folder has no object to alter, so just a node without
    // one opens the editor. The base class runs in either case. OnDblclk follows the same rule.
    if (m_oracleRow.family.titleString == 0) {
        OpenEditor(true);
    }
    ATreeFamilyElement::OnAlterObject();
}

void ATreeOracleElement::OnDblclk() {
    if (m_oracleRow.family.titleString == 0) {
        OpenEditor(true);
    }
    ATreeFamilyElement::OnDblclk();
}
