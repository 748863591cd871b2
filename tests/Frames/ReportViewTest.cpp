/*
 * Exercises CReportView together with the CReportCtrl it hosts, by filling a shown list, acting on
 * it and reading the rows back. Most tests go through TreeReportView, which defines three columns
 * and supplies the child rows of opened rows; the others use a bare CReportView to see the
 * defaults. A ReportItem carries data both ways: the caller names the row, the column and the
 * fields in the mask, and GetItem fills the item while InsertItem and SetItem read it. Sort calls
 * back into OpenRow for each opened row, so the children below a row are made anew by each sort.
 */
#include "Frames/CReportView.h"
#include "Frames/WindowCommandIds.h"
#include "Settings/ARegKey.h"
#include "support/Screens.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>

namespace {

// A list window whose opened rows (image 4) show child rows below them. The children of a row
// are looked up when it is opened, so they may change between two openings.
class TreeReportView : public CReportView {
public:
    // The view is shown before the columns are defined because the control is created only when
    // the view gets its first update, as the first test below checks.
    TreeReportView() {
        resize(500, 300);
        show();
        auto& report = GetReportCtrl();
        report.DefineSubItem(0, QStringLiteral("Key"), 60, CReportCtrl::TextColumnFormat | 0x0800);
        report.DefineSubItem(1, QStringLiteral("Name"), 120, CReportCtrl::TextColumnFormat);
        report.DefineSubItem(2, QStringLiteral("Size"), 80, CReportCtrl::TextColumnFormat);
        for (int c = 0; c < 3; ++c)
            report.ActivateSubItem(c, c);
    }

    // A parent row: key, name, size; opened rows carry image 4.
    void AddParent(const QString& key, const QString& name, const QString& size, bool opened) {
        auto& report = GetReportCtrl();
        ReportItem item;
        item.mask = ReportItem::Text | ReportItem::Image;
        // The current count as the row number appends the new row at the end.
        item.item = report.GetItemCount();
        item.text = key;
        // Image 3 merely differs from OpenedImage, so that a sort does not ask for children of
        // this row.
        item.image = opened ? CReportCtrl::OpenedImage : 3;
        // Inserting fills column 0 only; the row number returned is what the other two columns are
        // then written to.
        const int row = report.InsertItem(item);
        set(row, 1, name);
        set(row, 2, size);
    }

    // Inserts the children of the row directly below it and returns how many there were, or -1 for
    // none, which is also what the base class answers. The caller's row number stays valid, but
    // each row further down moves by the number returned.
    int OpenRow(int row) override {
        ++openings;
        auto& report = GetReportCtrl();
        ReportItem key;
        key.item = row;
        key.mask = ReportItem::Text;
        report.GetItem(key);
        // A key that is not in the map gets an empty list here, so such a row simply has no
        // children.
        const QStringList kids = children[key.text];
        // Each child goes in at row + 1 and pushes the earlier ones down, so the list is walked
        // backwards to end up in order. For b at row 0 with children 1 and 2, b/2 goes to row 1,
        // then b/1 takes row 1 and b/2 moves to row 2.
        for (int i = kids.size() - 1; i >= 0; --i) {
            ReportItem child;
            child.mask = ReportItem::Text | ReportItem::State;
            child.item = row + 1;
            // Marks the row as a child rather than a parent, so that a sort can replace it instead
            // of sorting it among the parents.
            child.state = CReportCtrl::ChildState;
            child.text = key.text + QLatin1Char('/') + kids[i];
            report.InsertItem(child);
        }
        return kids.isEmpty() ? -1 : int(kids.size());
    }

    // The texts of column 0 from top to bottom, child rows included. The item's mask and column
    // stay at their defaults, which ask for the text of the first column.
    QStringList Keys() {
        QStringList keys;
        auto& report = GetReportCtrl();
        for (int row = 0; row < report.GetItemCount(); ++row) {
            ReportItem item;
            item.item = row;
            report.GetItem(item);
            keys << item.text;
        }
        return keys;
    }

