#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>

// The CREATE VIEW statement of the view editor (CREATE OR REPLACE for the view it loaded). The names go
// through the Oracle name rule; the query is the user's own SQL and goes as written, less what ends a
// statement in a script (a last line "/", a closing ";"), which Oracle refuses inside the statement. The
// query comes with its lines already ended by line feeds.
namespace OracleViewStatements {

struct Built {
    QString statement;
    // Set when a name cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const QString& schema, const QString& view, const QString& query,
             OracleDdlValues::Creation creation);

// The query without a last line "/" and a closing ";", and without the blanks after them.
QString WithoutScriptEnd(const QString& query);

} // namespace OracleViewStatements
