#pragma once

class ADocTemplates;
class QMdiArea;

// The knowledge base's windows: the forum window with its thread list and topics, the thread
// window and the new-thread window.
namespace ForumWindows {

void RegisterOpeners(ADocTemplates& templates);
// Opens a forum window in the workspace: its forums connect before it shows, its headline is
// read on their workers. False when there is no workspace.
bool OpenForumWindow(QMdiArea* workspace);
// The thread handed over by the thread list, in a window with its posts and its reply editor;
// the posts are read on the connection's worker and show when they are in.
bool OpenThreadWindow(QMdiArea* workspace);
// The editor of a new thread in the topic chosen in the forum window.
bool OpenNewThreadWindow(QMdiArea* workspace);

} // namespace ForumWindows
