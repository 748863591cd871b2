#pragma once

class AOracleConnection;
class ATreeElement;
class QObject;

// Until the debugger comes, a saved unit is not compiled a second time with debug information:
// this answers 1, nothing to do. The debugger's own preparation takes its place.
namespace DebugInformationStandIn {
int PrepareDebugInformation(AOracleConnection* session, ATreeElement* node, QObject* view);
} // namespace DebugInformationStandIn
