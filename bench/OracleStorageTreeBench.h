#pragma once

// The Oracle storage case of the tree benchmark (a tablespace's dependents): 0 when it ran.
int RunOracleStorageCase();
