#pragma once

#include "platform/ACommandTarget.h"

#include <QLineEdit>

// The program's edit field: a context menu of edit commands that come back to the field, and
// Ctrl+A, C, V and X. Its delete command empties the whole text.
class AEdit : public QLineEdit, public ACommandTarget {
    Q_OBJECT

public:
    explicit AEdit(QWidget* parent = nullptr);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
