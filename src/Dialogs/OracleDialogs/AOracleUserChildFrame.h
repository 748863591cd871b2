#pragma once

#include "Frames/ATabChildFrm.h"

// The window of the Oracle user editor: the tab "Userdatas" with the form and the "Show DDL" tab,
// in the group "User", with the edit and context-help bars.
class AOracleUserChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    AOracleUserChildFrame();
    bool OnCreateClient() override;
};
