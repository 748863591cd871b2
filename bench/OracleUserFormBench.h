#pragma once

class QMdiArea;
struct ScriptedTree;

// The Oracle user editor's case of the forms benchmark, on the stand-in's dictionary of the forms
// benchmark with 20,000 users, 250 privileges and 100 roles of the session, 500 tablespaces and a
// user with 200 granted privileges, 80 roles and 300 quotas. 0 when it ran.
int RunOracleUserFormCase(QMdiArea& area, ScriptedTree& tree);
// Times the editor's ALTER load of that user until the queue is idle and the form painted, and the
// longest gap of a 1 ms heartbeat meanwhile, against the same queries fetched through the cursor
// into string lists, bare sorted list widgets and combo boxes filled with the same texts (the
// 20,000 users are listed only for a new user, so neither reads them); then
// activating "Show DDL" on a pass of some 600 statements against FormDdl::Text over a recording
// form that answers the same statements.