    // Child names by the key of their parent. OpenRow reads this at each call, so a change shows
    // at the next opening and not before.
    std::map<QString, QStringList> children;
    // Counts the calls of OpenRow, those a test makes itself as well as those of a sort; reset it
    // before counting a single sort.
    int openings = 0;

private:
    void set(int row, int column, const QString& text) {
        ReportItem item;
        // With only Text in the mask the write leaves the image that AddParent gave the row alone,
        // and a sort still finds the row opened.
        item.mask = ReportItem::Text;
        item.item = row;
        item.subItem = column;
        item.text = text;
        GetReportCtrl().SetItem(item);
    }
};

TEST(ReportView, TheControlIsMadeAtTheFirstInitialUpdateOnlyAndCoversTheView) {
    CReportView view;
    view.resize(300, 200);
    // Size and focus before the control exists touch nothing.
    QResizeEvent resize(QSize(320, 210), QSize(300, 200));
    // The events are sent by hand because a hidden widget is given neither a resize nor the focus
    // by Qt.
    QApplication::sendEvent(&view, &resize);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&view, &focus);
    EXPECT_FALSE(view.GetReportCtrl().IsCreated());
    // The control object already exists as part of the view, but it gets its parent only when it
    // is created.
    EXPECT_EQ(view.GetReportCtrl().parentWidget(), nullptr);

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CReportCtrl* control = view.GetReportCtrlPtr();
    EXPECT_TRUE(control->IsCreated());
    EXPECT_EQ(control->parentWidget(), &view);
    EXPECT_EQ(control->geometry(), view.rect());
    EXPECT_EQ(control->GetHost(), &view);

    // A second update makes no second control and does not move it.
    control->move(5, 5);
    // The control was moved off its place first, so a second creation or a new layout would show
    // as a changed position.
    view.OnInitialUpdate();
    EXPECT_EQ(control->pos(), QPoint(5, 5));
    EXPECT_EQ(view.findChildren<CReportCtrl*>().size(), 1);
    // A resize of the view does lay the control out again, which takes it from (5, 5) back to
    // covering the whole view.
    view.resize(400, 250);
    EXPECT_EQ(control->geometry(), QRect(0, 0, 400, 250));
    view.setFocus();
    // The focus given to the view is handed on to the control. The last alternative lets the check
    // hold where the window system does not make the test's window active.
    EXPECT_TRUE(control->hasFocus() || QApplication::focusWidget() == control || !view.isActiveWindow());
}

TEST(ReportView, SaveAndSaveAsAreDisabledCloseIsEnabledAndTheBaseOpensNothing) {
    CReportView view;
    for (int command : {WindowCommand::Save, WindowCommand::SaveAs}) {
        CommandState state;
        // Set beforehand, so that the false found afterwards can only come from the view.
        state.enabled = true;
        EXPECT_TRUE(view.OnUpdateCommand(command, state));
        EXPECT_FALSE(state.enabled);
        // The view reports the command as handled although it is disabled.
        EXPECT_TRUE(view.OnCommand(command));
    }
    CommandState close;
    EXPECT_TRUE(view.OnUpdateCommand(WindowCommand::Close, close));
    EXPECT_TRUE(close.enabled);
    // The base answers -1 even though this view was never shown and has no created control.
    EXPECT_EQ(view.OpenRow(0), -1);
}

