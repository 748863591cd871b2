#pragma once

// The Oracle schema objects case of the tree benchmark (a table's expansion and its columns): 0
// when it ran.
int RunOracleSchemaObjectCase();
