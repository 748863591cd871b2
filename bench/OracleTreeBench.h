#pragma once

// The Oracle case of the tree benchmark: 0 when it ran.
int RunOracleCase();
