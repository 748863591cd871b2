#pragma once

#include <QDialog>

class CCrystalTextView;
class QLineEdit;

// The "Goto" dialog: a line number counted from 1. OK hands the view the line index (the
// number minus 1), Cancel hands it -1.
class AGotoLineDlg : public QDialog {
    Q_OBJECT
public:
    explicit AGotoLineDlg(CCrystalTextView* view, QWidget* parent = nullptr);

    void OnOK();
    void OnCancel();
    void reject() override { OnCancel(); }
    QLineEdit* LineField() const { return m_line; }

private:
    CCrystalTextView* m_view;
    QLineEdit* m_line;
};
