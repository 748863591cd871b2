#pragma once

#include <QString>

class AOracleConnection;
class ATreeElement;
class ATreeOracleRoot;
class CWorkBar;
class QTemporaryDir;

// The Oracle case of the tree benchmark: 0 when it ran.
int RunOracleCase();
// The Oracle schema objects case (OracleSchemaObjectBench.cpp): 0 when it ran.
int RunOracleSchemaObjectCase();

// What the Oracle cases share.
namespace OracleBench {

// Writes the dictionary with the big schema; false when the generator failed.
bool WriteBigDictionary(const QString& path);
// The statement fetched row by row on this thread into as many column buffers; the rows it gave.
int PlainLoop(AOracleConnection& connection, const QString& statement, int columns);
// The child of the node whose label begins with the text, or null.
ATreeElement* ChildNamed(CWorkBar& bar, ATreeElement* node, const QString& label);
// Expands the node as the user does and waits until it is loaded.
void ExpandAndWait(CWorkBar& bar, ATreeElement* node);
// SYSTEM logged on silently against the big dictionary written into the folder, its root
// expanded; null when that failed.
ATreeOracleRoot* LogOnBig(CWorkBar& bar, const QTemporaryDir& folder);

} // namespace OracleBench
