/*
 * Translates between values and display texts through the owning box's rows; setting a value that
 * no row has empties the edit.
 */
#include "Dialogs/Controls/MultiColumnComboBox/CComboBoxEdit.h"

#include "Dialogs/Controls/MultiColumnComboBox/CMultiColumnComboBox.h"

CComboBoxEdit::CComboBoxEdit(CMultiColumnComboBox* box) : QLineEdit(box), m_box(box) {}

void CComboBoxEdit::SetWindowText(const QString& value) {
    setText(m_box->DisplayTextOf(value).value_or(QString()));
}

QString CComboBoxEdit::GetWindowText() const {
    return m_box->ValueTextOf(text()).value_or(text());
}
