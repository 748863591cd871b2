#include "AOracle/ATreeOracleTriggers.h"

#include "AOracle/ATreeOracleTables.h"
#include "AOracle/OracleSchemaObjectRows.h"

namespace {

QString OrDefault(const QString& value, const char* otherwise) {
    return value.isEmpty() ? QString::fromLatin1(otherwise) : value;
}

} // namespace

KORVANE_ORACLE_OBJECT(ATreeOracleTableTriggerRoot, TableTriggerRoot)
KORVANE_ORACLE_OBJECT(ATreeOracleViewTriggerRoot, ViewTriggerRoot)

KORVANE_ORACLE_NODE(ATreeOracleTrigger, Trigger)
ATreeOracleTrigger::ATreeOracleTrigger(const QString& schema, const QString& owner, const QString& name,
                                       const QString& status, const QString& state)
    : ATreeOracleElement(OracleNodeRows::Trigger) {
    StoreOracleParameters(*this,
                          {schema, name, owner, OrDefault(status, "VALID"), OrDefault(state, "ENABLED")});
}

void ATreeOracleTrigger::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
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
