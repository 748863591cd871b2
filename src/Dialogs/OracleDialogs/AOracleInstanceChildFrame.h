#pragma once

#include "Frames/ATabChildFrm.h"

// The instance parameter viewer's window: the four parameter groups on tabs of one group,
// "Instance", with the context-help bar.
class AOracleInstanceChildFrame : public ATabChildFrm {
    Q_OBJECT
public:
    explicit AOracleInstanceChildFrame(QWidget* parent = nullptr);

    bool OnCreateClient() override;
};
