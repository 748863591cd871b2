/*
 * Builds the filters of the InterBase page and turns them into a statement whose rows fill a
 * four-column list. OnInitDialog creates the two boxes and has to run before the other methods,
 * which use them without a null check. The filter values live in the tab control: owner and system
 * are written there as the user picks them, the pattern when the page is hidden, and OnShowPage
 * reads them back.
 */
#include "ObjectFinder/AObjectFinderInterbaseDialog.h"

#include "ObjectFinder/AObjectFinderTabCtrl.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "ObjectFinder/FinderControls.h"
#include "platform/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int OwnerBoxId = 1014;
constexpr int SystemBoxId = 1022;
// Has to match the number of headlines set in OnInitDialog.
constexpr int Columns = 4;

constexpr int NameLabel = 438;
constexpr int OwnerLabel = 5293;
constexpr int SystemLabel = 5124;

} // namespace

AObjectFinderInterbaseDialog::AObjectFinderInterbaseDialog(AObjectFinderTabView& view,
                                                           AObjectFinderTabCtrl& tabs,
                                                           const ObjectFinderTab& tab)
    : AObjectFinderDialog(view, tabs, tab, {1009, 1005}) {}

void AObjectFinderInterbaseDialog::OnInitDialog() {
    AObjectFinderDialog::OnInitDialog();
    Headlines() = {FinderControls::Headline(QStringLiteral("Name"), 40),
                   FinderControls::Headline(QStringLiteral("Owner"), 31),
                   FinderControls::Headline(QStringLiteral("System"), 23),
                   FinderControls::Headline(QStringLiteral("Description"), 37)};
    SetHeadlineItems();
    m_owners = FinderControls::Named(new QComboBox(this), OwnerBoxId);
    m_systems = FinderControls::Named(new QComboBox(this), SystemBoxId);
    QGridLayout& grid = *Filters();
    FinderControls::AddLabelled(grid, 0, 0, NameLabel, Pattern());
    FinderControls::AddLabelled(grid, 0, 2, OwnerLabel, m_owners);
    grid.addWidget(SearchButton(), 0, 4);
    FinderControls::AddLabelled(grid, 1, 2, SystemLabel, m_systems);
    grid.addWidget(AutoRefresh(), 1, 4);
    grid.setColumnStretch(1, 2);
    grid.setColumnStretch(3, 1);

    m_owners->addItems(GetViewParent()->GetOwnerList());
    FinderControls::FillChoices(*m_systems, StringId::FinderSystemAll, StringId::FinderSystemChoices);
    m_owners->setCurrentIndex(0);
    m_systems->setCurrentIndex(0);
    AutoRefresh()->setChecked(GetTabParent()->GetAutoRefresh() != 0);

    // Qt emits activated for a user's choice only, so the setCurrentIndex calls in this class
    // leave the shared filters alone.
    connect(m_owners, &QComboBox::activated, this, [this](int index) { GetTabParent()->SetOwner(index); });
    connect(m_systems, &QComboBox::activated, this,
            [this](int index) { GetTabParent()->SetSystemobj(index); });
}

void AObjectFinderInterbaseDialog::HandelCtrlState() {
    const bool owned = FinderStatements::InterbaseKindHasOwner(GetTab().title);
    if (!owned) {
        // The shared owner is not touched, so OnShowPage brings the user's choice back on the next
        // tab whose kind has an owner.
        m_owners->setCurrentIndex(0);
    }
    m_owners->setEnabled(owned);
}

void AObjectFinderInterbaseDialog::OnShowPage() {
    AObjectFinderTabCtrl& tabs = *GetTabParent();
    // The shared owner is a position in the box, so one past the end falls back to the first
    // entry: with 3 entries, 2 is kept and 3 becomes 0.
    m_owners->setCurrentIndex(tabs.GetOwner() < m_owners->count() ? tabs.GetOwner() : 0);
    AObjectFinderDialog::OnShowPage();
    Pattern()->setText(tabs.GetExpression());
    m_systems->setCurrentIndex(tabs.GetSystemobj());
    AutoRefresh()->setChecked(tabs.GetAutoRefresh() != 0);
    // Comes last, because UpdateListCtrlData reads the filters from the controls and not from the
    // shared state.
    if (AutoRefresh()->isChecked()) {
        Search();
    }
}

void AObjectFinderInterbaseDialog::OnHidePage() {
    GetTabParent()->SetExpression(Pattern()->text());
    AObjectFinderDialog::OnHidePage();
}

void AObjectFinderInterbaseDialog::UpdateListCtrlData(const QString&) {
    InterbaseFinderQuery query;
    query.pattern = Pattern()->text();
    query.owner = m_owners->currentIndex() > 0 ? m_owners->currentText() : QString();
    query.system = m_systems->currentIndex();
    const FinderStatement statement = FinderStatements::Interbase(GetTab().title, query);
    if (!statement.text.isEmpty()) {
        StartSearch(statement, Columns);
    }
}
