#include "ObjectFinder/AObjectFinderDialog.h"

#include "ObjectFinder/AObjectFinderListCtrlEx.h"
#include "ObjectFinder/AObjectFinderTabCtrl.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "ObjectFinder/FinderControls.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PatternId = 1002;
constexpr int AutoRefreshId = 1015;
constexpr int StatusId = 1016;
constexpr int SecondStatusId = 1017;
constexpr int StatusShown = 2;
constexpr int StatusWidth = 200;

constexpr int SearchCaption = 5290;
constexpr int AutoRefreshCaption = 5291;
constexpr int FoundText = 5195;

} // namespace

AObjectFinderDialog::AObjectFinderDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                                         const ObjectFinderTab& tab, Ids ids)
    : m_view(view), m_tabs(tabs), m_tab(tab), m_ids(ids), m_connection(view.GetConnection()),
      m_list(FinderControls::Named(new AObjectFinderListCtrlEx(this), ids.list)),
      m_search(*m_list->Rows(),
               [this](int rows, bool failed, const QString& error) { SearchEnded(rows, failed, error); }) {}

AObjectFinderDialog::~AObjectFinderDialog() = default;

int AObjectFinderDialog::DbType() const {
    return m_view.GetCurDbType();
}

void AObjectFinderDialog::OnInitDialog() {
    m_filters = new QGridLayout;
    m_pattern = FinderControls::Named(new QLineEdit(this), PatternId);
    m_searchButton = FinderControls::Named(new QPushButton(Strings::load(SearchCaption), this), m_ids.search);
    m_autoRefresh =
        FinderControls::Named(new QCheckBox(Strings::load(AutoRefreshCaption), this), AutoRefreshId);
    m_status = FinderControls::Named(new QLabel(this), StatusId);
    m_secondStatus = FinderControls::Named(new QLabel(this), SecondStatusId);
    m_status->setFixedWidth(StatusWidth);
    for (QLabel* field : {m_status, m_secondStatus}) {
        field->setFrameShape(QFrame::Panel);
        field->setFrameShadow(QFrame::Sunken);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(m_filters);
    layout->addWidget(m_list, 1);
    auto* statusLine = new QHBoxLayout;
    statusLine->addWidget(m_status);
    statusLine->addWidget(m_secondStatus, 1);
    layout->addLayout(statusLine);
    const bool statusShown = (m_view.GetStyle() & StatusShown) != 0;
    m_status->setVisible(statusShown);
    m_secondStatus->setVisible(statusShown);

    connect(m_searchButton, &QPushButton::clicked, this, &AObjectFinderDialog::Search);
    connect(m_pattern, &QLineEdit::returnPressed, m_searchButton, &QPushButton::click);
    connect(m_autoRefresh, &QCheckBox::clicked, this, [this](bool on) { m_tabs.SetAutoRefresh(on ? 1 : 0); });
}

void AObjectFinderDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && Searching()) {
        CancelSearch();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AObjectFinderDialog::SetHeadlineItems() {
    for (const QString& headline : m_headlines) {
        m_list->AddColumn(headline);
    }
}

void AObjectFinderDialog::UpdateListCtrlData(const QString&) {}

void AObjectFinderDialog::HandelCtrlState() {}

void AObjectFinderDialog::OnShowPage() {
    HandelCtrlState();
}

void AObjectFinderDialog::OnHidePage() {
    HandelCtrlState();
}

void AObjectFinderDialog::SetStatusText(const QString& text) {
    if (m_status != nullptr && (m_view.GetStyle() & StatusShown) != 0) {
        m_status->setText(text);
    }
}

QString AObjectFinderDialog::GetStatusText() const {
    return m_status != nullptr ? m_status->text() : QString();
}

void AObjectFinderDialog::Search() {
    m_tabs.CancelSearches();
    UpdateListCtrlData(m_tabs.GetCurTitle().toUpper());
}

void AObjectFinderDialog::StartSearch(const FinderStatement& statement, int columns) {
    m_search.Start(GetConnection(), DbType(), statement, columns);
}

QString AObjectFinderDialog::StatusSuffix(int) const {
    return {};
}

void AObjectFinderDialog::SearchEnded(int rows, bool failed, const QString& error) {
    // A failed search says why in the place of the count, which belonged to the search before.
    SetStatusText(failed ? error.trimmed()
                         : Strings::fill(Strings::load(FoundText), {QString::number(rows)}) +
                               StatusSuffix(rows));
}
