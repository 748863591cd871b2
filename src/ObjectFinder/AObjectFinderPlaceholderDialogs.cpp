// The pages of the systems the finder does not search: one column, the search button off.
#include "ObjectFinder/AObjectFinderListCtrlEx.h"
#include "ObjectFinder/AObjectFinderMySQLDialog.h"
#include "ObjectFinder/AObjectFinderVelocisDialog.h"
#include "ObjectFinder/FinderControls.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int NameLabel = 438;
constexpr int NotSearched = 5196;
constexpr int WhereToLook = 5197;

// Lays out the controls that the base class owns, so both callers run the base OnInitDialog first
// and only then dereference them.
void PlaceholderPage(AObjectFinderListCtrlEx& list, QGridLayout& grid, QLineEdit& pattern,
                     QPushButton& search, QCheckBox& autoRefresh) {
    // The list takes its column count from its headers, so without this column the rows added
    // later would have no cell to show.
    list.AddColumn(FinderControls::Headline(QStringLiteral("Name"), 8));
    FinderControls::AddLabelled(grid, 0, 0, NameLabel, &pattern);
    grid.addWidget(&search, 0, 2);
    grid.addWidget(&autoRefresh, 1, 2);
    grid.setColumnStretch(1, 1);
    // Only the button is switched off here; the pattern field and the check box stay as the base
    // class left them.
    search.setEnabled(false);
}

} // namespace

AObjectFinderMySQLDialog::AObjectFinderMySQLDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                                                   const ObjectFinderTab& tab)
    : AObjectFinderDialog(view, tabs, tab, {1010, 1007}) {}

void AObjectFinderMySQLDialog::OnInitDialog() {
    AObjectFinderDialog::OnInitDialog();
    PlaceholderPage(*GetList(), *Filters(), *Pattern(), *SearchButton(), *AutoRefresh());
    // The two texts are ordinary one-cell rows and have to follow PlaceholderPage, which adds
    // their column. That column is sized by its headline and not by its rows, so a text too long
    // for it is cut and appears whole as a tool tip.
    GetList()->Rows()->AppendText(Strings::load(NotSearched));
    GetList()->Rows()->AppendText(Strings::load(WhereToLook));
}

AObjectFinderVelocisDialog::AObjectFinderVelocisDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                                                       const ObjectFinderTab& tab)
    : AObjectFinderDialog(view, tabs, tab, {1012, 1008}) {}

void AObjectFinderVelocisDialog::OnInitDialog() {
    AObjectFinderDialog::OnInitDialog();
    // Unlike the MySQL page, this one adds no rows, so its list starts out empty.
    PlaceholderPage(*GetList(), *Filters(), *Pattern(), *SearchButton(), *AutoRefresh());
}
