#pragma once

#include "Frames/AChildFrm.h"

// The plain frame of the windows that need no bars.
class ANormalChildFrm : public AChildFrm {
    Q_OBJECT
public:
    explicit ANormalChildFrm(QWidget* parent = nullptr);
};
