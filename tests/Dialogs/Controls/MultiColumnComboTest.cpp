/*
 * Checks a combo box whose rows have several columns, one supplying the value and another the text
 * shown in the edit. Rows go in as lists of strings after the columns have been set up. The tests
 * then select, type or set a value and compare what the edit shows with what GetWindowText reads
 * back. Column widths, row changes, sorting and the dropped list with its titles are covered as
 * well.
 */
#include "Dialogs/Controls/MultiColumnComboBox/CMultiColumnComboBox.h"
#include "support/Screens.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The execution wizard's form: four columns, value column 0, display column 2.
struct WizardBox {
    // The format comes first, since it fixes the number of columns that the widths, titles and
    // rows then fill. Rows 1 and 2 have display texts that differ only by case, which the
    // read-back test depends on.
    WizardBox() {
        box.FormatComboBox(4, 0, 2);
        box.SetColumnWidth({125, 100, 60, 200});
        box.SetColumnAlignStyle({0, 0, 0, 0});
        box.SetColumnTitle({QStringLiteral("Value"), QStringLiteral("Type"), QStringLiteral("Name"),
                            QStringLiteral("Comment")});
        box.AddRow(
            {QStringLiteral("10"), QStringLiteral("NUMBER"), QStringLiteral("P_ID"), QStringLiteral("key")});
        box.AddRow({QStringLiteral("'x'"), QStringLiteral("VARCHAR2"), QStringLiteral("p_name"), QString()});
        box.AddRow({QStringLiteral("20"), QStringLiteral("NUMBER"), QStringLiteral("P_NAME"),
                    QStringLiteral("twin")});
    }
    CMultiColumnComboBox box;
};

TEST(MultiColumnCombo, TheEditShowsTheDisplayTextAndReadsBackTheValue) {
    WizardBox w;
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A visible column takes its width plus 1, and 6 more pixels and a scroll bar are added. Here
    // that is 126 + 101 + 61 + 201 + 6 = 495 plus the scroll bar.
    EXPECT_EQ(w.box.GetTotalWidth(), scrollBar + 6 + 126 + 101 + 61 + 201);

    const struct {
        const char* action;
        QString input;
        QString shown;
        QString windowText;
    } cases[] = {
        {"select", QStringLiteral("0"), QStringLiteral("P_ID"), QStringLiteral("10")},
        {"set", QStringLiteral("'x'"), QStringLiteral("p_name"), QStringLiteral("'x'")},
        {"set", QStringLiteral("99"), QString(), QString()},
        {"type", QStringLiteral("free text"), QStringLiteral("free text"), QStringLiteral("free text")},
        // Two rows show "p_name" ignoring case: the first one's value.
        {"type", QStringLiteral("P_NAME"), QStringLiteral("P_NAME"), QStringLiteral("'x'")},
        {"select", QStringLiteral("2"), QStringLiteral("P_NAME"), QStringLiteral("'x'")},
    };
    // The cases run in order on the same box. Setting "99", which no row has as its value, empties
    // the edit. Text that matches no display text reads back as itself. The last case selects row
    // 2, whose value is 20, and still reads 'x', because row 1 is the first whose display text
    // matches "P_NAME" without regard to case.
    for (const auto& c : cases) {
        const QString action = QString::fromLatin1(c.action);
        if (action == QLatin1String("select"))
            w.box.setCurrentIndex(c.input.toInt());
        else if (action == QLatin1String("set"))
            w.box.SetWindowText(c.input);
        else
            w.box.lineEdit()->setText(c.input);
        EXPECT_EQ(w.box.lineEdit()->text(), c.shown) << c.action << " " << qPrintable(c.input);
        EXPECT_EQ(w.box.GetWindowText(), c.windowText) << c.action << " " << qPrintable(c.input);
    }
}

