#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Frames/ASplitterWnd.h"

#include <QShortcut>
#include <QShowEvent>

AOracleTableChildFrame::AOracleTableChildFrame()
    : m_form(new AOracleTableDlg), m_grid(new AOracleTableGridView) {
    AddEditToolBar();
    AddPlusMinusToolBar();
    auto* splitter = new ASplitterWnd(Qt::Vertical);
    splitter->addWidget(m_form);
    splitter->addWidget(m_grid);
    m_form->SetGridView(m_grid);
    m_grid->SetForm(m_form);
    SetClient(splitter);
    SetSplitterEnabled(1);
    const std::pair<Qt::Key, void (AOracleTableGridView::*)()> keys[] = {
        {Qt::Key_Plus, &AOracleTableGridView::InsertNewLine},
        {Qt::Key_Minus, &AOracleTableGridView::OnDropColumn},
    };
    for (const auto& [key, command] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, key)), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, m_grid, command);
    }
}

QWidget* AOracleTableChildFrame::GetActiveView() const {
    QWidget* view = AChildFrm::GetActiveView();
    return view == m_grid ? view : m_form;
}

void AOracleTableChildFrame::showEvent(QShowEvent* event) {
    AChildFrm::showEvent(event);
    if (m_shown) {
        return;
    }
    m_shown = true;
    if (auto* splitter = qobject_cast<ASplitterWnd*>(GetClient()); splitter != nullptr) {
        const int half = splitter->height() / 2;
        splitter->setSizes({half, half});
    }
}
