#pragma once

#include <memory>

class ForumSet;

// The knowledge base's account dialog, as the forum's senders reach it: the application installs
// the knowledge base's implementation at start-up, a test one of its own.
class ForumRegistration {
public:
    virtual ~ForumRegistration() = default;

    // The account dialog, modal on the main window, with these forums.
    virtual void RunDialog(const std::shared_ptr<ForumSet>& forums) = 0;

    // Null while none is installed.
    static ForumRegistration* Installed();
    static ForumRegistration* Install(ForumRegistration* registration);
};
