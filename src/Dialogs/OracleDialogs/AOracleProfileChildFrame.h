#pragma once

#include "Frames/AChildFrm.h"

// The window of the Oracle profile editor: the form with the edit bar.
class AOracleProfileChildFrame : public AChildFrm {
    Q_OBJECT
public:
    explicit AOracleProfileChildFrame(QWidget* parent = nullptr);
};
