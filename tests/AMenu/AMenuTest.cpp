/*
 * Checks a popup menu whose items are built from command numbers: the command supplies caption and
 * picture, flags set the enabled and ticked state, and lookup, clearing and tracking work on the
 * result. The fixture gives each test a fresh menu, but the selected-node probe and the command
 * router are set on the class, so they outlive a test unless they are reset. Pictures are compared
 * as rendered pixels. Some tests show the menu and send it input, so they need a running Qt
 * application.
 */
#include "AMenu/AMenu.h"

#include "AMenu/MenuCommandTable.h"
#include "platform/Strings.h"
#include "platform/gui/MenuImages.h"
#include "support/Screens.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Both sides of a comparison go through the same size and pixel format, since QIcon has no
// equality operator and QImage treats different formats as unequal.
QImage picture(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An image without pixels also counts as transparent, so a caller must first make sure that the
// icon is not null.
bool fullyTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

class AMenuTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Probes and routers set by the tests capture locals by reference. Clearing them here,
        // which also happens after a failed ASSERT, keeps a later test from calling into a dead
        // stack frame.
        AMenu::SetSelectedNodeProbe({});
        AMenu::SetCommandRouter({});
    }
    AMenu menu;
};

struct CaptionCase {
    int command;
    int captionId; // 0: the command's own caption
    const char* caption;
    int image; // kNoImage: no picture
};

// Items pile up in one menu, so the row number in the table is also the action's index. The checks
// after the loop rely on that: rows 3 and 4 are the window commands, row 10 is the blank picture.
TEST_F(AMenuTest, ItemsTakeCaptionAndPictureFromTheirCommand) {
    const CaptionCase cases[] = {
        {32848, 0, "Refresh current node\tF5", 2},
        {32843, 0, "&Insert a new object\tAlt+i", 9},
        {1132, 0, "What´s this ?", 34},
        {297, 0, "Ne&xt Window", 29},
        {298, 0, "P&revious Window", 30},
        {32952, 0, "&Close", 18},
        {57602, 0, "&Close", 18},
        {57643, 0, "&Undo\tCtrl+Z", 45},
        {1124, 0, "Delete\tDel", kNoImage},
        {829, 0, "Set tablespace online", kNoImage},
        {32796, 0, "Print Pre&view", MenuImages::kBlank},
        // Another caption keeps the command's picture.
        {32848, 5114, "Databasemonitor", 2},
        {8729, 1091, "&Makromanager", kNoImage},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.command);
        const QAction* action = menu.AppendMenuItem(c.command, c.captionId);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(menu.actions().last(), action);
        EXPECT_EQ(action->data().toInt(), c.command);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isChecked());
        if (c.image == kNoImage) {
            EXPECT_TRUE(action->icon().isNull());
        } else {
            ASSERT_FALSE(action->icon().isNull());
            EXPECT_EQ(picture(action->icon()), picture(MenuImages::table.icon(c.image)));
        }
    }
    // Next and previous window show one picture; the blank picture is there but shows nothing.
    EXPECT_EQ(picture(menu.actions()[3]->icon()), picture(menu.actions()[4]->icon()));
    EXPECT_TRUE(fullyTransparent(picture(menu.actions()[10]->icon())));
}

TEST_F(AMenuTest, EveryCommandHasItsCaptionString) {
    for (const MenuCommandRow& row : MenuCommandRows()) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports every bad row by its
        // command number.
        EXPECT_FALSE(Strings::english(row.captionId).isEmpty()) << row.commandId;
        EXPECT_TRUE(row.imageIndex == kNoImage ||
                    (row.imageIndex >= 0 && row.imageIndex < MenuImages::table.count()))
            << row.commandId;
    }
}

// An unknown command gives null and leaves the menu unchanged, so code that uses the returned
// action has to allow for null.
TEST_F(AMenuTest, UnknownCommandAppendsNothing) {
    EXPECT_EQ(menu.AppendMenuItem(32775), nullptr);
    EXPECT_EQ(menu.AppendMenuItem(0), nullptr);
    EXPECT_TRUE(menu.actions().isEmpty());
}

struct FlagCase {
    const char* name;
    AMenu::SelectedNode selected;
    // When false, no probe is installed and the selected value is ignored.
    bool probe;
    int needsConnection, checked, gray;
    bool enabled, isChecked;
};

// A command that needs a connection is grayed only when the probe answers WithoutConnection; with
// None, or with no probe, it stays enabled. Gray and checked are independent, as the last row
// shows with an item that is ticked but disabled.
TEST_F(AMenuTest, FlagsGrayAndTickTheItem) {
    using S = AMenu::SelectedNode;
    const FlagCase cases[] = {
        {"no flags", S::WithoutConnection, true, 0, 0, 0, true, false},
        {"gray", S::WithConnection, true, 0, 0, 1, false, false},
        {"checked", S::None, true, 0, 1, 0, true, true},
        {"needs connection, folder selected", S::WithoutConnection, true, 1, 0, 0, false, false},
        {"needs connection, connected node", S::WithConnection, true, 1, 0, 0, true, false},
        {"needs connection, nothing selected", S::None, true, 1, 0, 0, true, false},
        {"needs connection, no work bar", S::None, false, 1, 0, 0, true, false},
        {"checked and gray", S::WithConnection, true, 0, 1, 1, false, true},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.probe)
            AMenu::SetSelectedNodeProbe([&c] { return c.selected; });
        else
            AMenu::SetSelectedNodeProbe({});
        // The same command is appended once per row, so the checks use the returned action; a
        // lookup by command could not tell the duplicates apart.
        const QAction* action = menu.AppendMenuItem(32852, 0, c.needsConnection, c.checked, c.gray);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), c.enabled);
        EXPECT_EQ(action->isChecked(), c.isChecked);
    }
}

