#pragma once

class AVelocisConnection;

// The Velocis user count. Made on the stack for one call; it holds nothing.
class AVelocisUtil {
public:
    // The number of rows of "EXECUTE SHOWUSERS"; 0 when it fails (the cursor showed the error).
    int CountUsers(AVelocisConnection* connection) const;
};
