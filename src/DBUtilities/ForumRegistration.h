#pragma once

#include <memory>

class ForumSet;

// The knowledge base's account check and account dialog, as the program's helper reaches them:
// the knowledge base installs its implementation at start-up.
class ForumRegistration {
public:
    enum class Found { Registered, NotRegistered, Failed };

    virtual ~ForumRegistration() = default;

    // Whether a connected forum, in list order, holds a valid stored account.
    virtual Found FindRegisteredForum(const ForumSet& forums) = 0;
    // The account dialog, modal on the main window, with these forums.
    virtual void RunDialog(const std::shared_ptr<ForumSet>& forums) = 0;

    // Null while none is installed.
    static ForumRegistration* Installed();
    static ForumRegistration* Install(ForumRegistration* registration);
};
