#include "AOracle/OracleExecutionWizard.h"

#include "DBUtilities/AOracleGenerateStub.h"
#include "DBUtilities/ExecutionWizardState.h"
#include "DBUtilities/OracleArgumentQueries.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/OracleWindowRead.h"
#include "Kernel/BusyState.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/HandOverState.h"
#include "Wizard/APackageWizardDlg.h"
#include "platform/CommandIds.h"
#include "platform/MainFrameAccess.h"
#include "platform/MenuCommandRunner.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

namespace {

// What Execute offers on a unit of one kind: the wizard's caption and the string of the first
// page title, with and without the argument page; the titles of the further pages follow it.
struct ExecutableKind {
    int elementType;
    int captionId;
    bool package;
    int firstTitleWithValues;
    int firstTitleWithoutValues;
};

constexpr std::array<ExecutableKind, 4> Kinds{{
    {AOracleGenerateStub::Function, 298, false, 646, 649},
    {AOracleGenerateStub::Procedure, 1483, false, 646, 649},
    {AOracleGenerateStub::Package, 303, true, 623, 627},
    {AOracleGenerateStub::PackageBody, 303, true, 635, 639},
}};

const ExecutableKind* KindOf(int elementType) {
    for (const ExecutableKind& kind : Kinds) {
        if (kind.elementType == elementType) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace

namespace {

// The wizard on the unit once its arguments are known to the check read, then the block from the
// arguments read on the connection's worker, in a new editor.
class WizardRun {
public:
    WizardRun(ATreeElement& node, QObject* context, const ExecutableKind& kind)
        : m_node(node), m_context(context), m_kind(kind), m_connection(node.GetConnection()),
          m_schema(*node.GetSchema()), m_name(*node.GetObjectA()) {}

    void CheckArguments() {
        OracleWindowRead::Rows(m_connection, m_context, m_node.GetTreeCtrl(), BusyText(),
                               OracleArgumentQueries::CheckArgument(m_schema, m_name, PackageFlag()), 1,
                               [run = *this](const QueryRows& read) {
                                   // The wizard's own event loop runs after the lane's turn.
                                   QTimer::singleShot(0, run.m_context, [run, read] { run.Open(read); });
                               });
    }

private:
    int PackageFlag() const { return m_kind.package ? 1 : 0; }
    QString BusyText() const { return m_schema + QLatin1Char('.') + m_name; }

    void Open(const QueryRows& check) const {
        HandOverState* handOver = HandOverState::Application();
        if (handOver == nullptr) {
            return;
        }
        if (!check.executed) {
            // Nothing opens on a unit whose arguments could not be read.
            if (!check.error.isEmpty()) {
                MessageBox::showMessage(check.error);
            }
            return;
        }
        ExecutionWizardState state;
        std::unique_ptr<CWizardDlg> wizard;
        if (m_kind.package) {
            wizard = std::make_unique<APackageWizardDlg>();
        } else {
            wizard = std::make_unique<CWizardDlg>();
        }
        wizard->SetTitle(Strings::fill(Strings::load(m_kind.captionId), {m_schema, m_name}));
        AOracleProcWizard1 transaction(state);
        AOracleProcWizard2 editor(state);
        AOracleProcWizard3 values(state, m_connection, m_schema, m_name);
        AOracleProcWizard4 member(state, m_connection, m_schema, m_name);
        const bool hasValues = values.checkArgument(check, PackageFlag());

        std::vector<std::pair<WizardPage*, int>> pages;
        if (m_kind.package) {
            pages.emplace_back(&member, AOracleProcWizard4::DialogId);
        }
        if (hasValues) {
            pages.emplace_back(&values, AOracleProcWizard3::DialogId);
        }
        pages.emplace_back(&transaction, AOracleProcWizard1::DialogId);
        pages.emplace_back(&editor, AOracleProcWizard2::DialogId);
        int title = hasValues ? m_kind.firstTitleWithValues : m_kind.firstTitleWithoutValues;
        for (const auto& [page, dialogId] : pages) {
            wizard->AddPage(Strings::load(title++), page, dialogId);
        }
        // The node (and its login) may go while the wizard is open: then nothing more is read.
        const QPointer<QObject> node(m_context);
        if (wizard->exec() != QDialog::Accepted || node.isNull()) {
            return;
        }
        handOver->SetWatchDog(state.watchDog);
        auto stub = std::make_shared<AOracleGenerateStub>();
        stub->Init(m_connection, m_schema, m_name, m_kind.elementType, state, 1);
        if (m_kind.package) {
            stub->SetPackage(1);
        }
        ConnectionTurn::WindowWork work;
        work.context = m_context;
        work.window = m_node.GetTreeCtrl();
        work.busyText = BusyText();
        work.serverPart = [stub]() -> std::function<void()> {
            stub->ReadArguments();
            return [stub] { OpenBlock(*stub); };
        };
        work.refused = [] { ShowBusyMessage(StringId::OracleBusy); };
        ConnectionTurn::RunForWindow(m_connection, std::move(work));
    }

    static void OpenBlock(AOracleGenerateStub& stub) {
        HandOverState* handOver = HandOverState::Application();
        if (handOver == nullptr) {
            return;
        }
        const std::optional<QString> block = stub.GenerateSource();
        if (!block) {
            // Without its arguments the call would not be the unit's: nothing opens or runs.
            MessageBox::showMessage(stub.Failure());
            return;
        }
        handOver->SetTypeOfDatabase(DbType::Oracle);
        handOver->SetSqlStatementForBrowsing(*block);
        // The block waits in its editor until the user runs it.
        handOver->SetBrowserStart(0);
        if (MenuCommandRunner* runner = MainFrameAccess::Find<MenuCommandRunner>(); runner != nullptr) {
            runner->ExecuteMenuCommand(CommandId::OracleSqlEditor);
        }
    }

    ATreeElement& m_node;
    // The node's commands: the reads go with the node.
    QObject* m_context;
    const ExecutableKind& m_kind;
    AConnection* m_connection;
    QString m_schema;
    QString m_name;
};

} // namespace

void OracleExecutionWizard::Run(ATreeElement& node, QObject* context) {
    const ExecutableKind* kind = KindOf(node.GetType());
    // Execute given again while its reads run does nothing more.
    if (kind == nullptr || node.CommandRuns()) {
        return;
    }
    WizardRun(node, context, *kind).CheckArguments();
}
