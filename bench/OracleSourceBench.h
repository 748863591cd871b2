#pragma once

// The Oracle case of the tree benchmark: a 20,000-line package body opened from its node. 0 when
// it ran.
int RunOracleSourceCase();
