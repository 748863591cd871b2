#pragma once

class ADocTemplates;

// The Oracle administration windows opened on the work bar's selected node: the database
// monitor, the instance parameter viewer, the tablespace checker, the session and the lock
// manager, the explain plan window.
namespace OracleToolWindows {

void RegisterOpeners(ADocTemplates& templates);

} // namespace OracleToolWindows
