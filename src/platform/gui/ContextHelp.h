#pragma once

#include <functional>
#include <utility>
#include <vector>

class QEvent;
class QObject;
class QWidget;

// The program's help, opened at a topic. A topic's page is the file "<topic>.html" in the folder
// "korvane/help" of the system's data folders, the contents (topic 0) "index.html"; a topic
// without a page says so.
namespace ContextHelp {

inline constexpr int Contents = 0;

void ShowTopic(int topic);

// F1 in a dialog opens the dialog's topic: its property "helpTopic", the contents when it has
// none. Message boxes take no help. Installed once for the whole application.
void InstallDialogHelp();

// What's-This help of a dialog or form whose controls carry topics: a request that a control
// without a text of its own passed up to the window opens the topic of the control under the
// pointer. False, with the event ignored, when the event is no such request or the control has
// no topic.
using ControlTopics = std::vector<std::pair<int, int>>;
using ControlIdOf = std::function<int(const QObject* control)>;
bool AnswerWhatsThis(QWidget* window, QEvent* event, const ControlTopics& topics, const ControlIdOf& idOf);

// Tests see the topics asked for instead of a page; an empty handler restores the pages.
using Handler = std::function<void(int topic)>;
void SetHandler(Handler handler);

} // namespace ContextHelp
