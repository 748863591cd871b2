#pragma once

#include "Dialogs/Controls/MacButtons/AButton.h"

#include <QList>

// The drawn radio button. Its group is the radio buttons of its parent, in their order there: a
// click checks it and unchecks the others; an arrow key moves the check (and the focus) to the
// neighbouring radio button; a radio button that gets the focus unchecked passes it on to the
// checked one of its group.
class ARadioButton : public AButton {
    Q_OBJECT
public:
    explicit ARadioButton(QWidget* parent = nullptr);
    explicit ARadioButton(const QString& text, QWidget* parent = nullptr);

    // The radio buttons of the group, this one included.
    QList<ARadioButton*> GroupOf() const;
    void UncheckOtherRadios();

protected:
    void OnReleased() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
