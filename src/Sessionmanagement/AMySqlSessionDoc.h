#pragma once

#include "MySqlTools/AMySqlServerDoc.h"

// The document of the MySQL process manager: only its title, the server's.
class AMySqlSessionDoc : public AMySqlServerDoc {
    Q_OBJECT
public:
    using AMySqlServerDoc::AMySqlServerDoc;
};
