#include "Editor/CFindTextDlg.h"

#include "Editor/CCrystalTextView.h"
#include "Editor/SearchHistory.h"
#include "Editor/TextSearch.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CFindTextDlg::CFindTextDlg(CCrystalTextView* view, QWidget* parent) : QDialog(parent), m_view(view) {
    setObjectName(QStringLiteral("CFindTextDlg"));
    setWindowTitle(Strings::load(8601));
    m_search = new QComboBox;
    m_search->setEditable(true);
    m_search->setInsertPolicy(QComboBox::NoInsert);
    m_search->setMinimumWidth(220);
    auto* label = new QLabel(tr("Fi&nd what:"));
    label->setBuddy(m_search);
    m_wholeWordBox = new QCheckBox(Strings::load(8603));
    m_matchCaseBox = new QCheckBox(Strings::load(8604));
    auto* direction = new QGroupBox(tr("Direction"));
    m_up = new QRadioButton(Strings::load(8611));
    m_down = new QRadioButton(Strings::load(8612));
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);
    m_findNext = new QPushButton(Strings::load(8610));
    m_findNext->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_search, 0, 1, 1, 2);
    layout->addWidget(m_findNext, 0, 3);
    layout->addWidget(m_wholeWordBox, 1, 0, 1, 2);
    layout->addWidget(cancel, 1, 3);
    layout->addWidget(m_matchCaseBox, 2, 0, 1, 2);
    layout->addWidget(direction, 1, 2, 2, 1);

    connect(m_findNext, &QPushButton::clicked, this, &CFindTextDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CFindTextDlg::OnCancel);
    connect(m_search, &QComboBox::editTextChanged, this, &CFindTextDlg::OnEditchangeEditText);
}

std::uint32_t CFindTextDlg::GetFlags() const {
    return (m_bMatchCase ? SearchFlag::MatchCase : 0) | (m_bWholeWord ? SearchFlag::WholeWord : 0) |
           (m_nDirection == 0 ? SearchFlag::Up : 0);
}

void CFindTextDlg::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CFindTextDlg::OnInitDialog() {
    m_initialised = true;
    SearchHistory::Fill(SearchHistory::FindStrings, m_search);
    m_search->setCurrentIndex(-1);
    m_search->setEditText(m_sText);
    m_wholeWordBox->setChecked(m_bWholeWord);
    m_matchCaseBox->setChecked(m_bMatchCase);
    (m_nDirection == 0 ? m_up : m_down)->setChecked(true);
    OnEditchangeEditText();
    m_search->setFocus();
}

void CFindTextDlg::OnEditchangeEditText() {
    m_findNext->setEnabled(!m_search->currentText().isEmpty());
}

void CFindTextDlg::TakeOverControls() {
    if (!m_initialised) {
        OnInitDialog();
    }
    m_bMatchCase = m_matchCaseBox->isChecked();
    m_bWholeWord = m_wholeWordBox->isChecked();
    m_nDirection = m_up->isChecked() ? 0 : 1;
}

void CFindTextDlg::OnOK() {
    TakeOverControls();
    const QString text = m_search->currentText().left(4096);
    SearchHistory::Insert(SearchHistory::FindStrings, m_search, text);
    m_sText = text;
    QPoint found;
    if (m_view != nullptr && m_view->FindText(text, m_ptCurrentPos, GetFlags(), true, found)) {
        m_view->HighlightText(found, static_cast<int>(text.size()));
        accept();
        return;
    }
    MessageBox::showMessage(Strings::fill(Strings::load(8606), {text}));
    m_ptCurrentPos = QPoint(0, 0);
}

void CFindTextDlg::OnCancel() {
    TakeOverControls();
    QDialog::reject();
}
