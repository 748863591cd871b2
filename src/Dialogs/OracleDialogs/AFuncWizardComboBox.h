#pragma once

#include "Dialogs/Controls/MultiColumnComboBox/CMultiColumnComboBox.h"

// The argument box of the execution wizard: one row per argument (name, type, value, an empty
// fourth column), sorted by the name.
class AFuncWizardComboBox : public CMultiColumnComboBox {
    Q_OBJECT

public:
    explicit AFuncWizardComboBox(QWidget* parent = nullptr) : CMultiColumnComboBox(DropDown, parent) {}

    // The text of one cell of any row.
    QString GetCurColumnItem(int row, int column) const { return ColumnText(row, column); }
    using CMultiColumnComboBox::GetCurColumnItem;
    // The row's third column becomes the text and its fourth is emptied; the first two stay.
    void UpdateRowColumnThree(int row, const QString& text) {
        ReplaceRow(row, {ColumnText(row, 0), ColumnText(row, 1), text, QString()});
    }
};