TEST_F(AMenuTest, SeparatorsSubmenusAndStateByCommand) {
    menu.AppendMenuItem(32848);
    menu.addSeparator();
    AMenu* editors = menu.AppendPopupMenu(QStringLiteral("SQL editors"));
    editors->AppendMenuItem(32913);
    editors->AppendMenuItem(32914);
    menu.AppendMenuItem(32845);

    ASSERT_EQ(menu.actions().size(), 4);
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
    EXPECT_EQ(menu.actions()[2]->menu(), editors);
    // The lookup descends into submenus: 32914 exists only inside the nested menu.
    EXPECT_EQ(menu.FindMenuItem(32914), editors->actions()[1]);
    // An action without data also reads as 0 through toInt(), so a lookup comparing numbers alone
    // would stop at the separator.
    EXPECT_EQ(menu.FindMenuItem(0), nullptr) << "separators carry no command";

    // The result says whether the command was found, not its former state: disabling and enabling
    // both give true, the unknown 32775 gives false.
    EXPECT_TRUE(menu.EnableMenuItem(32914, false));
    EXPECT_FALSE(editors->actions()[1]->isEnabled());
    EXPECT_TRUE(menu.EnableMenuItem(32914, true));
    EXPECT_TRUE(editors->actions()[1]->isEnabled());
    EXPECT_TRUE(menu.CheckMenuItem(32845, true));
    EXPECT_TRUE(menu.actions()[3]->isChecked());
    EXPECT_FALSE(menu.EnableMenuItem(32775, false));

    // The work bar's one menu is emptied for the next right click, submenus and all.
    QPointer<AMenu> gone = editors;
    // The submenu is destroyed during this call, not later in the event loop, so the editors
    // pointer must not be used from here on.
    menu.CreatePopupMenu();
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_TRUE(gone.isNull());
    menu.AppendMenuItem(32837);
    EXPECT_EQ(menu.actions().size(), 1);
}

struct TrackCase {
    const char* name;
    bool choose;
    int expected;
};

TEST_F(AMenuTest, TrackingAnswersTheChosenCommandAndRoutesItToTheOwner) {
    QWidget owner;
    menu.AppendMenuItem(32848);
    menu.addSeparator();
    menu.AppendMenuItem(32837);
    std::vector<std::pair<int, QWidget*>> routed;
    AMenu::SetCommandRouter([&routed](int id, QWidget* to) { routed.emplace_back(id, to); });

    for (const TrackCase& c : {TrackCase{"chosen", true, 32837}, TrackCase{"dismissed", false, 0}}) {
        SCOPED_TRACE(c.name);
        routed.clear();
        // Tracking blocks until the menu closes, so the input is queued beforehand and delivered
        // by the event loop running inside the call.
        QTimer::singleShot(0, &menu, [this, choose = c.choose] {
            if (choose) {
                // Index 2 is 32837, after the first item and the separator. Its geometry is read
                // here because the menu is laid out only once it is shown.
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[2]).center());
            } else {
                QTest::keyClick(&menu, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(menu.TrackPopupMenu(QPoint(40, 40), &owner), c.expected);
        if (c.expected != 0) {
            // The routing has already happened when tracking returns. ASSERT stops the test before
            // routed[0] is read from an empty list.
            ASSERT_EQ(routed.size(), 1u);
            EXPECT_EQ(routed[0], std::make_pair(c.expected, &owner));
        } else {
            EXPECT_TRUE(routed.empty());
        }
    }
}

TEST_F(AMenuTest, SampleContextMenuForALook) {
    AMenu::SetSelectedNodeProbe([] { return AMenu::SelectedNode::WithoutConnection; });
    menu.AppendMenuItem(32848);
    menu.AppendMenuItem(32837, 0, 1);
    menu.addSeparator();
    menu.AppendMenuItem(32843);
    menu.AppendMenuItem(32844);
    menu.AppendMenuItem(32845, 0, 0, 0, 1);
    menu.addSeparator();
    AMenu* editors = menu.AppendPopupMenu(QStringLiteral("SQL editors"));
    editors->AppendMenuItem(32913);
    menu.AppendMenuItem(32828);
    menu.AppendMenuItem(32796);
    menu.AppendMenuItem(1124);
    menu.AppendMenuItem(32877, 0, 0, 1);
    menu.addSeparator();
    menu.AppendMenuItem(32852);
    // Unlike TrackPopupMenu, popup() returns at once, which leaves the menu open for the grab; the
    // wait makes sure it is on screen first.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QString path = grabToPng(&menu, QStringLiteral("amenu-sample"));
    EXPECT_FALSE(QImage(path).isNull());
    menu.close();
}

} // namespace
