#pragma once

#include <QString>

class ATreeElement;

// "New" on a stored unit or its list: the name of the new unit asked for in the "Stored Unit
// Type" dialog, then the kind's editor opened on the unit's first text, which the node keeps in
// `text` for the editor to read. Nothing opens when the dialog is cancelled.
namespace OracleNewUnit {
void Open(ATreeElement& node, QString& text);
} // namespace OracleNewUnit
