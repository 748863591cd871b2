#pragma once

#include "DBUtilities/ForumRegistration.h"

// The account dialog offered where a forum holds no account of the user.
class ForumAccountDialogs : public ForumRegistration {
public:
    void RunDialog(const std::shared_ptr<ForumSet>& forums) override;
};
