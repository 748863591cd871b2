#pragma once

class AOracleConnection;
class QMdiArea;
struct ScriptedTree;

// The Oracle trigger editor's case of the forms benchmark: the ALTER load of a trigger with a body
// of 1 MiB on a table of 1,000 columns in a schema of 20,000 tables, on the stand-in's dictionary
// of the forms benchmark. 0 when it ran.
int RunOracleTriggerFormCase(AOracleConnection& connection, QMdiArea& area, ScriptedTree& tree);
