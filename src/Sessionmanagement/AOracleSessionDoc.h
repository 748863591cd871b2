#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseDoc.h"

// The document of the Oracle session manager: only its title, the database and user of the node.
class AOracleSessionDoc : public AOracleDatabaseDoc {
    Q_OBJECT
public:
    using AOracleDatabaseDoc::AOracleDatabaseDoc;
};
