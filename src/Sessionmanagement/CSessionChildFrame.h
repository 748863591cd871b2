#pragma once

#include "Frames/AChildFrm.h"

// The frame of the Oracle session manager: the base frame around the session list.
class CSessionChildFrame : public AChildFrm {
    Q_OBJECT
public:
    using AChildFrm::AChildFrm;
};
