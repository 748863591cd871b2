#pragma once

// The steps the Oracle cases of the tree benchmark share: logging on, a plain fetching loop as the
// baseline, finding a child by its label, and expanding a node as the user does.

#include <QString>

class AOracleConnection;
class ATreeOracleRoot;
class ATreeElement;
class CWorkBar;

namespace TreeBench {

// Shows the work bar, logs SYSTEM on to the client stand-in silently and expands the connection
// node; null, with a line naming the case, when the logon failed.
ATreeOracleRoot* LogOnAsSystem(CWorkBar& bar, const char* caseName);

// The statement fetched row by row on this thread into as many column buffers; the rows it gave.
int PlainOracleLoop(AOracleConnection& connection, const QString& statement, int columns);

// The child of the node whose label begins with the text, or null.
ATreeElement* ChildNamed(CWorkBar& bar, ATreeElement* node, const QString& label);

// Expands the node as the user does and waits until it is loaded.
void ExpandAndWait(CWorkBar& bar, ATreeElement* node);

} // namespace TreeBench
