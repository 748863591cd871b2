#pragma once

class ADocTemplates;

// The openers of the Oracle object forms' windows, registered by document kind: the tree's
// new, alter and double-click commands reach the forms through them once the node has handed
// itself over (the work bar's selection and the modify flag).
namespace OracleFormWindows {

void RegisterOpeners(ADocTemplates& templates);

} // namespace OracleFormWindows
