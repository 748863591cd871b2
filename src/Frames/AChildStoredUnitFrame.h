#pragma once

#include "Frames/AChildFrm.h"

// The frame of the stored-code editors (procedures, functions, packages, types and their bodies):
// one tool bar above the view.
class AChildStoredUnitFrame : public AChildFrm {
    Q_OBJECT
public:
    static constexpr int ToolBarId = 357;

    explicit AChildStoredUnitFrame(QWidget* parent = nullptr);

    // The tool bar first, then the view below it; false without a view.
    bool OnCreateClient(QWidget* view);
    QToolBar* GetUnitToolBar() const { return m_toolBar; }

private:
    QToolBar* m_toolBar = nullptr;
};
