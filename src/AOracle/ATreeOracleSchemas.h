#pragma once

#include "AOracle/ATreeOracleElement.h"

// The "Schemas" folder of an Oracle login, and one schema with its kind folders.

class ATreeOracleSchemaRoot : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleSchemaRoot)
public:
    ATreeOracleSchemaRoot();
};

class ATreeOracleSchema : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleSchema)
public:
    ATreeOracleSchema();
    explicit ATreeOracleSchema(const QString& schema);

protected:
    // The directories only for SYS.
    bool WantsFolder(const char* className) override;
};
