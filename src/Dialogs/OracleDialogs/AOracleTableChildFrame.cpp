/*
 * Puts the table form and its column grid into one splitter and gives each a pointer to the other;
 * the grid also gets a callback that asks the form for its current mode.
 */
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Frames/ASplitterWnd.h"

#include <QShowEvent>

AOracleTableChildFrame::AOracleTableChildFrame()
    : m_form(new AOracleTableDlg), m_grid(new AOracleTableGridView) {
    AddEditToolBar();
    AddPlusMinusToolBar();
    auto* splitter = new ASplitterWnd(Qt::Vertical);
    splitter->addWidget(m_form);
    splitter->addWidget(m_grid);
    m_form->SetGridView(m_grid);
    m_grid->SetForm(m_form, [form = m_form] { return form->IsAlterMode(); });
    SetClient(splitter);
    SetSplitterEnabled(1);
    OracleColumnGrid::AddKeypadShortcuts(this, [grid = m_grid]() -> OracleColumnGrid* { return grid; });
}

QWidget* AOracleTableChildFrame::GetActiveView() const {
    QWidget* view = AChildFrm::GetActiveView();
    return view == m_grid ? view : m_form;
}

void AOracleTableChildFrame::showEvent(QShowEvent* event) {
    AChildFrm::showEvent(event);
    // Qt sends a show event again when a hidden window reappears, and halving the height then
    // would undo the user's own splitter position.
    if (m_shown) {
        return;
    }
    m_shown = true;
    if (auto* splitter = qobject_cast<ASplitterWnd*>(GetClient()); splitter != nullptr) {
        const int half = splitter->height() / 2;
        splitter->setSizes({half, half});
    }
}
