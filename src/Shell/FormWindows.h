#pragma once

class ADocTemplates;

// The openers of the object forms' windows: the node has handed itself over (the work bar's
// selection and the modify flag) before the form is made on it.
namespace FormWindows {

void RegisterOpeners(ADocTemplates& templates);

} // namespace FormWindows
