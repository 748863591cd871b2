/*
 * Keeps a tab bar and a stack of pages in step and passes the shared filters from the page being
 * left to the page being shown. Tabs and pages are added separately and matched by position alone,
 * so pages have to be added in tab order. After that SelectFirst shows the first page, and later
 * changes arrive through OnTabChanged.
 */
#include "ObjectFinder/AObjectFinderTabCtrl.h"

#include "ObjectFinder/AObjectFinderDialog.h"
#include "platform/gui/ControlName.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int TabControlId = 1111;
constexpr int TabIconSize = 20;

} // namespace

AObjectFinderTabCtrl::AObjectFinderTabCtrl(const QString& schema, int autoRefresh, QWidget* parent)
    : QWidget(parent), m_bar(new QTabBar(this)), m_stack(new QStackedWidget(this)), m_scheme(schema),
      m_autoRefresh(autoRefresh) {
    setObjectName(ControlName::Of(TabControlId));
    m_bar->setIconSize(QSize(TabIconSize, TabIconSize));
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(m_bar);
    layout->addWidget(m_stack, 1);
    connect(m_bar, &QTabBar::currentChanged, this, &AObjectFinderTabCtrl::OnTabChanged);
}

bool AObjectFinderTabCtrl::AddTab(const QString& title) {
    // Qt selects the first tab as it is added and would signal a change before its page exists.
    const QSignalBlocker quiet(m_bar);
    return m_bar->addTab(title) >= 0;
}

int AObjectFinderTabCtrl::AddDialog(AObjectFinderDialog* page) {
    m_pages.push_back(page);
    // The stack becomes the page's parent and deletes it; m_pages only refers to it.
    m_stack->addWidget(page);
    return 0;
}

AObjectFinderDialog* AObjectFinderTabCtrl::Page(int tab) const {
    return tab >= 0 && tab < int(m_pages.size()) ? m_pages[std::size_t(tab)] : nullptr;
}

void AObjectFinderTabCtrl::ShowDialog(int tab) {
    AObjectFinderDialog* page = Page(tab);
    if (page == nullptr) {
        return;
    }
    m_shown = tab;
    m_stack->setCurrentWidget(page);
    page->OnShowPage();
}

void AObjectFinderTabCtrl::HideDialog(int tab) {
    if (AObjectFinderDialog* page = Page(tab); page != nullptr) {
        page->OnHidePage();
    }
}

QString AObjectFinderTabCtrl::GetCurTitle() const {
    const int tab = m_bar->currentIndex();
    return tab >= 0 ? m_bar->tabText(tab) : QString();
}

void AObjectFinderTabCtrl::SetFonts(const QFont& first, const QFont& second) {
    m_fonts[0] = first;
    m_fonts[1] = second;
    const auto height = [](const QFont& font) {
        // Qt reports a pixel size of -1 for a font set in points, and then the point size is used.
        return font.pixelSize() > 0 ? font.pixelSize() : font.pointSize();
    };
    m_bar->setFont(height(second) < height(first) ? m_fonts[0] : m_fonts[1]);
}

void AObjectFinderTabCtrl::SelectFirst() {
    if (m_bar->count() == 0) {
        return;
    }
    {
        // Quiet, so that the page is shown once, by the call below, whether or not the selection
        // really changes.
        const QSignalBlocker quiet(m_bar);
        m_bar->setCurrentIndex(0);
    }
    ShowDialog(0);
}

void AObjectFinderTabCtrl::CancelSearches() {
    for (AObjectFinderDialog* page : m_pages) {
        page->CancelSearch();
    }
}

void AObjectFinderTabCtrl::OnTabChanged(int tab) {
    if (m_shown >= 0 && m_shown != tab) {
        // Hiding comes first because it stores the old page's pattern, which the new page reads as
        // it is shown: "EMP%" typed on tab 0 is then already in place for tab 2.
        HideDialog(m_shown);
    }
    ShowDialog(tab);
}
