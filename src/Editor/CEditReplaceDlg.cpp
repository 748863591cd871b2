#include "Editor/CEditReplaceDlg.h"

#include "Editor/CCrystalEditView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/ReplaceAllPass.h"
#include "Editor/SearchHistory.h"
#include "Editor/TextSearch.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* HistoryField() {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(220);
    return combo;
}

} // namespace

CEditReplaceDlg::CEditReplaceDlg(CCrystalEditView* view, QWidget* parent) : QDialog(parent), m_view(view) {
    setObjectName(QStringLiteral("CEditReplaceDlg"));
    setWindowTitle(Strings::load(8602));
    m_search = HistoryField();
    m_replacement = HistoryField();
    auto* searchLabel = new QLabel(tr("Fi&nd what:"));
    searchLabel->setBuddy(m_search);
    auto* replacementLabel = new QLabel(tr("Re&place with:"));
    replacementLabel->setBuddy(m_replacement);
    m_wholeWordBox = new QCheckBox(Strings::load(8603));
    m_matchCaseBox = new QCheckBox(Strings::load(8604));
    auto* scope = new QGroupBox(tr("Replace in"));
    m_selection = new QRadioButton(Strings::load(8613));
    m_wholeFile = new QRadioButton(Strings::load(8614));
    auto* scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(m_selection);
    scopeLayout->addWidget(m_wholeFile);
    m_findNext = new QPushButton(Strings::load(8610));
    auto* replace = new QPushButton(Strings::load(8607));
    m_findNext->setDefault(true);
    replace->setAutoDefault(true);
    auto* replaceAll = new QPushButton(Strings::load(8608));
    auto* cancel = new QPushButton(tr("Cancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(searchLabel, 0, 0);
    layout->addWidget(m_search, 0, 1);
    layout->addWidget(replacementLabel, 1, 0);
    layout->addWidget(m_replacement, 1, 1);
    layout->addWidget(m_wholeWordBox, 2, 0, 1, 2);
    layout->addWidget(m_matchCaseBox, 3, 0, 1, 2);
    layout->addWidget(scope, 4, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_findNext, replace, replaceAll, cancel}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 5, 1);

    connect(m_findNext, &QPushButton::clicked, this, &CEditReplaceDlg::OnEditSkip);
    connect(replace, &QPushButton::clicked, this, &CEditReplaceDlg::OnEditReplace);
    connect(replaceAll, &QPushButton::clicked, this, &CEditReplaceDlg::OnEditReplaceAll);
    connect(cancel, &QPushButton::clicked, this, &CEditReplaceDlg::OnCancel);
    connect(m_search, &QComboBox::editTextChanged, this, &CEditReplaceDlg::OnChangeEditText);
}

void CEditReplaceDlg::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CEditReplaceDlg::OnInitDialog() {
    m_initialised = true;
    SearchHistory::Fill(SearchHistory::ReplaceStrings, m_search);
    SearchHistory::Fill(SearchHistory::ReplaceWithStrings, m_replacement);
    m_search->setCurrentIndex(-1);
    m_search->setEditText(m_sText);
    m_replacement->setCurrentIndex(-1);
    m_replacement->setEditText(m_sNewText);
    m_wholeWordBox->setChecked(m_bWholeWord);
    m_matchCaseBox->setChecked(m_bMatchCase);
    m_selection->setEnabled(m_bEnableScopeSelection);
    (m_nScope == 0 ? m_selection : m_wholeFile)->setChecked(true);
    m_bFound = false;
    OnChangeEditText();
    m_search->setFocus();
}

void CEditReplaceDlg::OnChangeEditText() {
    m_findNext->setEnabled(!m_search->currentText().isEmpty());
}

void CEditReplaceDlg::TakeOverControls() {
    if (!m_initialised) {
        OnInitDialog();
    }
    m_bMatchCase = m_matchCaseBox->isChecked();
    m_bWholeWord = m_wholeWordBox->isChecked();
    m_nScope = m_selection->isChecked() ? 0 : 1;
}

void CEditReplaceDlg::InsertStringIntoRegistry() {
    m_sText = m_search->currentText();
    m_sNewText = m_replacement->currentText();
    SearchHistory::Insert(SearchHistory::ReplaceStrings, m_search, m_sText);
    SearchHistory::Insert(SearchHistory::ReplaceWithStrings, m_replacement, m_sNewText);
}

bool CEditReplaceDlg::DoHighlightText() {
    const QString text = m_search->currentText();
    const std::uint32_t flags =
        (m_bMatchCase ? SearchFlag::MatchCase : 0) | (m_bWholeWord ? SearchFlag::WholeWord : 0);
    bool found = false;
    if (!text.isEmpty()) {
        found = m_nScope == 0 ? m_view->FindTextInBlock(text, m_ptFoundAt, m_ptBlockBegin, m_ptBlockEnd,
                                                        flags, false, m_ptFoundAt)
                              : m_view->FindText(text, m_ptFoundAt, flags, false, m_ptFoundAt);
    }
    if (found) {
        m_view->HighlightText(m_ptFoundAt, static_cast<int>(text.size()));
        return true;
    }
    MessageBox::showMessage(Strings::fill(Strings::load(8606), {text}));
    m_ptCurrentPos = m_nScope == 0 ? m_ptBlockBegin : QPoint(0, 0);
    return false;
}

void CEditReplaceDlg::OnEditSkip() {
    TakeOverControls();
    InsertStringIntoRegistry();
    if (m_bFound) {
        m_ptFoundAt.rx()++;
    } else {
        m_ptFoundAt = m_ptCurrentPos;
    }
    m_bFound = DoHighlightText();
}

// The highlighted match becomes the replacement; a block end on the match's line after it
// moves with the difference in length, and the next search starts after the replacement.
void CEditReplaceDlg::ReplaceFound() {
    m_view->ReplaceSelection(m_sNewText);
    if (m_bEnableScopeSelection) {
        const int difference = static_cast<int>(m_sNewText.size() - m_sText.size());
        for (QPoint* point : {&m_ptBlockBegin, &m_ptBlockEnd}) {
            if (point->y() == m_ptFoundAt.y() && point->x() > m_ptFoundAt.x()) {
                point->rx() += difference;
            }
        }
    }
    m_ptFoundAt.rx() += static_cast<int>(m_sNewText.size());
}

void CEditReplaceDlg::OnEditReplace() {
    TakeOverControls();
    InsertStringIntoRegistry();
    if (m_bFound) {
        ReplaceFound();
    } else {
        m_ptFoundAt = m_ptCurrentPos;
    }
    m_bFound = DoHighlightText();
}

// Every match from the highlighted one (else from the current position) to the end of the scope,
// read in slices while a progress box shows and the window answers, then put in as one undo
// step. Escape in the progress box gives the pass up and leaves the text as it was.
void CEditReplaceDlg::OnEditReplaceAll() {
    TakeOverControls();
    InsertStringIntoRegistry();
    CCrystalTextBuffer* buffer = m_view->GetTextBuffer();
    if (buffer == nullptr || buffer->GetReadOnly() || m_sText.isEmpty() || buffer->GetLineCount() == 0) {
        return;
    }
    const std::uint32_t flags =
        (m_bMatchCase ? SearchFlag::MatchCase : 0) | (m_bWholeWord ? SearchFlag::WholeWord : 0);
    const int lastLine = buffer->GetLineCount() - 1;
    const QPoint end = m_nScope == 0 ? m_ptBlockEnd : QPoint(buffer->GetLineLength(lastLine), lastLine);
    QPoint start = m_bFound ? m_ptFoundAt : m_ptCurrentPos;
    if (m_nScope == 0 && (start.y() < m_ptBlockBegin.y() ||
                          (start.y() == m_ptBlockBegin.y() && start.x() < m_ptBlockBegin.x()))) {
        start = m_ptBlockBegin;
    }
    ReplaceAllPass pass(*buffer, m_sText, m_sNewText, flags, start, end);
    if (!RunWithProgress(pass)) {
        return;
    }
    const QPoint last = pass.Apply(*buffer, m_view);
    if (last.y() >= 0) {
        m_ptBlockEnd.rx() += pass.ShiftOnLastLine(m_ptBlockEnd);
        m_view->HighlightText(last, static_cast<int>(m_sNewText.size()));
    }
    // As after the last replacement: the search goes on from there and finds nothing more.
    m_ptFoundAt = last.y() >= 0 ? last + QPoint(static_cast<int>(m_sNewText.size()), 0) : start;
    m_bFound = false;
    MessageBox::showMessage(Strings::fill(Strings::load(8606), {m_sText}));
    m_ptCurrentPos = m_nScope == 0 ? m_ptBlockBegin : QPoint(0, 0);
}

bool CEditReplaceDlg::RunWithProgress(ReplaceAllPass& pass) {
    QProgressDialog progress(tr("Replacing \"%1\"...").arg(m_sText), tr("Cancel"), 0, pass.LinesToRead(),
                             this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // A long pass shows its progress at once, a short one never.
    progress.setMinimumDuration(pass.LinesToRead() >= ProgressShownFromLines ? 0 : 1000);
    // Escape closes the box without its Cancel button: either gives the pass up.
    bool givenUp = false;
    connect(&progress, &QProgressDialog::canceled, this, [&givenUp] { givenUp = true; });
    connect(&progress, &QProgressDialog::rejected, this, [&givenUp] { givenUp = true; });
    constexpr qint64 SliceNanoseconds = 20'000'000;
    bool more = true;
    while (more && !givenUp) {
        more = pass.Step(SliceNanoseconds);
        progress.setValue(pass.LinesRead());
        QCoreApplication::processEvents();
    }
    return !givenUp;
}

void CEditReplaceDlg::OnCancel() {
    TakeOverControls();
    QDialog::reject();
}
