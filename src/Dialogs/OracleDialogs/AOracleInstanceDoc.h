#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseDoc.h"

// The instance parameter viewer's document: its title only.
class AOracleInstanceDoc : public AOracleDatabaseDoc {
public:
    using AOracleDatabaseDoc::AOracleDatabaseDoc;
};
