#pragma once

// Where the hook layer meets this program's input: the application event filter that hands
// recorded keys and mouse events to the recorder hook, and the playback timer that takes events
// from the playback hook and delivers them, keys to the focus widget and the mouse to the widget
// under the recorded screen point. Ctrl+Esc typed during either mode cancels it, as the system's
// journal cancel would.
namespace MacroInput {

// Installs the filter while on, removes it otherwise; with keyboardOnly the mouse is not recorded.
void Install(bool on, bool keyboardOnly);
// Starts asking the playback hook for events.
void StartPlayback();

} // namespace MacroInput
