#pragma once

#include <functional>
#include <memory>

class ForumSet;
class QWidget;

// Connects the forums one after the other, each attempt on a worker thread so that the connect
// message repaints and takes Cancel while an attempt waits for its server. After an attempt with
// a stop request pending the user is asked whether to stop; Yes leaves the later forums without
// a connection. Nothing on the worker touches a window.
namespace ForumConnectRun {

// Whether the user asked to stop; cleared when the user goes on.
struct StopRequest {
    std::function<int()> pending;
    std::function<void()> clear;
};

// Runs the loop with the message on the parent; the message's Cancel calls stop.
void ConnectToForums(const std::shared_ptr<ForumSet>& forums, QWidget* parent, const StopRequest& request,
                     const std::function<void()>& stop);

} // namespace ForumConnectRun
