#pragma once

#include "Grid/CGridCtrl.h"

// The grid of a result window. It knows the system of the window's connection and whether one
// of its cells is being edited; writing edits back to the database comes with the editing of
// Oracle rows.
class ABrowseGridCtrl : public CGridCtrl {
    Q_OBJECT
public:
    using CGridCtrl::CGridCtrl;

    void SetDB(int dbType) { m_dbType = dbType; }
    int GetDB() const { return m_dbType; }
    // Set while an in-place editor of a cell is open.
    void SetEditFlag(int editing) { m_editing = editing; }
    int GetEditFlag() const { return m_editing; }

private:
    int m_dbType = 0;
    int m_editing = 0;
};
