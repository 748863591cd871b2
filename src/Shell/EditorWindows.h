#pragma once

class ADocTemplates;

// The openers of the editor windows: the SQL editor (an editor whose frame splits into further
// panes of the same document) and the browse window (the editor above a result grid).
namespace EditorWindows {

void RegisterOpeners(ADocTemplates& templates);

} // namespace EditorWindows
