#pragma once

#include <memory>

class ForumSet;

// The knowledge base's account dialog, as the layers below the knowledge base reach it:
// the knowledge base installs its implementation at start-up.
class ForumRegistration {
public:
    virtual ~ForumRegistration() = default;

    // The account dialog, modal on the main window, with these forums.
    virtual void RunDialog(const std::shared_ptr<ForumSet>& forums) = 0;

    // Null while none is installed.
    static ForumRegistration* Installed();
    static ForumRegistration* Install(ForumRegistration* registration);
};
