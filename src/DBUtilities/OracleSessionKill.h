#pragma once

#include <QString>
#include <QStringList>

class AOracleConnection;

// Kills the sessions of the SIDs one after the other, each through the cursor's session kill
// (serial looked up with the SID bound). A refused kill (no right to alter the system, a session
// already gone, a SID that is not a number) is not silent: the result holds one output line per
// refusal, with the SID and the server's reason.
QStringList KillOracleSessions(AOracleConnection& connection, const QStringList& sids);
