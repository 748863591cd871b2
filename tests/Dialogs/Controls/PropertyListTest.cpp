/*
 * Checks a property list that edits the value of its current row in place, through a choice box, a
 * text edit or a button that opens the colour dialog. Which control appears depends on the kind
 * number given to the item: 0, 1 or 2 here. Changes are written into the item itself, so the tests
 * act on the control and then read the item. Most of them share a window with five rows and a
 * button that takes the focus when editing is cancelled.
 */
#include "Dialogs/Controls/APropertyListEdit.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "support/Screens.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(PropertyList, ChoiceListsKeepALastChoiceWithoutItsBar) {
    const struct {
        const char* list;
        QStringList choices;
    } cases[] = {
        {"a|b", {"a", "b"}},
        {"a|b|", {"a", "b"}},
        {"", {}},
        {"a||b|", {"a", "", "b"}},
    };
    // A bar at the very end adds no choice, so "a|b|" equals "a|b". An empty choice between two
    // bars is kept, as in "a||b|" with its three entries, and an empty string gives no choices at
    // all.
    for (const auto& c : cases)
        EXPECT_EQ(CPropertyList::Choices(QString::fromLatin1(c.list)), c.choices) << c.list;
}

// The items are owned by the vector and the list gets plain pointers to them. Tests can therefore
// read an edited value straight from rows, at the same index as the line in the list.
struct PropertyWindow {
    PropertyWindow() {
        list = new CPropertyList(&window);
        list->setGeometry(0, 0, 300, 200);
        navigator = new QPushButton(QStringLiteral("Grid"), &window);
        navigator->setGeometry(0, 210, 100, 24);
        list->SetCancelNavigator(navigator);
        rows.push_back(std::make_unique<CPropertyItem>(QStringLiteral("Mode"), QStringLiteral("unknown"), 0,
                                                       QStringLiteral("on|off")));
        rows.push_back(
            std::make_unique<CPropertyItem>(QStringLiteral("Name"), QStringLiteral("Smith"), 1, QString()));
        rows.push_back(
            std::make_unique<CPropertyItem>(QStringLiteral("Size"), QStringLiteral("12"), 1, QString()));
        rows.push_back(std::make_unique<CPropertyItem>(QStringLiteral("Colour"),
                                                       QStringLiteral("RGB(10,20,30)"), 2, QString()));
        rows.push_back(
            std::make_unique<CPropertyItem>(QStringLiteral("Back"), QStringLiteral("blue"), 2, QString()));
        for (auto& row : rows)
            list->AddPropertyItem(row.get());
        window.resize(300, 240);
        window.show();
        window.activateWindow();
        // The focus checks below need an active window. EXPECT is used because the ASSERT macros
        // return from the function and cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    CPropertyList* list;
    QPushButton* navigator;
    std::vector<std::unique_ptr<CPropertyItem>> rows;
};

TEST(PropertyList, AValueNotAmongTheChoicesSelectsTheEmptyEntryAndAChoiceIsWrittenBack) {
    PropertyWindow w;
    w.list->setCurrentRow(0);
    QComboBox* box = w.list->ChoiceBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The two choices "on" and "off" follow an empty entry at 0, which makes three. "unknown" is
    // neither of them and so selects 0, and index 2 is "off".
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), 0);
    box->setCurrentIndex(2);
    EXPECT_EQ(w.rows[0]->Value(), QStringLiteral("off"));
    grabToPng(&w.window, QStringLiteral("property-list"));
}

TEST(PropertyList, EscapeRestoresTheValueAndEnterMovesToTheNextRow) {
    PropertyWindow w;
    w.list->setCurrentRow(1);
    APropertyListEdit* edit = w.list->Edit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("-Jones"));
    // The item follows the edit as the keys arrive, without waiting for Enter.
    EXPECT_EQ(w.rows[1]->Value(), QStringLiteral("Smith-Jones"));
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape has to undo a value already written to the item, so the text from before the edit
    // began is put back. The focus then goes to the button set as the cancel navigator.
    EXPECT_EQ(w.rows[1]->Value(), QStringLiteral("Smith"));
    EXPECT_TRUE(w.navigator->hasFocus());

    w.list->setCurrentRow(1);
    // Row 1 may still be the current one after Escape, and setting the same row again signals no
    // change in Qt. The control is therefore asked for explicitly.
    w.list->ShowInPlaceControl();
    QTest::keyClick(w.list->Edit(), Qt::Key_Return);
    EXPECT_EQ(w.list->currentRow(), 2);
    // Enter leads to row 2 with its editor already open on that row's value.
    EXPECT_EQ(w.list->Edit()->text(), QStringLiteral("12"));
}

TEST(PropertyList, TheColourDialogStartsAtTheValueOrAtBlack) {
    PropertyWindow w;
    const struct {
        int row;
        QColor start;
    } cases[] = {{3, QColor(10, 20, 30)}, {4, QColor(Qt::black)}};
    for (const auto& c : cases) {
        w.list->setCurrentRow(c.row);
        QPushButton* dots = w.list->DotsButton();
        ASSERT_NE(dots, nullptr);
        ASSERT_TRUE(dots->isVisible());
        QColor seen;
        // Has to be armed before the click, because the click does not return until the dialog
        // closes. For the same reason the reference to seen is still valid when the action runs.
        whenModalOpens<QColorDialog>([&seen](QColorDialog* dialog) {
            seen = dialog->currentColor();
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        dots->click();
        // "RGB(10,20,30)" is read back into a colour. "blue" is not in that form, so the dialog
        // starts at black.
        EXPECT_EQ(seen, c.start) << c.row;
        EXPECT_EQ(w.rows[std::size_t(c.row)]->Value(), QStringLiteral("RGB(1,2,3)"));
        // The button goes away once a colour has been accepted, and selecting the next row brings
        // it up again.
        EXPECT_FALSE(dots->isVisible());
    }
}

TEST(PropertyList, TheDividerStaysTenPixelsFromEitherSide) {
    PropertyWindow w;
    QWidget* area = w.list->viewport();
    // Paints at once, so the divider is read after a paint and not before the first one.
    w.list->repaint();
    const int divider = w.list->Divider();
    EXPECT_EQ(divider, area->width() / 2);
    for (int target : {-50, area->width() + 50}) {
        // The press lands 2 pixels to the right of the divider and still takes hold of it. The
        // position is read anew in each round because the first drag leaves it at 10.
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(w.list->Divider() + 2, 5));
        // Built by hand so that the left button counts as held during the move. The target lies 50
        // pixels outside the area on either side, and the divider must stop at 10 or at the width
        // minus 10.
        QMouseEvent move(QEvent::MouseMove, QPointF(target, 5), area->mapToGlobal(QPointF(target, 5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(target, 5));
        EXPECT_EQ(w.list->Divider(), target < 0 ? 10 : area->width() - 10);
    }
}

} // namespace
