#pragma once

#include <functional>

// The program's help, opened at a topic. A topic's page is the file "<topic>.html" in the folder
// "korvane/help" of the system's data folders, the contents (topic 0) "index.html"; a topic
// without a page says so.
namespace ContextHelp {

inline constexpr int Contents = 0;

void ShowTopic(int topic);

// F1 in a dialog opens the dialog's topic: its property "helpTopic", the contents when it has
// none. Message boxes take no help. Installed once for the whole application.
void InstallDialogHelp();

// Tests see the topics asked for instead of a page; an empty handler restores the pages.
using Handler = std::function<void(int topic)>;
void SetHandler(Handler handler);

} // namespace ContextHelp
