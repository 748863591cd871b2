#pragma once

class ATreeElement;
class QObject;

// Execute on a stored function, procedure, package or package body: the execution wizard asks
// for the argument values, the handling of OUT values and of the transaction and, for a package,
// the member; its call block then opens in a new Oracle SQL editor, where the user runs it. Nodes
// of other kinds run nothing. The dictionary reads run on the
// connection's worker as commands of the context (the node's: they go with it).
namespace OracleExecutionWizard {
void Run(ATreeElement& node, QObject* context);
} // namespace OracleExecutionWizard
