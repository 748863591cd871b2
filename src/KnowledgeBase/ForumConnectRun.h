#pragma once

#include <functional>
#include <memory>

class ForumSet;
class QWidget;

// Connects the forums one after the other, each attempt on a worker thread: the window's thread
// goes back to its event loop while an attempt waits for its server, so that the connect message
// repaints and takes Cancel. After an attempt with a stop request pending the user is asked
// whether to stop; Yes leaves the later forums without a connection. Nothing on the worker
// touches a window.
namespace ForumConnectRun {

// Whether the user asked to stop; cleared when the user goes on.
struct StopRequest {
    std::function<int()> pending;
    std::function<void()> clear;
};

// Starts the connect with the message on the parent and returns at once; the message's Cancel
// calls stop. connected runs on the window's thread once every forum has been tried or the user
// stopped; when the parent goes first the connect is dropped with it and connected never runs.
void ConnectToForums(const std::shared_ptr<ForumSet>& forums, QWidget* parent, const StopRequest& request,
                     const std::function<void()>& stop, std::function<void()> connected);

} // namespace ForumConnectRun
