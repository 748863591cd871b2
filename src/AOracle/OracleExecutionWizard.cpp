#include "AOracle/OracleExecutionWizard.h"

#include "DBUtilities/AOracleGenerateStub.h"
#include "DBUtilities/ExecutionWizardState.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/HandOverState.h"
#include "Wizard/APackageWizardDlg.h"
#include "platform/CommandIds.h"
#include "platform/MainFrameAccess.h"
#include "platform/MenuCommandRunner.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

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

void OracleExecutionWizard::Run(ATreeElement& node) {
    const ExecutableKind* kind = KindOf(node.GetType());
    HandOverState* handOver = HandOverState::Application();
    if (kind == nullptr || handOver == nullptr) {
        return;
    }
    AConnection* connection = node.GetConnection();
    const QString schema = *node.GetSchema();
    const QString name = *node.GetObjectA();
    ExecutionWizardState state;
    std::unique_ptr<CWizardDlg> wizard;
    if (kind->package) {
        wizard = std::make_unique<APackageWizardDlg>();
    } else {
        wizard = std::make_unique<CWizardDlg>();
    }
    wizard->SetTitle(Strings::fill(Strings::load(kind->captionId), {schema, name}));
    AOracleProcWizard1 transaction(state);
    AOracleProcWizard2 editor(state);
    AOracleProcWizard3 values(state, connection, schema, name);
    AOracleProcWizard4 member(state, connection, schema, name);
    const bool hasValues = values.checkArgument(connection, schema, name, kind->package ? 1 : 0);

    std::vector<std::pair<WizardPage*, int>> pages;
    if (kind->package) {
        pages.emplace_back(&member, AOracleProcWizard4::DialogId);
    }
    if (hasValues) {
        pages.emplace_back(&values, AOracleProcWizard3::DialogId);
    }
    pages.emplace_back(&transaction, AOracleProcWizard1::DialogId);
    pages.emplace_back(&editor, AOracleProcWizard2::DialogId);
    int title = hasValues ? kind->firstTitleWithValues : kind->firstTitleWithoutValues;
    for (const auto& [page, dialogId] : pages) {
        wizard->AddPage(Strings::load(title++), page, dialogId);
    }
    if (wizard->exec() != QDialog::Accepted) {
        return;
    }
    const WaitCursor busy;
    handOver->SetWatchDog(state.watchDog);
    AOracleGenerateStub stub;
    stub.Init(connection, schema, name, kind->elementType, state, 1);
    if (kind->package) {
        stub.SetPackage(1);
    }
    const std::optional<QString> block = stub.GenerateSource();
    if (!block) {
        // Without its arguments the call would not be the unit's: nothing opens or runs.
        MessageBox::showMessage(stub.Failure());
        return;
    }
    handOver->SetTypeOfDatabase(DbType::Oracle);
    handOver->SetSqlStatementForBrowsing(*block);
    // Executing now runs the block in its editor, as Browse would, so what ran stays on screen.
    handOver->SetBrowserStart(state.executeNow != 0 ? 1 : 0);
    if (MenuCommandRunner* runner = MainFrameAccess::Find<MenuCommandRunner>(); runner != nullptr) {
        runner->ExecuteMenuCommand(CommandId::OracleSqlEditor);
    }
}
