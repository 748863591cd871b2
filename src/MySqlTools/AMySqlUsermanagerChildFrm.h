#pragma once

#include "Frames/AChildFrm.h"

// The frame of the MySQL user manager, with the object commands' bar along its top (Add, Alter,
// Drop, Save, Extract, Disconnect); of these the view answers Save, the main frame the others.
class AMySqlUsermanagerChildFrm : public AChildFrm {
    Q_OBJECT
public:
    explicit AMySqlUsermanagerChildFrm(QWidget* parent = nullptr);
};
