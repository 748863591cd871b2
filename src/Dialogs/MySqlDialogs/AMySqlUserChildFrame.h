#pragma once

#include "Frames/ATabChildFrm.h"

// The window of the MySQL user form: the tab "Userdatas" with the form and the "Show DDL" tab,
// in the group "User", with the edit and context-help bars.
class AMySqlUserChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    AMySqlUserChildFrame();
    bool OnCreateClient() override;
};
