#pragma once

#include <QDialog>
#include <QPoint>
#include <cstdint>

class CCrystalTextView;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The "Find" dialog: the text to find with its history, match case, whole word and the
// direction. "&Find Next" searches the view from the current position, wrapping round; a match
// closes the dialog with the match selected, a miss says so and starts the next search at the
// beginning.
class CFindTextDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFindTextDlg(CCrystalTextView* view, QWidget* parent = nullptr);

    QString m_sText;
    QPoint m_ptCurrentPos;
    int m_nDirection = 1; // 0 up, 1 down
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;

    // The search flags of the dialog's settings.
    std::uint32_t GetFlags() const;

    void OnOK();
    void OnCancel();
    void reject() override { OnCancel(); }
    QComboBox* SearchField() const { return m_search; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void TakeOverControls();
    void OnEditchangeEditText();

    CCrystalTextView* m_view;
    QComboBox* m_search;
    QCheckBox* m_wholeWordBox;
    QCheckBox* m_matchCaseBox;
    QRadioButton* m_up;
    QRadioButton* m_down;
    QPushButton* m_findNext;
    bool m_initialised = false;
};
