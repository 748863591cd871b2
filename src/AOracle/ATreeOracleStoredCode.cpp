#include "AOracle/ATreeOracleStoredCode.h"

#include "AOracle/OracleExecutionWizard.h"
#include "AOracle/OracleNewUnit.h"
#include "AOracle/OracleStoredCodeRows.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/OracleStatements.h"
#include "DBUtilities/OracleStoredUnits.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/TemplateOpeners.h"

namespace {

// The Oracle colouring of the editor a node opens.
constexpr int OracleEditType = 2;

} // namespace

ATreeOracleSourceUnit::ATreeOracleSourceUnit(const OracleNodeRow& row) : ATreeOracleElement(row) {}

ATreeOracleSourceUnit::ATreeOracleSourceUnit(const OracleNodeRow& row, const TreeFamilyIdentity& identity)
    : ATreeOracleElement(row, identity) {}

void ATreeOracleSourceUnit::TakeDetail(const QString& status) {
    // A list without the status (a type's body list) leaves what the node's values say.
    if (!status.isEmpty()) {
        SetIconValid(status == QLatin1String(OracleNodeRows::ValidStatus) ? 1 : 0);
    }
}

bool ATreeOracleSourceUnit::Create(AWorkTree* tree, ATreeElement* parent) {
    // A unit another node shows by name alone (a collection's element type) is titled by it.
    if (GetTitle()->isEmpty()) {
        SetTitle(*GetObjectA());
    }
    // The picture of the status the listing or the project file gave the node.
    SetIconValid(GetStatus());
    if (!ATreeOracleElement::Create(tree, parent)) {
        return false;
    }
    SetValid(GetStatus());
    return true;
}

void ATreeOracleSourceUnit::SetIconValid(int valid) {
    ATreeOracleElement::SetIconValid(valid);
    SetValid(valid);
}

void ATreeOracleSourceUnit::OnExecute() {
    ATreeOracleElement::OnExecute();
    OracleExecutionWizard::Run(*this, CommandContext());
}

void ATreeOracleSourceUnit::OnNewObject() {
    OracleNewUnit::Open(*this, m_text);
}

void ATreeOracleSourceUnit::OnAlterObject() {
    if (AppContext::GetTraceMode() != 0 && GetType() == OracleNodeRows::Procedure.family.elementType) {
        WriteLog("AOracleProcedure::OnAlterObject -> Try to a procedure via alter command");
    }
    OnDblclk();
}

void ATreeOracleSourceUnit::OnDblclk() {
    const bool trace =
        AppContext::GetTraceMode() != 0 && GetType() == OracleNodeRows::Procedure.family.elementType;
    if (trace) {
        WriteLog("AOracleProcedure::OnDblclk -> Enter dbclk routine");
    }
    ATreeElement::OnDblclk();
    LoadSource();
}

void ATreeOracleSourceUnit::LoadSource() {
    const OracleStoredUnit* unit = OracleStoredUnits::find(GetType());
    std::unique_ptr<CatalogSession> session = OpenSession();
    if (unit == nullptr || !session || m_loader.Running()) {
        return;
    }
    m_text.clear();
    OracleSourceLoader::Unit read;
    read.schema = *GetSchema();
    read.name = *GetObjectA();
    read.trace = AppContext::GetTraceMode() != 0 && GetType() == OracleNodeRows::Procedure.family.elementType;
    const QString type = QString::fromLatin1(unit->unitType);
    read.countStatement = OracleStatements::StoredUnitLineCount(type, read.schema, read.name);
    read.sourceStatement = OracleStatements::StoredUnitSource(type, read.schema, read.name);
    m_loader.Start(GetConnection(), std::move(session), std::move(read),
                   [this, trace = read.trace](const QString& text) {
                       m_text = text;
                       if (trace) {
                           WriteLog("AOracleProcedure::OnDblclk -> Open Procedure Template");
                       }
                       ShowSource();
                   });
}

void ATreeOracleSourceUnit::ShowSource() {
    const OracleStoredUnit* unit = OracleStoredUnits::find(GetType());
    HandOverState* state = HandOverState::Application();
    TemplateOpeners* openers = TemplateOpeners::Application();
    if (unit == nullptr || state == nullptr || openers == nullptr) {
        return;
    }
    state->SetElementOfView(this, 0);
    state->SetModifyObject(true);
    state->SetEditType(OracleEditType);
    if (openers->OpenTemplate(unit->editor)) {
        AUtil().IdentifyActiveSourceCode(*GetSchema(), *GetObjectA());
    }
    // A window that did not open leaves no node behind for the next editor to take.
    state->SetElementOfView(nullptr, 0);
}

ATreeOracleUnitFolder::ATreeOracleUnitFolder(const OracleNodeRow& row) : ATreeOracleElement(row) {}

ATreeOracleUnitFolder::ATreeOracleUnitFolder(const OracleNodeRow& row, const QString& schema)
    : ATreeOracleElement(row, {schema, {}, {}}) {}

void ATreeOracleUnitFolder::OnNewObject() {
    OracleNewUnit::Open(*this, m_text);
}

#define KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(Class, Row)                                                    \
    Class::Class() : ATreeOracleUnitFolder(OracleNodeRows::Row) {}                                           \
    Class::Class(const QString& schema) : ATreeOracleUnitFolder(OracleNodeRows::Row, schema) {}              \
    KORVANE_REGISTER_TREE_ELEMENT(Class)

KORVANE_ORACLE_SOURCE_UNIT_DEFINITION(ATreeOracleProcedure, Procedure)
KORVANE_ORACLE_SOURCE_UNIT_DEFINITION(ATreeOracleFunction, Function)

KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(ATreeOracleProcedureRoot, ProcedureRoot)
KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(ATreeOracleFunctionRoot, FunctionRoot)
KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(ATreeOraclePackageRoot, PackageRoot)
KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(ATreeOraclePackageBodyRoot, PackageBodyRoot)
KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(ATreeOracleTypeRoot, TypeRoot)
KORVANE_ORACLE_UNIT_FOLDER_DEFINITION(ATreeOracleTypeBodyRoot, TypeBodyRoot)
