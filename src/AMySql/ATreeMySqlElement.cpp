#include "AMySql/ATreeMySqlElement.h"

#include "AMenu/AMenu.h"
#include "AMySql/MySqlCatalog.h"
#include "AMySql/MySqlCatalogSession.h"
#include "AMySql/MySqlStringIds.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/BusyState.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "Kernel/SqlIdentifier.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/ToolStates.h"

#include <mysql.h>

// The listener of a database switch on the tree's lane: it has no rows, only an end.
class ATreeMySqlElement::DatabaseSwitch : public TreeListingLane::Listener {
public:
    explicit DatabaseSwitch(ATreeMySqlElement& node) : m_node(node) {}
    void ListingBlock(std::deque<TreeFamilyChild>&) override {}
    void ListingEnded(bool ok, bool cancelled, const QString& error) override {
        m_node.DatabaseSwitched(ok, cancelled, error);
    }

private:
    ATreeMySqlElement& m_node;
};

ATreeMySqlElement::ATreeMySqlElement(const MySqlNodeRow& row)
    : ATreeFamilyElement(row.family), m_mySqlRow(row) {
    InitializeClass(nullptr);
    ResetError();
}

ATreeMySqlElement::ATreeMySqlElement(const MySqlNodeRow& row, const TreeFamilyIdentity& identity)
    : ATreeFamilyElement(row.family), m_mySqlRow(row) {
    SetIdentity(identity);
}

ATreeMySqlElement::~ATreeMySqlElement() {
    if (m_switch) {
        ForgetListing(m_switch.get());
    }
}

void ATreeMySqlElement::deInitElement() {
    if (m_switch) {
        ForgetListing(m_switch.get());
    }
    ATreeFamilyElement::deInitElement();
}

bool ATreeMySqlElement::RunOnConnection(ConnectionPart part) {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::MySql) {
        return false;
    }
    auto* mySql = static_cast<AMySqlConnection*>(connection);
    // Another window's statement holding the connection as the command's turn comes: nothing is
    // sent, and the user learns why.
    return RunCommandOnWorker([part = std::move(part), mySql](CatalogSession&) { return part(*mySql); },
                              [] { ShowBusyMessage(StringId::ConnectionBusy); });
}

bool ATreeMySqlElement::CreateDatabase(const QString& name,
                                       std::function<void(bool created, const QString& error)> answered) {
    return RunOnConnection([name, answered = std::move(answered)](AMySqlConnection& connection) {
        QString error;
        const bool created = connection.CreateDatabase(name, &error);
        return std::function<void()>([answered, created, error] { answered(created, error); });
    });
}

std::unique_ptr<CatalogSession> ATreeMySqlElement::OpenSession() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::MySql) {
        return nullptr;
    }
    return std::make_unique<MySqlCatalogSession>(*static_cast<AMySqlConnection*>(connection));
}

TreeFamilyIdentity ATreeMySqlElement::FolderIdentity() {
    return Identity();
}

QString ATreeMySqlElement::ObjectIdentifier() {
    const TreeFamilyIdentity identity = Identity();
    return identity.name.isEmpty() ? SqlIdentifier::backtickQuoted(identity.schema)
                                   : MySqlCatalog::QualifiedName(identity.schema, identity.name);
}

TreeListingLane::Work ATreeMySqlElement::ListingWork(CatalogSession&) {
    const TreeFamilyStatement& statement = *Row().listing;
    QString text = QString::fromLatin1(statement.text);
    text.replace(QStringLiteral("%1"), ObjectIdentifier());
    return [text, &statement, identity = Identity()](CatalogSession& session,
                                                     const TreeListingLane::Emit& handOver, QString& error) {
        return session.run(
            text, statement.columns,
            [&](const QStringList& row) { return handOver(statement.child(row, identity)); }, error);
    };
}

std::optional<int> ATreeMySqlElement::CountWithoutServer() {
    const bool counting = CountsChildren();
    switch (Row().count) {
    case TreeChildCount::Always:
        return counting ? 1 : -1;
    case TreeChildCount::Never:
        return counting ? 0 : -1;
    case TreeChildCount::Counted:
        break;
    }
    if (!counting) {
        return -1;
    }
    return std::nullopt;
}

