#pragma once

#include "DBUtilities/ForumRegistration.h"

// The account check and the account dialog that the program's helper offers before a new thread.
class ForumAccountDialogs : public ForumRegistration {
public:
    Found FindRegisteredForum(const ForumSet& forums) override;
    void RunDialog(const std::shared_ptr<ForumSet>& forums) override;
};
