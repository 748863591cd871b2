#pragma once

class ADocTemplates;

// The MySQL windows: the four table maintenance windows, the process manager, the user manager
// and the user form.
namespace MySqlWindows {

void RegisterOpeners(ADocTemplates& templates);

} // namespace MySqlWindows
