#pragma once

#include "Frames/AChildFrm.h"

// The window of the Oracle sequence editor: the form with the edit bar and the context help bar.
class AOracleSequenceChildFrame : public AChildFrm {
    Q_OBJECT
public:
    explicit AOracleSequenceChildFrame(QWidget* parent = nullptr);
};
