/*
 * Runs the Oracle search page, from its filter boxes to the statement built from them and the note
 * shown when nothing is found. OnInitDialog creates and fills the boxes, so it has to come before
 * the other methods. Schema, status and date go to the tab control as the user picks them and the
 * pattern when the page is hidden; OnShowPage copies all four back into the controls.
 * UpdateListCtrlData then builds the query from the controls, and keeps the pattern it used for
 * StatusSuffix to judge the result by.
 */
#include "ObjectFinder/AObjectFinderOracleDialog.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "ObjectFinder/AObjectFinderTabCtrl.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "ObjectFinder/FinderControls.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int StatusBoxId = 1003;
constexpr int SchemaBoxId = 1030;
constexpr int DateBoxId = 1034;
// Has to match the number of headlines listed in SetHeadlineItems.
constexpr int Columns = 6;

constexpr int NameLabel = 438;
constexpr int StatusLabel = 918;
constexpr int DateLabel = 920;
constexpr int SchemaLabel = 5292;
constexpr int CaseSensitiveNames = 5199;

} // namespace

AObjectFinderOracleDialog::AObjectFinderOracleDialog(AObjectFinderTabView& view, AObjectFinderTabCtrl& tabs,
                                                     const ObjectFinderTab& tab)
    : AObjectFinderDialog(view, tabs, tab, {1011, 1006}) {}

void AObjectFinderOracleDialog::OnInitDialog() {
    AObjectFinderDialog::OnInitDialog();
    SetHeadlineItems();
    m_schemas = FinderControls::Named(new AOracleIconListBox(this), SchemaBoxId);
    m_statuses = FinderControls::Named(new QComboBox(this), StatusBoxId);
    m_dates = FinderControls::Named(new QComboBox(this), DateBoxId);
    QGridLayout& grid = *Filters();
    FinderControls::AddLabelled(grid, 0, 0, NameLabel, Pattern());
    FinderControls::AddLabelled(grid, 0, 2, SchemaLabel, m_schemas);
    grid.addWidget(SearchButton(), 0, 4);
    FinderControls::AddLabelled(grid, 1, 0, StatusLabel, m_statuses);
    FinderControls::AddLabelled(grid, 1, 2, DateLabel, m_dates);
    grid.addWidget(AutoRefresh(), 1, 4);
    // The columns holding the pattern and the schema share the stretch two to one, so the pattern
    // gets the larger part when the page widens.
    grid.setColumnStretch(1, 2);
    grid.setColumnStretch(3, 1);

    // The box is filled just once, here, so the view's schema list has to be complete before the
    // page is made.
    m_schemas->InsertTheItems(0, GetViewParent()->GetSchemeList());
    FinderControls::FillChoices(*m_dates, StringId::FinderDateAnyTime, StringId::FinderDateChoices);
    FinderControls::FillChoices(*m_statuses, StringId::FinderStatusAll, StringId::FinderStatusChoices);
    AutoRefresh()->setChecked(GetTabParent()->GetAutoRefresh() != 0);

    // Only the user's choices change the shared filters, not the page's own exchange.
    connect(m_schemas, &QComboBox::activated, this,
            [this](int) { GetTabParent()->SetScheme(m_schemas->GetTheItem()); });
    connect(m_statuses, &QComboBox::activated, this, [this](int index) { GetTabParent()->SetStatus(index); });
    connect(m_dates, &QComboBox::activated, this, [this](int index) { GetTabParent()->SetDate(index); });
}

void AObjectFinderOracleDialog::SetHeadlineItems() {
    // The headlines have to be in place before the base method is called, since it takes no list
    // of its own.
    Headlines() = {FinderControls::Headline(QStringLiteral("Name"), 30),
                   FinderControls::Headline(QStringLiteral("Owner"), 18),
                   FinderControls::Headline(QStringLiteral("Type"), 18),
                   FinderControls::Headline(QStringLiteral("Created"), 18),
                   FinderControls::Headline(QStringLiteral("Modified"), 30),
                   FinderControls::Headline(QStringLiteral("Status"), 18)};
    AObjectFinderDialog::SetHeadlineItems();
}

void AObjectFinderOracleDialog::OnShowPage() {
    AObjectFinderDialog::OnShowPage();
    AObjectFinderTabCtrl& tabs = *GetTabParent();
    // A schema that owns no objects is not in the box: the page then searches every owner, and
    // the box says so, rather than binding an owner that finds nothing.
    if (m_schemas->SelectTheItem(tabs.GetScheme()) < 0) {
        // The shared schema keeps its value, so the fallback is this page's alone until the user
        // picks a schema.
        m_schemas->SelectTheItem(AOracleIconListBox::GetNoneElement());
    }
    m_statuses->setCurrentIndex(tabs.GetStatus());
    m_dates->setCurrentIndex(tabs.GetDate());
    Pattern()->setText(tabs.GetExpression());
    AutoRefresh()->setChecked(tabs.GetAutoRefresh() != 0);
    // The search starts only after the controls hold the shared values; started earlier, it would
    // use the filters from the page's previous showing.
    if (AutoRefresh()->isChecked()) {
        Search();
    }
}

void AObjectFinderOracleDialog::OnHidePage() {
    // Stored at this point because the pattern, unlike the boxes, has no connection that shares it
    // while the user types.
    GetTabParent()->SetExpression(Pattern()->text());
    AObjectFinderDialog::OnHidePage();
}

void AObjectFinderOracleDialog::UpdateListCtrlData(const QString&) {
    // The tab's title is a string id that also selects the object kind; a title without a kind
    // starts no search.
    const OracleFinderKind* kind = ObjectFinderTabs::OracleKind(GetTab().title);
    if (kind == nullptr) {
        return;
    }
    m_lastSchema = m_schemas->GetTheItem();
    // Kept apart from the input field, which the user may edit before the result is in;
    // StatusSuffix has to judge the pattern that was really searched.
    m_searchedPattern = Pattern()->text();
    OracleFinderQuery query;
    query.pattern = m_searchedPattern;
    query.owner = m_lastSchema == AOracleIconListBox::GetNoneElement() ? QString() : m_lastSchema;
    // Status and date are passed as box positions, so the order of the choices in the boxes is
    // part of their meaning.
    query.status = m_statuses->currentIndex();
    query.date = m_dates->currentIndex();
    StartSearch(FinderStatements::Oracle(*kind, query), Columns);
}

QString AObjectFinderOracleDialog::StatusSuffix(int rows) const {
    // Names are compared as written: a lower-case name without wildcards finds only a quoted
    // lower-case name, and a user who meant an ordinary name sees why nothing was found.
    const QString& pattern = m_searchedPattern;
    // One lower-case letter is enough: "emp" and "Emp" both differ from "EMP", while "EMP" or
    // "123" does not change in upper case.
    const bool lowerCase = pattern != pattern.toUpper();
    const bool wildcards = pattern.contains(u'%') || pattern.contains(u'_');
    // With no rows, "emp" gets the note, but "emp%" does not, nor does "my_table", whose
    // underscore counts as a wildcard.
    return rows == 0 && lowerCase && !wildcards ? Strings::load(CaseSensitiveNames) : QString();
}
