#pragma once

#include <QLineEdit>

class CMultiColumnComboBox;

// The edit part of a multi-column combo box: setting a value shows the display text of the row
// with that value, and the text it holds reads back as the value of the row it shows, or as
// typed when it belongs to no row.
class CComboBoxEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CComboBoxEdit(CMultiColumnComboBox* box);

    void SetWindowText(const QString& value);
    QString GetWindowText() const;

private:
    CMultiColumnComboBox* m_box;
};