TEST(ReportView, RowsInsertedAtTheTopShowReversedAndSortBothWays) {
    TreeReportView view;
    auto& report = view.GetReportCtrl();
    // Redrawing is off while the rows go in; they must be there in full once it is turned on
    // again.
    report.SetRedraw(false);
    for (const char* name : {"beta", "Alpha", "gamma"}) {
        ReportItem item;
        item.mask = ReportItem::Text;
        // Each row goes in at the top and pushes the others down, so beta, Alpha, gamma ends as
        // gamma, Alpha, beta.
        item.item = 0;
        item.text = QString::fromLatin1(name);
        report.InsertItem(item);
    }
    report.SetRedraw(true);
    EXPECT_EQ(view.Keys(), QStringList({"gamma", "Alpha", "beta"}));
    report.selectionModel()->select(report.model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows); // gamma
    report.Sort(0, Qt::AscendingOrder);
    EXPECT_EQ(view.Keys(), QStringList({"Alpha", "beta", "gamma"}));
    EXPECT_EQ(report.GetFirstSelectedItem(), 2); // the selection moved with its row
    EXPECT_EQ(report.GetNextSelectedItem(2), CReportCtrl::NoItem);
    // A click on the column sorted up sorts it down, the next one up again.
    const int x = report.header()->sectionViewportPosition(0) + 5;
    QTest::mouseClick(report.header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(view.Keys(), QStringList({"gamma", "beta", "Alpha"}));
    QTest::mouseClick(report.header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(view.Keys(), QStringList({"Alpha", "beta", "gamma"}));
}

// Builds a row for InsertRows with one cell for each text, in column order. The image belongs to
// the first cell, so at least one text is needed: front() of an empty list is undefined. Fewer
// texts than columns are allowed and leave the last columns without a cell.
ReportRow preparedRow(std::initializer_list<const char*> texts, int image, quintptr data, int state) {
    ReportRow row;
    for (const char* text : texts)
        row.cells.push_back({QString::fromLatin1(text)});
    row.cells.front().image = image;
    row.data = data;
    row.state = state;
    return row;
}

TEST(ReportView, PreparedRowsGoInWholeWhereTheyArePutAndTheSelectedRowFollows) {
    TreeReportView view;
    auto& report = view.GetReportCtrl();
    view.AddParent(QStringLiteral("x"), QStringLiteral("Xray"), QStringLiteral("3"), false);
    view.AddParent(QStringLiteral("y"), QStringLiteral("Yankee"), QStringLiteral("1"), false);
    report.selectionModel()->select(report.model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows); // y
    std::vector<ReportRow> rows;
    // The first row has no Size cell.
    rows.push_back(preparedRow({"p", "Papa"}, 5, 7, 2));
    rows.push_back(preparedRow({"q", "Quebec", "2"}, -1, 8, 0));
    // The return value is the row at which the first new row went in. The vector is moved from and
    // must not be read again.
    EXPECT_EQ(report.InsertRows(1, std::move(rows)), 1);
    EXPECT_EQ(view.Keys(), QStringList({"x", "p", "q", "y"}));
    EXPECT_EQ(report.model()->rowCount(), 4);
    EXPECT_TRUE(report.visualRect(report.model()->index(2, 1)).isValid()) << "the view shows the rows";
    // y was selected at row 1; two rows inserted before it take it to row 3, and the selection
    // goes along.
    EXPECT_EQ(report.GetFirstSelectedItem(), 3);
    EXPECT_EQ(report.GetNextSelectedItem(3), CReportCtrl::NoItem);
    ReportItem first;
    first.item = 1;
    ASSERT_TRUE(report.GetItem(first));
    EXPECT_EQ(first.image, 5);
    EXPECT_EQ(first.data, 7u);
    EXPECT_EQ(first.state, 2);
    ReportItem size;
    size.item = 1;
    size.subItem = 2;
    ASSERT_TRUE(report.GetItem(size));
    // A column for which the row has no cell reads as an empty text, and the read still succeeds.
    EXPECT_EQ(size.text, QString());
    // The mask is narrowed to the text before writing, so the other fields the read filled in are
    // not written back. The write also supplies the cell that was missing, which the sort by size
    // below then uses.
    size.mask = ReportItem::Text;
    size.text = QStringLiteral("4");
    EXPECT_TRUE(report.SetItem(size));
    // Sizes by value: y 1, q 2, x 3, p 4.
    report.Sort(2, Qt::AscendingOrder);
    EXPECT_EQ(view.Keys(), QStringList({"y", "q", "x", "p"}));
    EXPECT_EQ(report.GetFirstSelectedItem(), 0);

    // Past the end they are appended; nothing to insert changes nothing.
    std::vector<ReportRow> last;
    last.push_back(preparedRow({"z"}, -1, 0, 0));
    // Row 99 is beyond the four rows present, so the row goes in at 4, and that is the number
    // returned.
    EXPECT_EQ(report.InsertRows(99, std::move(last)), 4);
    EXPECT_EQ(report.InsertRows(0, {}), 0);
    EXPECT_EQ(view.Keys(), QStringList({"y", "q", "x", "p", "z"}));
}

// An emptied list is empty at once; its rows are freed once the list has shown its next rows, or
// when it is emptied again before that.
TEST(ReportView, EmptiedRowsAreFreedOnceTheNextRowsAreShown) {
    TreeReportView view;
    auto& report = view.GetReportCtrl();
    // arg() builds a string with reference-counted data that the row's cell shares. isDetached()
    // becomes true once this variable holds the only reference, which shows that the list has
    // freed its row. A bare QStringLiteral would not do, as its static data is not counted.
    const QString first = QStringLiteral("Xray %1").arg(1);
    const QString second = QStringLiteral("Yankee %1").arg(2);
    view.AddParent(QStringLiteral("x"), first, QStringLiteral("3"), false);
    report.DeleteAllItems();
    EXPECT_EQ(report.GetItemCount(), 0);
    view.AddParent(QStringLiteral("y"), second, QStringLiteral("1"), false);
    // Emptied again before the rows were shown: the first rows go at once.
    report.DeleteAllItems();
    EXPECT_TRUE(first.isDetached());
    // The second row has only just been emptied out, so the list still holds it until the next
    // rows have been shown.
    EXPECT_FALSE(second.isDetached());
    view.AddParent(QStringLiteral("z"), QStringLiteral("Zulu"), QStringLiteral("2"), false);
    // Several turns of the event loop, so that the paint and the freeing that follows it both get
    // to run.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    EXPECT_TRUE(second.isDetached()) << "freed after the next rows were painted";
    EXPECT_EQ(view.Keys(), QStringList({"z"}));
}

TEST(ReportView, AnOwnerDataListTakesNoPreparedRows) {
    CReportView view;
    view.show();
    auto& report = view.GetReportCtrl();
    report.ModifyStyle(0, CReportCtrl::OwnerData);
    report.DefineSubItem(0, QStringLiteral("Tutorial"), 200, CReportCtrl::TextColumnFormat);
    report.SetItemCount(3);
    std::vector<ReportRow> rows;
    rows.push_back(preparedRow({"a"}, -1, 0, 0));
    // In this mode the list has only a row count and asks for its texts, so there is nowhere to
    // store a row: the call answers NoItem and the count stays 3.
    EXPECT_EQ(report.InsertRows(0, std::move(rows)), CReportCtrl::NoItem);
    EXPECT_EQ(report.GetItemCount(), 3);
}

TEST(ReportView, OpenedRowsKeepTheirCurrentChildrenDirectlyBelowThemInEverySort) {
    TreeReportView view;
    // The names mix upper and lower case on purpose: compared by character code, Bravo and Delta
    // would come before alpha and charlie. The sizes do the same for numbers, since 10 comes
    // before 9 as text.
    view.AddParent(QStringLiteral("b"), QStringLiteral("Bravo"), QStringLiteral("10"), true);
    view.AddParent(QStringLiteral("a"), QStringLiteral("alpha"), QStringLiteral("9"), false);
    view.AddParent(QStringLiteral("c"), QStringLiteral("charlie"), QStringLiteral("100"), true);
    view.AddParent(QStringLiteral("d"), QStringLiteral("Delta"), QStringLiteral("2"), true);
    view.children[QStringLiteral("b")] = {QStringLiteral("1"), QStringLiteral("2")};
    view.children[QStringLiteral("c")] = {QStringLiteral("1")};
    // d is opened but has no children now.
    view.OpenRow(0);
    view.OpenRow(4); // c, now below b's two children and a
    // d is opened but had no entry in the map, so nothing stands below it yet.
    EXPECT_EQ(view.Keys(), QStringList({"b", "b/1", "b/2", "a", "c", "c/1", "d"}));
    // The children change before the next sort.
    view.children[QStringLiteral("b")] = {QStringLiteral("3")};
    // From here on b has one other child and d has two, so the old b/1 and b/2 must be gone after
    // the next sort, not merely moved.
    view.children[QStringLiteral("d")] = {QStringLiteral("x"), QStringLiteral("y")};

    // The children keep their own order in a descending sort too: d/x stays above d/y while the
    // parents are reversed. Each case starts from the rows the one before it left, so children
    // that were not removed would pile up.
    const struct {
        int column;
        Qt::SortOrder order;
        QStringList keys;
    } cases[] = {
        {0, Qt::AscendingOrder, {"a", "b", "b/3", "c", "c/1", "d", "d/x", "d/y"}},
        {0, Qt::DescendingOrder, {"d", "d/x", "d/y", "c", "c/1", "b", "b/3", "a"}},
        {1, Qt::AscendingOrder, {"a", "b", "b/3", "c", "c/1", "d", "d/x", "d/y"}},
        {1, Qt::DescendingOrder, {"d", "d/x", "d/y", "c", "c/1", "b", "b/3", "a"}},
        // Sizes by value: 2, 9, 10, 100.
        {2, Qt::AscendingOrder, {"d", "d/x", "d/y", "a", "b", "b/3", "c", "c/1"}},
        {2, Qt::DescendingOrder, {"c", "c/1", "b", "b/3", "a", "d", "d/x", "d/y"}},
    };
    for (const auto& c : cases) {
        view.openings = 0;
        view.GetReportCtrl().Sort(c.column, c.order);
        EXPECT_EQ(view.Keys(), c.keys) << c.column << " " << int(c.order);
        // b, c and d carry the opened image and are each asked once; a is closed, and child rows
        // are not asked.
        EXPECT_EQ(view.openings, 3);
    }
    grabToPng(&view, QStringLiteral("report-view-tree"));
}

// Each row is marked as opened here, but the base OpenRow answers -1 and inserts nothing; the sort
// must keep all rows all the same.
TEST(ReportView, WithoutTheOverrideASortLosesNoRow) {
    CReportView view;
    view.show();
    auto& report = view.GetReportCtrl();
    report.DefineSubItem(0, QStringLiteral("Name"), 100, CReportCtrl::TextColumnFormat);
    report.ActivateSubItem(0, 0);
    for (int i = 0; i < 5; ++i) {
        ReportItem item;
        item.mask = ReportItem::Text | ReportItem::Image;
        item.item = 0;
        item.image = CReportCtrl::OpenedImage;
        // Gives 0, 2, 4, 1, 3, each number below 5 once. Inserted at the top they stand as 3, 1,
        // 4, 2, 0 before the sort.
        item.text = QString::number(i * 7 % 5);
        report.InsertItem(item);
    }
    report.Sort(0, Qt::AscendingOrder);
    ASSERT_EQ(report.GetItemCount(), 5);
    for (int row = 0; row < 5; ++row) {
        ReportItem item;
        item.item = row;
        report.GetItem(item);
        EXPECT_EQ(item.text, QString::number(row));
    }
}

TEST(ReportView, AStoredLayoutRestoresOrderAndWidthsAndOneThatDoesNotFitIsIgnored) {
    const QString key = QStringLiteral("Software\\Korvane\\Settings");
    TreeReportView view;
    auto& report = view.GetReportCtrl();
    // The layout is a list of column:width pairs in the order shown: column 2 first with 40
    // pixels, then column 0 with 70. Column 1 is not named and is therefore hidden.
    ASSERT_TRUE(
        RegWriteString(HKEY_CURRENT_USER, key, QStringLiteral("ReportCtrl"), QStringLiteral("2:40,0:70")));
    EXPECT_TRUE(report.GetProfile());
    EXPECT_EQ(report.GetActiveSubItemCount(), 2);
    QHeaderView* header = report.GetHeaderCtrl();
    EXPECT_LT(header->visualIndex(2), header->visualIndex(0));
    EXPECT_TRUE(header->isSectionHidden(1));
    EXPECT_EQ(header->sectionSize(2), 40);
    EXPECT_EQ(header->sectionSize(0), 70);

    // Among these, one names a column 7 that the list does not have, one names column 0 twice and
    // one is no pair at all.
    for (const char* misfit : {"0:30,7:100", "0:30,0:40", "zero", ""}) {
        ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, key, QStringLiteral("ReportCtrl"),
                                   QString::fromLatin1(misfit)));
        EXPECT_FALSE(report.GetProfile()) << misfit;
        // Still the two columns of the good layout: a text that does not fit is turned down as a
        // whole, not applied up to its first bad pair.
        EXPECT_EQ(report.GetActiveSubItemCount(), 2) << misfit;
    }
}

