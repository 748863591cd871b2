#pragma once

// The MariaDB case of the tree benchmark: 0 when it ran.
int RunMariaDbCase();