TEST(MultiColumnCombo, AHiddenValueColumnAddsNothingAndStillGivesTheValue) {
    CMultiColumnComboBox box;
    box.FormatComboBox(3, 0, 1);
    box.SetColumnWidth({0, 80, 40});
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A column of width 0 loses its extra pixel too, so the sum is 6 + 81 + 41 = 128 plus the
    // scroll bar.
    EXPECT_EQ(box.GetTotalWidth(), scrollBar + 6 + 81 + 41);
    box.AddRow({QStringLiteral("v1"), QStringLiteral("First"), QStringLiteral("a")});
    box.setCurrentIndex(0);
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("First"));
    EXPECT_EQ(box.GetWindowText(), QStringLiteral("v1"));
    EXPECT_EQ(box.GetCurColumnItem(0), QStringLiteral("v1"));
    // Three columns are numbered 0 to 2. Column 3 gives no value, which a caller can tell from an
    // empty text.
    EXPECT_EQ(box.GetCurColumnItem(3), std::nullopt);
}

TEST(MultiColumnCombo, AReplacedRowKeepsItsItemStringAndASortedBoxKeepsTheColumnsInStep) {
    WizardBox w;
    w.box.setCurrentIndex(0);
    EXPECT_EQ(w.box.ReplaceRow(0, {QStringLiteral("11"), QStringLiteral("NUMBER"), QStringLiteral("P_ID"),
                                   QStringLiteral("changed")}),
              1);
    // Row 7 does not exist, so the call returns 0 where a successful replace returns 1.
    EXPECT_EQ(w.box.ReplaceRow(7, {}), 0);
    // The item string keeps the value the row was added with, 10, while column 0 now holds 11.
    // Code that needs the current value has to read the column.
    EXPECT_EQ(w.box.ItemString(0), QStringLiteral("10"));
    EXPECT_EQ(w.box.GetCurColumnItem(0), QStringLiteral("11"));
    EXPECT_EQ(w.box.GetCurColumnItem(3), QStringLiteral("changed"));
    EXPECT_EQ(w.box.lineEdit()->text(), QStringLiteral("P_ID"));
    w.box.DeleteString(1);
    // With row 1 gone the former row 2 moves up, and its column texts must move with it.
    EXPECT_EQ(w.box.ColumnText(1, 2), QStringLiteral("P_NAME"));
    w.box.ResetContent();
    EXPECT_EQ(w.box.count(), 0);
    // An emptied box has no current row, so even column 0 gives no value.
    EXPECT_EQ(w.box.GetCurColumnItem(0), std::nullopt);

    CMultiColumnComboBox sorted;
    // Sorting is switched on before the rows arrive, so each insert may land ahead of earlier
    // rows: "a" is added second and ends at position 0.
    sorted.SetSorted(true);
    sorted.FormatComboBox(2, 0, 1);
    for (const char* value : {"m", "a", "z", "c"})
        sorted.AddRow({QString::fromLatin1(value), QStringLiteral("shown ") + QString::fromLatin1(value)});
    // Every display text was built from its own value. A row whose columns had been left behind by
    // the sort would pair, say, "a" with "shown m".
    for (int row = 0; row < sorted.count(); ++row)
        EXPECT_EQ(sorted.ColumnText(row, 1), QStringLiteral("shown ") + sorted.ItemString(row));
    EXPECT_EQ(sorted.ItemString(0), QStringLiteral("a"));
}

TEST(MultiColumnCombo, TheDroppedListShowsTheColumnsUnderTheirTitles) {
    WizardBox w;
    w.box.resize(200, 24);
    w.box.show();
    w.box.showPopup();
    // Leaves the event loop running for 50 ms so that the popup can be laid out and shown.
    QTest::qWait(50);
    auto* list = qobject_cast<QTreeView*>(w.box.view());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->header()->isVisible());
    // The box is 200 pixels wide, but its list must be wide enough for all the columns, more than
    // 495 pixels.
    EXPECT_GE(list->window()->width(), w.box.GetTotalWidth());
    grabToPng(list->window(), QStringLiteral("multi-column-combo"));
    w.box.hidePopup();
    // The titles belong to the open list, so closing the popup hides the header again.
    EXPECT_FALSE(list->header()->isVisible());
}

} // namespace