TEST(ReportView, AnOwnerDataListAsksOnlyForTheRowsItShows) {
    CReportView view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto& report = view.GetReportCtrl();
    int requests = 0, highest = -1;
    // Stands in for the owner's data: it notes the highest row asked for and makes up the text
    // from the row number.
    report.SetItemCallback([&](ReportItem& item) {
        ++requests;
        highest = std::max(highest, item.item);
        item.text = QStringLiteral("row %1").arg(item.item);
    });
    report.ModifyStyle(0, CReportCtrl::OwnerData);
    report.DefineSubItem(0, QStringLiteral("Tutorial"), 200, CReportCtrl::TextColumnFormat);
    report.ActivateSubItem(0, 0);
    report.SetItemCount(100000);
    EXPECT_EQ(report.GetItemCount(), 100000);
    report.repaint();
    QTest::qWait(50);
    EXPECT_GT(requests, 0);
    // A view 300 pixels high shows far fewer than 200 rows. The number of requests has a wider
    // limit, since the same row may be asked for more than once.
    EXPECT_LT(highest, 200);
    EXPECT_LT(requests, 2000);
    report.scrollToBottom();
    report.repaint();
    // Rows near the last one, 99999, are asked for only after scrolling there.
    EXPECT_GT(highest, 99900);
}

