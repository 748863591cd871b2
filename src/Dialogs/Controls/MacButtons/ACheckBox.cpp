/*
 * Supplies what a check box adds to the shared button: the choice of mark, repainted at once, and
 * the new state on release.
 */
#include "Dialogs/Controls/MacButtons/ACheckBox.h"

ACheckBox::ACheckBox(QWidget* parent) : AButton(Kind::CheckBox, parent) {}

ACheckBox::ACheckBox(const QString& text, QWidget* parent) : ACheckBox(parent) {
    setText(text);
}

void ACheckBox::SetCheckStyle(int style) {
    m_checkStyle = style;
    RedrawCheck();
}

void ACheckBox::OnReleased() {
    SetCheck(GetCheck() == 0 ? 1 : 0);
}
