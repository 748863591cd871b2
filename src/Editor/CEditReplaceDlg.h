#pragma once

#include <QDialog>
#include <QPoint>
#include <cstdint>

class CCrystalEditView;
class ReplaceAllPass;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The "Replace" dialog: the text to find and its replacement, each with a history, match case,
// whole word and whether only the selection or the whole file is searched. The first "&Replace"
// finds, every further one replaces the highlighted match and finds the next; "Replace &All"
// replaces every match to the end of the scope as one undo step, with a progress box whose Escape
// gives it up. No search wraps round.
class CEditReplaceDlg : public QDialog {
    Q_OBJECT
public:
    // From this many lines to read on, Replace All shows its progress at once.
    static constexpr int ProgressShownFromLines = 20000;

    explicit CEditReplaceDlg(CCrystalEditView* view, QWidget* parent = nullptr);

    bool m_bFound = false;
    QPoint m_ptFoundAt;
    bool m_bEnableScopeSelection = true;
    QPoint m_ptCurrentPos;
    QPoint m_ptBlockBegin;
    QPoint m_ptBlockEnd;
    QString m_sText;
    QString m_sNewText;
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    int m_nScope = -1; // 0 the selection, 1 the whole file

    void OnEditSkip();
    void OnEditReplace();
    void OnEditReplaceAll();
    void OnCancel();
    void reject() override { OnCancel(); }
    bool DoHighlightText();
    QComboBox* SearchField() const { return m_search; }
    QComboBox* ReplacementField() const { return m_replacement; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void TakeOverControls();
    void InsertStringIntoRegistry();
    void OnChangeEditText();
    void ReplaceFound();
    // Reads the pass to its end while the progress box shows; false when the user gave it up.
    bool RunWithProgress(ReplaceAllPass& pass);

    CCrystalEditView* m_view;
    QComboBox* m_search;
    QComboBox* m_replacement;
    QCheckBox* m_wholeWordBox;
    QCheckBox* m_matchCaseBox;
    QRadioButton* m_selection;
    QRadioButton* m_wholeFile;
    QPushButton* m_findNext;
    bool m_initialised = false;
};
