#pragma once

#include "Frames/AChildFrm.h"

// The frame of the Oracle lock manager: the base frame around the lock list.
class CLockChildFrame : public AChildFrm {
    Q_OBJECT
public:
    using AChildFrm::AChildFrm;
};
