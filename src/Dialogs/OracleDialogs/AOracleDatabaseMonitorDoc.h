#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseDoc.h"

// The database monitor's document: its title only.
class AOracleDatabaseMonitorDoc : public AOracleDatabaseDoc {
public:
    using AOracleDatabaseDoc::AOracleDatabaseDoc;
};
