#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseDoc.h"

// The document of the Oracle lock manager: only its title, the database and user of the node.
class AOracleLockDoc : public AOracleDatabaseDoc {
    Q_OBJECT
public:
    using AOracleDatabaseDoc::AOracleDatabaseDoc;
};
