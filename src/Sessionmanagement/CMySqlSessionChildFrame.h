#pragma once

#include "Frames/AChildFrm.h"

// The frame of the MySQL process manager: the base frame around the process list.
class CMySqlSessionChildFrame : public AChildFrm {
    Q_OBJECT
public:
    using AChildFrm::AChildFrm;
};
