#pragma once

// The steps the Oracle cases of the tree benchmark share: logging on, a plain fetching loop as the
// baseline, finding a child by its label, and expanding a node as the user does.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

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

// The median of five plain loops over the statements, in ms, each fetched into as many columns.
double PlainMedian(AOracleConnection& connection, const QStringList& statements, int columns);

// How many statements each session of the stand-in has executed so far.
std::vector<std::size_t> ExecutedCounts();

// The statements every session executed from the given counts on that hold the text (all of them
// for an empty text).
QStringList SentSince(const std::vector<std::size_t>& before, const char* text);

// The child of the node whose label begins with the text, or null.
ATreeElement* ChildNamed(CWorkBar& bar, ATreeElement* node, const QString& label);

// The child of the node made of the class, or null.
ATreeElement* ChildOfClass(CWorkBar& bar, ATreeElement* node, const char* className);

// Expands the node as the user does and waits until it is loaded.
void ExpandAndWait(CWorkBar& bar, ATreeElement* node);

} // namespace TreeBench
