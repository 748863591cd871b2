#pragma once

#include "platform/ACommandTarget.h"

#include <QPlainTextEdit>

// A page of the output window: read-only text that the user can move through and copy. Its
// context menu (the program's popup menu, with its pictures) offers Copy, Delete (empties the
// output) and the output window's toggle, which the edit handles as their owner. The output page
// reports double clicks to its bar; the find page has no bar.
class COutputEdit : public QPlainTextEdit, public ACommandTarget {
    Q_OBJECT
public:
    explicit COutputEdit(QWidget* parent = nullptr);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

signals:
    // The row under the caret after a double click (zero-based).
    void rowDoubleClicked(int row);
    void clearRequested();
    void toggleRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
