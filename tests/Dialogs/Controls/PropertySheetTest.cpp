/*
 * Checks which pages a tabbed sheet fills and confirms. Pages write each request into a shared
 * log, and the tests click tabs and buttons as a user would and then compare the whole log, so a
 * missing, repeated or misplaced call shows up. A page is filled when it is first opened, and OK
 * reaches just the pages that were filled.
 */
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records what the sheet asks of a page.
class RecordingPage : public PropertyPage {
public:
    RecordingPage(const QString& title, QStringList& log) : m_log(log) { setWindowTitle(title); }
    void OnInitDialog() override { m_log << QStringLiteral("init ") + windowTitle(); }
    void OnOK() override { m_log << QStringLiteral("ok ") + windowTitle(); }

private:
    // A reference to the log of the fixture, which therefore has to outlive the page.
    QStringList& m_log;
};

// Builds a sheet with three recording pages and hands their ownership over. The argument is the
// position of the page shown first, counted from 0.
struct Sheet {
    explicit Sheet(int firstPage = 0) : sheet(QStringLiteral("Caption"), nullptr, firstPage) {
        for (const char* title : {"one", "two", "three"})
            sheet.AddPage(std::make_unique<RecordingPage>(QString::fromLatin1(title), log));
    }
    void showTab(int index) {
        QTabBar* bar = sheet.GetTabControl()->tabBar();
        // A click needs the tab's rectangle, so the sheet must be shown before this is called.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void press(QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(sheet.GetButtons()->button(which), Qt::LeftButton);
    }

    // Declared before the sheet, so it exists when the pages are built and is destroyed after
    // them.
    QStringList log;
    CLBTabDemoPropSheet sheet;
};

} // namespace

TEST(PropertySheet, OffersOkAndCancelOnlyAndLabelsTabsWithThePageTitles) {
    Sheet s;
    EXPECT_EQ(s.sheet.windowTitle(), "Caption");
    EXPECT_EQ(s.sheet.GetButtons()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ASSERT_EQ(s.sheet.GetTabControl()->count(), 3);
    EXPECT_EQ(s.sheet.GetTabControl()->tabText(2), "three");
}

TEST(PropertySheet, OnlyPagesTheUserOpenedAreFilledAndConfirmedInPageOrder) {
    Sheet s;
    s.sheet.show();
    EXPECT_EQ(s.log, QStringList{"init one"});
    s.showTab(2);
    s.showTab(0);
    s.showTab(2);
    s.press(QDialogButtonBox::Ok);
    // Page three is opened twice and filled once. Page two was never opened, so it gets neither
    // call. The confirmations follow the page order, whatever order the tabs were clicked in.
    EXPECT_EQ(s.log, (QStringList{"init one", "init three", "ok one", "ok three"}));
    EXPECT_EQ(s.sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(s.sheet.isVisible());
}

TEST(PropertySheet, TheFirstPageIsTheOnlyOneFilledOnOpening) {
    Sheet s(1);
    s.sheet.show();
    EXPECT_EQ(s.sheet.GetTabControl()->currentIndex(), 1);
    // Page one is not filled although it comes first, because the sheet starts at position 1.
    EXPECT_EQ(s.log, QStringList{"init two"});
}

TEST(PropertySheet, CancelConfirmsNoPage) {
    Sheet s;
    s.sheet.show();
    s.showTab(1);
    s.press(QDialogButtonBox::Cancel);
    // Both opened pages were filled, yet neither is asked to confirm.
    EXPECT_EQ(s.log, (QStringList{"init one", "init two"}));
    EXPECT_EQ(s.sheet.result(), QDialog::Rejected);
}
