#pragma once

class ADocTemplates;

// The Oracle administration windows opened on the work bar's selected node: the database
// monitor, the instance parameter viewer and the tablespace checker.
namespace OracleToolWindows {

void RegisterOpeners(ADocTemplates& templates);

} // namespace OracleToolWindows
