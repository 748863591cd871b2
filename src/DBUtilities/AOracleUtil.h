#pragma once

class AConnection;

// The program's Oracle helper, created on the stack where it is needed.
class AOracleUtil {
public:
    // 1 when the server's debugging package passes its self-check on the connection, else 0
    // (also when the block could not run, which its error box says).
    int CheckDebugPackage(AConnection* connection) const;
};