NodeRead::Sender ATreeMySqlElement::CountSender(CatalogSession& session) {
    return [work = ListingWork(session)](CatalogSession& on) {
        // A child counts when its identity differs from the one before: the rows of one index key
        // make one index.
        int count = 0;
        QStringList previous;
        const TreeListingLane::Emit counter = [&count, &previous](TreeFamilyChild child) {
            QStringList identity = child.parameters.mid(0, 2);
            if (count == 0 || identity != previous) {
                ++count;
            }
            previous = std::move(identity);
            return true;
        };
        NodeRead::Answer answer;
        answer.outcome = work(on, counter, answer.error) ? NodeRead::Answer::Outcome::Ran
                                                         : NodeRead::Answer::Outcome::Failed;
        answer.row = {QString::number(count)};
        return answer;
    };
}

int ATreeMySqlElement::CountFailed(const QString& error) {
    ShowMySqlError(error);
    return 0;
}

void ATreeMySqlElement::OnExpanding() {
    const TreeFamilyRow& row = Row();
    if (row.listing != nullptr || !row.folders.empty()) {
        ATreeFamilyElement::OnExpanding();
        return;
    }
    AConnection* connection = GetConnection();
    if (AUtil().IsElementConnected() == 0 || connection == nullptr || connection->CheckRunning() != 0) {
        return;
    }
    DeleteDummyElement();
    ATreeElement::OnExpanding();
}

void ATreeMySqlElement::OnRClick() {
    ATreeElement::OnRClick();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->addSeparator();
    // A node without children has nothing to list again.
    menu->AppendMenuItem(CommandId::Refresh, 0, 0, 0, Lists() ? 0 : 1);
    menu->AppendMenuItem(CommandId::SessionManager, StringId::MySqlProcessmanagement, 1);
    menu->AppendMenuItem(MySqlCommands::Usermanager, 0, 1);
    if (m_mySqlRow.menuSeparator) {
        menu->addSeparator();
    }
    for (const MySqlMenuEntry& entry : m_mySqlRow.menu) {
        menu->AppendMenuItem(entry.command, entry.caption);
    }
}

void ATreeMySqlElement::ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = WorkBar();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

void ATreeMySqlElement::SwitchOnRowTools() const {
    for (ToolFlag flag : m_mySqlRow.tools) {
        if (flag != ToolFlag::Refresh || Lists()) {
            SwitchOn(flag);
        }
    }
}

void ATreeMySqlElement::OnSetFocus() {
    ATreeElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        const bool connected = AUtil().IsElementConnected() != 0;
        tools->SetToolState(ToolFlag::Session, connected);
        tools->SetToolState(ToolFlag::ObjectFinder, false);
        tools->SetToolState(ToolFlag::Usermanager, connected);
    }
    if (!m_mySqlRow.selectsDatabase) {
        SwitchOnRowTools();
        return;
    }
    SwitchDatabase(true);
}

TreeListingLane::Work ATreeMySqlElement::SwitchingWork(TreeListingLane::Work then) {
    AConnection* connection = GetConnection();
    MYSQL* handle = connection != nullptr && connection->GetDBType() == DbType::MySql
                        ? static_cast<AMySqlConnection*>(connection)->GetMySqlConnection()
                        : nullptr;
    if (handle == nullptr) {
        return then;
    }
    return [handle, database = GetSchema()->toUtf8(), then = std::move(then)](
               CatalogSession& session, const TreeListingLane::Emit& handOver, QString& error) {
        if (mysql_select_db(handle, database.constData()) != 0) {
            error = QString::fromUtf8(mysql_error(handle));
            return false;
        }
        return !then || then(session, handOver, error);
    };
}

void ATreeMySqlElement::SwitchDatabase(bool thenTools) {
    std::unique_ptr<CatalogSession> session = OpenSession();
    TreeListingLane::Work work = SwitchingWork({});
    if (!session || !work) {
        return;
    }
    if (!m_switch) {
        m_switch = std::make_unique<DatabaseSwitch>(*this);
    }
    m_toolsAfterSwitch = thenTools;
    TreeListingLane& lane = TreeListingLane::Of(GetConnection());
    if (lane.Busy()) {
        lane.Hold(m_switch.get(), [this, thenTools] { SwitchDatabase(thenTools); });
        return;
    }
    lane.Start(m_switch.get(), std::move(session), std::move(work));
}

void ATreeMySqlElement::DatabaseSwitched(bool ok, bool cancelled, const QString& error) {
    if (!ok) {
        if (!cancelled) {
            ShowMySqlError(error);
        }
        return;
    }
    // The focus may have gone on meanwhile; its node has set the tools.
    if (const CWorkBar* workBar = WorkBar();
        m_toolsAfterSwitch && workBar != nullptr && workBar->GetCurrentElement() == this) {
        SwitchOnRowTools();
    }
}
