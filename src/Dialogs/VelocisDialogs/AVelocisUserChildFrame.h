#pragma once

#include "Frames/AChildFrm.h"

// The window of the Velocis user form: the edit bar with the context-help bar beside it above the
// form, and the caption's help button.
class AVelocisUserChildFrame : public AChildFrm {
    Q_OBJECT
public:
    explicit AVelocisUserChildFrame(QWidget* parent = nullptr);
};
