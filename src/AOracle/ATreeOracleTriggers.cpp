#include "AOracle/ATreeOracleTriggers.h"

#include "AOracle/ATreeOracleTables.h"
#include "AOracle/OracleSchemaObjectRows.h"
#include "AOracle/OracleSchemaObjectStringIds.h"
#include "DBUtilities/AUtil.h"
#include "platform/Strings.h"

namespace {

QString OrDefault(const QString& value, const char* otherwise) {
    return value.isEmpty() ? QString::fromLatin1(otherwise) : value;
}

} // namespace

KORVANE_ORACLE_OBJECT(ATreeOracleTableTriggerRoot, TableTriggerRoot)
KORVANE_ORACLE_OBJECT(ATreeOracleViewTriggerRoot, ViewTriggerRoot)

ATreeOracleTrigger::ATreeOracleTrigger() : ATreeOracleTextObject(OracleNodeRows::Trigger) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleTrigger)
ATreeOracleTrigger::ATreeOracleTrigger(const QString& schema, const QString& owner, const QString& name,
                                       const QString& status, const QString& state)
    : ATreeOracleTextObject(OracleNodeRows::Trigger) {
    StoreOracleParameters(*this,
                          {schema, name, owner, OrDefault(status, "VALID"), OrDefault(state, "ENABLED")});
}

void ATreeOracleTrigger::InitializeClass(const QStringList* parameters) {
    ATreeOracleTextObject::InitializeClass(parameters);
    SetObjectSchema(GetStoredStringParameter(OracleNodeRows::TriggerOwnerParameter));
}

QString ATreeOracleTrigger::GetTriggerState() const {
    return GetStoredParameters().value(OracleNodeRows::TriggerStateParameter);
}

QString ATreeOracleTrigger::GetTriggerStatus() const {
    return GetStoredParameters().value(OracleNodeRows::TriggerStatusParameter);
}

void ATreeOracleTrigger::SetTriggerEnable(const QString& state) {
    SetStoredStringParameter(state, OracleNodeRows::TriggerStateParameter);
}

void ATreeOracleTrigger::SetStatus(const QString& status) {
    SetStoredStringParameter(status, OracleNodeRows::TriggerStatusParameter);
}

ATreeNodeKind ATreeOracleTrigger::Picture() const {
    return OracleNodeRows::TriggerPicture(GetTriggerState(), GetTriggerStatus() != QLatin1String("INVALID"));
}

TreeFamilyIdentity ATreeOracleTrigger::FolderIdentity() {
    return {*GetObjectSchema(), *GetObjectA(), {}};
}

void ATreeOracleTrigger::EnabledChanged(bool enabled) {
    SetTriggerEnable(QString::fromLatin1(enabled ? "ENABLED" : "DISABLED"));
}

void ATreeOracleTrigger::SetIconValid(int valid) {
    ATreeOracleTextObject::SetIconValid(valid);
    // Stored too, so that a project read again shows the trigger as the server last said.
    SetStatus(QString::fromLatin1(valid != 0 ? "VALID" : "INVALID"));
    const ATreeNodeKind kind = Picture();
    ShowPicture(kind.iconId, kind.imageIndex);
}

void ATreeOracleTrigger::OpenOnBody() {
    ReadText(OracleSchemaObjectStatements::TriggerBody, *GetObjectSchema(), *GetObjectA(),
             Strings::load(StringId::OracleTriggerBodyMissing), [this](const QString& body) {
                 m_body = body;
                 if (OpenEditor(true)) {
                     AUtil().IdentifyActiveSourceCode(*GetObjectSchema(), *GetObjectA());
                 }
             });
}

void ATreeOracleTrigger::OnDblclk() {
    OpenOnBody();
    ATreeFamilyElement::OnDblclk();
}

void ATreeOracleTrigger::OnAlterObject() {
    OpenOnBody();
    ATreeFamilyElement::OnAlterObject();
}

void ATreeOracleTrigger::OnNewObject() {
    // A new trigger starts from the template, not from the body last read.
    m_body.clear();
    ATreeOracleTextObject::OnNewObject();
}
