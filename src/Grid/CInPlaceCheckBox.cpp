/*
 * Edits one grid cell as a check box laid over the grid's viewport. The cell's text sets the box
 * on opening, and an ending key or the loss of focus leads to EndEdit, which hands "0" or "1" back
 * to the grid and closes the box.
 */
#include "Grid/CInPlaceCheckBox.h"

#include "Grid/CGridCtrl.h"

#include <QKeyEvent>

CInPlaceCheckBox::CInPlaceCheckBox(CGridCtrl* grid, const QRect& cell, int row, int column,
                                   const QString& text, int firstChar)
    : QCheckBox(grid->viewport()), m_grid(grid), m_row(row), m_column(column),
      m_exitOnArrows(firstChar != 0) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A cell with left 20 and width 100 puts the box at 20 + 50 - 7 = 63.
    setGeometry(cell.left() + cell.width() / 2 - 7, cell.top(), 15, 15);
    setFont(grid->font());
    setChecked(text == QLatin1String("1"));
    show();
    setFocus();
    // A space that opened the editor also counts as the first toggle.
    if (firstChar == ' ')
        toggle();
}

void CInPlaceCheckBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool navigation = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
                            key == Qt::Key_Right || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
        (navigation && (m_exitOnArrows || ctrl))) {
        // The key is stored before the focus moves, because losing focus already runs EndEdit,
        // which passes it on.
        m_lastKey = key;
        m_grid->setFocus();
        EndEdit();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

void CInPlaceCheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    EndEdit();
}

void CInPlaceCheckBox::EndEdit() {
    if (m_ended)
        return;
    // Set before the grid is called, so a focus loss during that call or close() cannot report the
    // edit twice.
    m_ended = true;
    m_grid->EndCheckBoxEdit(m_row, m_column, QString::asprintf("%i", isChecked() ? 1 : 0), m_lastKey);
    close();
}
