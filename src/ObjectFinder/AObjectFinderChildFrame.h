#pragma once

#include "Frames/ANormalChildFrm.h"

// The finder's window: a plain frame around the tab view.
class AObjectFinderChildFrame : public ANormalChildFrm {
    Q_OBJECT
public:
    using ANormalChildFrm::ANormalChildFrm;
};
