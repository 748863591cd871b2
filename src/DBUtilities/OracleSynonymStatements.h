#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>

// The statement of the Oracle synonym editor: CREATE SYNONYM, private in a schema or public, for
// an object of a schema, over a database link when one is chosen. A synonym is never altered.
namespace OracleSynonymStatements {

struct Form {
    QString schema;
    QString synonym;
    bool isPublic = false;
    QString targetOwner;
    QString targetObject;
    // The link's own name as the dictionary keeps it (it may hold a domain); empty for none.
    QString dbLink;
};

struct Built {
    QString statement;
    // Set when a value cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);

// Whether the text is a database link's name as DDL takes it unquoted: dot-separated parts that
// each begin with a letter and go on with letters, digits, "_", "$" and "#".
bool IsLinkName(const QString& name);

} // namespace OracleSynonymStatements