TEST(ReportView, AnEmptyListShowsItsTextAndSelectionsAreWalkedInOrder) {
    TreeReportView view;
    auto& report = view.GetReportCtrl();
    report.SetEmptyText(QStringLiteral("No sessions"));
    report.ModifyStyle(0, 0x432);
    grabToPng(&view, QStringLiteral("report-view-empty"));
    EXPECT_EQ(report.GetFirstSelectedItem(), CReportCtrl::NoItem);
    for (const char* key : {"x", "y", "z"})
        view.AddParent(QString::fromLatin1(key), QStringLiteral("n"), QStringLiteral("1"), false);
    // Row 2 is selected before row 0, so the walk below proves that it goes by row number and not
    // by the order of selecting.
    report.selectionModel()->select(report.model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    report.selectionModel()->select(report.model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(report.GetFirstSelectedItem(), 0);
    EXPECT_EQ(report.GetNextSelectedItem(0), 2);
    EXPECT_EQ(report.GetNextSelectedItem(2), CReportCtrl::NoItem);
    EXPECT_TRUE(report.DeleteItem(1));
    EXPECT_EQ(view.Keys(), QStringList({"x", "z"}));
    report.DeleteAllItems();
    EXPECT_EQ(report.GetItemCount(), 0);
}

// The header keeps what it has measured of its titles; it is as high and its sections want the
// widths a tree view's own header gives the same titles, also once a title or the font changes.
TEST(ReportView, TheHeaderMeasuresItsTitlesAsATreeViewsOwnAlsoAfterTheyChange) {
    TreeReportView view;
    CReportCtrl& report = view.GetReportCtrl();
    // The reference: a stock tree view over a model with the same three titles and no rows, since
    // only the headers are compared.
    QStandardItemModel titles(0, 3);
    titles.setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Name"), QStringLiteral("Size")});
    QTreeView plain;
    plain.setModel(&titles);
    plain.resize(500, 300);
    plain.show();
    // Compares the size hint of the whole header and that of each section; the text passed in
    // names the step at which they differ.
    const auto expectAlike = [&](const char* when) {
        EXPECT_EQ(report.GetHeaderCtrl()->sizeHint(), plain.header()->sizeHint()) << when;
        for (int section = 0; section < 3; ++section)
            EXPECT_EQ(report.GetHeaderCtrl()->sectionSizeHint(section),
                      plain.header()->sectionSizeHint(section))
                << when << ", section " << section;
    };
    expectAlike("at first");
    view.AddParent(QStringLiteral("1"), QStringLiteral("SCOTT"), QStringLiteral("10"), false);
    report.DeleteAllItems();
    expectAlike("after a refill");
    // A second line makes the header higher, so a measurement kept from the old title would show
    // in the size hint.
    const QString twoLines = QStringLiteral("Name of the\nsession's user");
    report.DefineSubItem(1, twoLines, 120, CReportCtrl::TextColumnFormat);
    titles.setHeaderData(1, Qt::Horizontal, twoLines);
    expectAlike("with a title of two lines");
    QFont larger = report.GetHeaderCtrl()->font();
    // The two-line title stays in place, and both headers get the same font, so a difference can
    // only come from sizes measured in the old one.
    larger.setPointSize(larger.pointSize() + 6);
    report.GetHeaderCtrl()->setFont(larger);
    plain.header()->setFont(larger);
    expectAlike("in a larger font");
}

} // namespace
