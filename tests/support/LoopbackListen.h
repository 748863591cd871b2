#pragma once

// A TCP socket listening on a free loopback port; -1 when none could be made. The port is set on
// success.
int ListenOnLoopback(int& port);
