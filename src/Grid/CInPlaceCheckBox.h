#pragma once

#include <QCheckBox>

class CGridCtrl;

// The in-place editor of a check box cell: a 15 x 15 box centred at the top of the cell, checked
// when the cell says "1". Tab, Enter, Escape and, unless editing began with a mouse click, the
// arrow and page keys end the edit; the cell then gets "0" or "1". It frees itself.
class CInPlaceCheckBox : public QCheckBox {
    Q_OBJECT
public:
    CInPlaceCheckBox(CGridCtrl* grid, const QRect& cell, int row, int column, const QString& text,
                     int firstChar);

    void EndEdit();
    int GetLastKey() const { return m_lastKey; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CGridCtrl* m_grid;
    int m_row;
    int m_column;
    int m_lastKey = 0;
    bool m_exitOnArrows;
    bool m_ended = false;
};
