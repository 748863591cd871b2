#pragma once

#include "Frames/AChildFrm.h"

// The window of the Oracle collection type editor: the form with the edit bar.
class AOracleCollectionChildFrame : public AChildFrm {
    Q_OBJECT
public:
    explicit AOracleCollectionChildFrame(QWidget* parent = nullptr);
};
