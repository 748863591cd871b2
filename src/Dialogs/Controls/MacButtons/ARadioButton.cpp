/*
 * Keeps one choice among the radio buttons that share a parent. There is no group object: each
 * action looks up the parent's direct children afresh, so buttons added or removed later are taken
 * into account. A release, an arrow key and an incoming focus all work on that list.
 */
#include "Dialogs/Controls/MacButtons/ARadioButton.h"

#include <QKeyEvent>

ARadioButton::ARadioButton(QWidget* parent) : AButton(Kind::Radio, parent) {}

ARadioButton::ARadioButton(const QString& text, QWidget* parent) : ARadioButton(parent) {
    setText(text);
}

QList<ARadioButton*> ARadioButton::GroupOf() const {
    if (parentWidget() == nullptr) {
        return {const_cast<ARadioButton*>(this)};
    }
    return parentWidget()->findChildren<ARadioButton*>(Qt::FindDirectChildrenOnly);
}

void ARadioButton::UncheckOtherRadios() {
    for (ARadioButton* radio : GroupOf()) {
        if (radio != this) {
            radio->SetCheck(0);
        }
    }
}

void ARadioButton::OnReleased() {
    SetCheck(1);
    UncheckOtherRadios();
}

void ARadioButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (!back && !forward) {
        AButton::keyPressEvent(event);
        return;
    }
    const QList<ARadioButton*> group = GroupOf();
    const qsizetype next = group.indexOf(this) + (back ? -1 : 1);
    // The ends do not wrap: Left on the first button gives -1 and stops. The key is still
    // accepted, so it does not travel on to the parent.
    if (next < 0 || next >= group.size()) {
        event->accept();
        return;
    }
    ARadioButton* neighbour = group[next];
    // This clears the neighbour as well, so it has to come before the neighbour is checked. The
    // neighbour in turn must be checked before it gets the focus, or its focusInEvent could pass
    // the focus on.
    UncheckOtherRadios();
    neighbour->SetCheck(1);
    emit neighbour->clicked(true);
    SetCheck(0);
    neighbour->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    event->accept();
}

void ARadioButton::focusInEvent(QFocusEvent* event) {
    AButton::focusInEvent(event);
    // Focus from a mouse press stays here, as the release is about to check this button. The
    // hand-over below ends after one step, because the checked button returns at this test.
    if (GetCheck() == 1 || IsPressed() != 0 || event->reason() == Qt::MouseFocusReason) {
        return;
    }
    for (ARadioButton* radio : GroupOf()) {
        if (radio->GetCheck() == 1) {
            radio->setFocus(event->reason());
            return;
        }
    }
}
