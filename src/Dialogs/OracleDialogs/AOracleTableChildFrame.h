#pragma once

#include "Frames/AChildFrm.h"

class AOracleTableDlg;
class AOracleTableGridView;

// The window of the Oracle table editor: the form above its column grid in a splitter, with the
// edit bar and the bar that adds and drops columns (also Alt with the keypad's plus and minus).
// The two views know each other through the window.
class AOracleTableChildFrame : public AChildFrm {
    Q_OBJECT
public:
    AOracleTableChildFrame();

    AOracleTableDlg* GetForm() const { return m_form; }
    AOracleTableGridView* GetGrid() const { return m_grid; }
    // The view that has the focus, the form when neither has.
    QWidget* GetActiveView() const override;

protected:
    // The first time the window shows, form and grid share its height.
    void showEvent(QShowEvent* event) override;

private:
    AOracleTableDlg* m_form;
    AOracleTableGridView* m_grid;
    bool m_shown = false;
};
