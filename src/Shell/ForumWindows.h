#pragma once

class ADocTemplates;
class QMdiArea;

// The knowledge base's windows: the forum window with its thread list and topics.
namespace ForumWindows {

void RegisterOpeners(ADocTemplates& templates);
// Opens a forum window in the workspace: its forums connect and its headline is read before
// it shows. False when there is no workspace.
bool OpenForumWindow(QMdiArea* workspace);

} // namespace ForumWindows
