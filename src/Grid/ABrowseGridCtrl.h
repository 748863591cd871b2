#pragma once

#include "Grid/CGridCtrl.h"

// The grid of a result window. It knows the system of the window's connection and whether one
// of its cells is being edited. In a browse window (the browser flag) an edited or pasted cell is
// written to the database through the owner view at once, and Delete records deletes the rows of
// the selected cells; the Delete key deletes nothing there.
class ABrowseGridCtrl : public CGridCtrl {
    Q_OBJECT
public:
    // The background of a cell whose new text the database took.
    static QColor UpdatedBackground() { return QColor(255, 174, 174); }

    using CGridCtrl::CGridCtrl;

    void SetDB(int dbType) { m_dbType = dbType; }
    int GetDB() const { return m_dbType; }
    // Set while an in-place editor of a cell is open.
    void SetEditFlag(int editing) { m_editing = editing; }
    int GetEditFlag() const { return m_editing; }
    // The cell's text when its editing began.
    void SetOldValue(const QString& value) { m_oldValue = value; }

    // The start of a cell's in-place editing: the edit flag is set and the old value kept.
    void OnEditCell(int row, int column);
    void OnEndEditCell(int row, int column, const QString& text) override;
    // Writes the cell's new text to the database; the cell shows it on a light red background
    // when that worked, its old text otherwise.
    void UpdateIt(int row, int column, const QString& newText, const QString& oldText);
    // Deletes the rows of the selected cells in the database and in the grid (command 1133).
    void OnDeleteRecords();
    // Pastes the clipboard's text into the cells from the focus cell on (command 57637).
    void OnEditPaste();
    // Puts the selected cells' texts on the clipboard, or the edited cell's selected text while a
    // cell is edited (command 57634, Ctrl+C).
    void OnEditCopy();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The cell takes the new text and writes it; oldText comes back when that fails.
    void EndCellEdit(int row, int column, const QString& newText, const QString& oldText);
    // Edits reach the database only in a browse window with an owner view.
    bool WritesToDatabase() const { return GetBrowser() != 0 && GetView() != nullptr; }

    int m_dbType = 0;
    int m_editing = 0;
    QString m_oldValue;
};
