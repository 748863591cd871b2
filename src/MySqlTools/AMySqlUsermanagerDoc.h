#pragma once

#include "MySqlTools/AMySqlServerDoc.h"

// The document of the MySQL user manager: only its title, the server's.
class AMySqlUsermanagerDoc : public AMySqlServerDoc {
    Q_OBJECT
public:
    using AMySqlServerDoc::AMySqlServerDoc;
};
