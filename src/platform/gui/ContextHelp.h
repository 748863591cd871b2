#pragma once

#include <functional>

// The program's help, opened at a topic. A topic's page is the file "<topic>.html" in the folder
// "korvane/help" of the system's data folders; a topic without a page says so.
namespace ContextHelp {

void ShowTopic(int topic);

// Tests see the topics asked for instead of a page; an empty handler restores the pages.
using Handler = std::function<void(int topic)>;
void SetHandler(Handler handler);

} // namespace ContextHelp
