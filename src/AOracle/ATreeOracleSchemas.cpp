#include "AOracle/ATreeOracleSchemas.h"

KORVANE_ORACLE_NODE(ATreeOracleSchemaRoot, SchemaRoot)
KORVANE_ORACLE_NODE(ATreeOracleSchema, Schema)

ATreeOracleSchema::ATreeOracleSchema(const QString& schema)
    : ATreeOracleElement(OracleNodeRows::Schema, {schema, {}, {}}) {}

bool ATreeOracleSchema::WantsFolder(const char* className) {
    return OracleNodeRows::SchemaHasFolder(*GetSchema(), className);
}
