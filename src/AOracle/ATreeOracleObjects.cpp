#include "AOracle/ATreeOracleObjects.h"

#include "AMenu/AMenu.h"
#include "AOracle/OracleStoredCodeRows.h"
#include "AOracle/OracleStoredCodeStringIds.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleStatements.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"

namespace {

constexpr char PublicSchema[] = "PUBLIC";

} // namespace

bool ATreeOracleJavaObject::Create(AWorkTree* tree, ATreeElement* parent) {
    // A node read from a project file shows the status it was saved with.
    SetIconValid(GetStatus());
    return ATreeOracleElement::Create(tree, parent);
}

void ATreeOracleJavaObject::TakeDetail(const QString& status) {
    SetIconValid(status == QLatin1String(OracleNodeRows::ValidStatus) ? 1 : 0);
}

bool ATreeOracleDatabaseLink::Droppable() {
    const QString schema = *GetSchema();
    if (schema == QLatin1String(PublicSchema)) {
        return true;
    }
    const auto* connection = dynamic_cast<AOracleConnection*>(GetConnection());
    return connection != nullptr && schema == connection->GetSessionUser();
}

int ATreeOracleDatabaseLink::OnDropObject() {
    const QString schema = *GetSchema();
    const QString name = *GetObjectA();
    if (!Droppable()) {
        ShowOutputLine(Strings::fill(Strings::load(StringId::OracleLinkOfAnotherUser), {schema, name}));
        return 0;
    }
    const bool publicLink = schema == QLatin1String(PublicSchema);
    const char* prefix = publicLink ? "DROP PUBLIC DATABASE LINK " : "DROP DATABASE LINK ";
    DropOnWorker(OracleStatements::Drop(prefix, schema, name, false), OracleStatements::RefusedName({name}),
                 [schema, name](bool dropped) {
                     if (dropped) {
                         ShowOutputLine(Strings::fill(Strings::load(StringId::OracleDatabaseLinkDropped),
                                                      {schema, name}));
                     }
                 });
    return 0;
}

void ATreeOracleDatabaseLink::OnRClick() {
    ATreeOracleElement::OnRClick();
    const CWorkBar* workBar = CWorkBar::Instance();
    if (AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr; menu != nullptr && !Droppable()) {
        menu->EnableMenuItem(CommandId::DropObject, false);
    }
}

void ATreeOracleDatabaseLink::OnSetFocus() {
    ATreeOracleElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr && !Droppable()) {
        tools->SetToolState(ToolFlag::DropObject, false);
    }
}

#define KORVANE_ORACLE_OBJECT_DEFINITION(Class, Base, Row)                                                   \
    Class::Class() : Base(OracleNodeRows::Row) {}                                                            \
    KORVANE_REGISTER_TREE_ELEMENT(Class)

KORVANE_ORACLE_NODE(ATreeOracleJavaClassRoot, JavaClassRoot)
KORVANE_ORACLE_NODE(ATreeOracleJavaSourceRoot, JavaSourceRoot)
KORVANE_ORACLE_NODE(ATreeOracleJavaResourceRoot, JavaResourceRoot)
KORVANE_ORACLE_NODE(ATreeOracleOperatorRoot, OperatorRoot)
KORVANE_ORACLE_NODE(ATreeOracleDatabaseLinkRoot, DatabaseLinkRoot)
KORVANE_ORACLE_NODE(ATreeOracleLibraryRoot, LibraryRoot)
KORVANE_ORACLE_NODE(ATreeOracleDirectoryRoot, DirectoryRoot)
KORVANE_ORACLE_OBJECT_DEFINITION(ATreeOracleJavaClass, ATreeOracleJavaObject, JavaClass)
KORVANE_ORACLE_OBJECT_DEFINITION(ATreeOracleJavaSource, ATreeOracleJavaObject, JavaSource)
KORVANE_ORACLE_OBJECT_DEFINITION(ATreeOracleJavaResource, ATreeOracleJavaObject, JavaResource)
KORVANE_ORACLE_NODE(ATreeOracleOperator, Operator)
KORVANE_ORACLE_NODE(ATreeOracleLibrary, Library)
KORVANE_ORACLE_NODE(ATreeOracleDirectory, Directory)
KORVANE_ORACLE_NODE(ATreeOracleDatabaseLink, DatabaseLink)
