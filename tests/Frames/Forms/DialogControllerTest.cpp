/*
 * Checks how a controller fills a dialog from a list of items, with an in-memory set of controls
 * in place of real windows. A test describes an item, adds it, may read the main row, and then
 * submits, which reads the lists first and writes the controls after. The results are read from
 * the controls by their ids and from the recorded message boxes. Tests that need SQL run on a
 * MariaDB server; the others work on the controller and the controls alone.
 */
#include "Frames/Forms/ADialogController.h"
#include "Frames/Forms/MemoryControls.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace ControllerKind;

// A controller on a MariaDB connection whose main dialog lives in memory.
class DialogControllerTest : public ::testing::Test {
protected:
    // connect takes pointers to the texts, so they are copied into locals first, and it returns
    // false on success. The cursor is handed over to the controller, which owns it from then on.
    void Connect(const ServerSettings& server) {
        QString host = server.host, user = server.user, password = server.password, port = server.port;
        EXPECT_FALSE(connection.connect(&host, &user, &password, &port));
        controller.SetConnection(&connection);
        controller.SetMainDialog(&controls);
        controller.SetMainCursor(std::make_unique<AMySqlCursor>());
    }

    // Fills the shared item and returns it, so that a test can set further fields on the same
    // line. The controller knows nothing of it until Add is called.
    ADialogControllerItem& Item(int kind, int controlId, int column = -1) {
        item.kind = kind;
        item.controlId = controlId;
        item.column = column;
        return item;
    }
    // AddItem also resets the item for the next one, the kind to -1, but leaves its image as it
    // was.
    void Add() { controller.AddItem(item); }
    // The main row's read and its take, one after the other as the form's load has them.
    int LoadMainRow() {
        // The result is 1 when the statement ran, even if it found no row, and 0 when it failed.
        ADialogController::MainRow row = ADialogController::ReadMainRow(
            *controller.GetMainCursor(), &connection, controller.GetMainSelect());
        return controller.TakeMainRow(row);
    }
    // The lists' reads and the pass after them, one after the other as the form's load has them.
    void Submit(int alterMode) {
        // Mode 0 is create, which takes the items' default values; mode 1 is alter, which takes
        // the values of the main row. A test that wants those values calls LoadMainRow before it.
        controller.SubmitDatasToScreen(alterMode, ADialogController::ReadLists(controller.GetMainCursor(),
                                                                               controller.GetConnection(),
                                                                               controller.ListSelects()));
    }

    // The controller is given the addresses of the connection and the controls. Declared after
    // both, it is destroyed before them.
    AMySqlConnection connection;
    MemoryControls controls;
    ADialogController controller;
    ADialogControllerItem item;
    MessageRecorder boxes;
};

TEST_F(DialogControllerTest, ValuesDefaultsAndStatesOfTheKinds) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    Connect(server);
    // Items name their column counting from 1: column 1 is the empty text, 3 is '0', 4 is ' 1 '
    // with its blanks, and 6 is 'us'.
    controller.SetMainSelect(
        QStringLiteral("SELECT '' AS empty, 'USERS' AS ts, '0' AS expired, ' 1 ' AS flag, "
                       "REPEAT('x', 5000) AS comment, 'us' AS prefix"));
    Item(Edit, 1, 1).defaultValue = QStringLiteral("0");
    Add();
    Item(ComboBox, 2, 2).entries = {QStringLiteral("USERS_DATA"), QStringLiteral("USERS")};
    Add();
    Item(ComboBox, 3, 6).entries = {QStringLiteral("USERS_DATA"), QStringLiteral("USERS")};
    Add();
    Item(CheckBox, 4, 3).checkedText = QStringLiteral("1");
    item.uncheckedText = QStringLiteral("0");
    Add();
    Item(CheckButton, 5, 4);
    Add();
    // The field is control 6 and the arrows beside it are control 7, which receives the range and
    // the step.
    Item(SpinEdit, 6, 5).spinId = 7;
    item.SetRangeAndDelta(0, 999999999, 100);
    item.enabledInAlterMode = 0;
    Add();
    Item(PictureCombo, 8, 1).image = 64;
    Add();
    Item(PictureCombo, 9, 1).noNone = 1;
    Add();
    EXPECT_EQ(item.kind, -1);
    EXPECT_EQ(item.image, 64) << "the image is not cleared, the others are";

    // Create mode: defaults in place of the empty values; "<none>" offered and shown.
    Submit(0);
    controller.OnInitialUpdate();
    EXPECT_EQ(controls[1].text, QStringLiteral("0"));
    EXPECT_TRUE(controls[6].enabled);
    EXPECT_EQ(controls[7].upper, 999999999);
    EXPECT_EQ(controls[7].delta, 100);
    EXPECT_EQ(controls[8].entries, QStringList({QStringLiteral("<none>"), QString()}));
    EXPECT_EQ(controls.Shown(8), QStringLiteral("<none>"));
    EXPECT_EQ(controls[8].images.first(), 64);
    EXPECT_EQ(controls[9].entries, QStringList({QString()}));

    // Alter mode: the row's values, empty ones kept.
    ASSERT_EQ(LoadMainRow(), 1);
    // A text left from before shows that alter mode writes the empty value, and neither skips it
    // nor puts the default "0" there.
    controls[1].text = QStringLiteral("stale");
    Submit(1);
    EXPECT_EQ(controls[1].text, QString());
    EXPECT_EQ(controls.Shown(2), QStringLiteral("USERS"))
        << "the exact entry, not the first that begins with it";
    // 'us' equals no entry. Both entries begin with it when case is ignored, and USERS_DATA wins
    // because it stands first.
    EXPECT_EQ(controls.Shown(3), QStringLiteral("USERS_DATA"))
        << "no exact entry: the first prefix, any case";
    EXPECT_EQ(controls[4].check, 0);
    // The value ' 1 ' checks the button, so the blanks around it do not count.
    EXPECT_EQ(controls[5].check, 1);
    EXPECT_EQ(controls[6].text.size(), 5000) << "a value arrives whole";
    EXPECT_FALSE(controls[6].enabled);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join('\n'));
}

TEST_F(DialogControllerTest, CheckBoxesCompareWithTheTextTheirFlagNames) {
    // With compareChecked 0 a box is checked unless the value is the unchecked text; with 1 it is
    // checked only when the value is the checked text. "x" equals neither, so it gives 1 in the
    // first case and 0 in the second.
    const struct {
        QString value;
        int compareChecked;
        int state;
    } rows[] = {
        {"0", 0, 0}, {"1", 0, 1}, {"x", 0, 1}, {" 0 ", 0, 0}, {"1", 1, 1}, {"0", 1, 0}, {"x", 1, 0},
    };
    controller.SetMainDialog(&controls);
    for (const auto& row : rows) {
        // InitDatas empties the controller so that each row starts without the item of the row
        // before; the dialog is set anew after it.
        controller.InitDatas();
        controller.SetMainDialog(&controls);
        Item(CheckBox, 4).checkedText = QStringLiteral("1");
        item.uncheckedText = QStringLiteral("0");
        item.compareChecked = row.compareChecked;
        // Create mode shows the default value, so the value can be passed in this way and no
        // server is needed.
        item.defaultValue = row.value;
        Add();
        Submit(0);
        EXPECT_EQ(controls[4].check, row.state) << qPrintable(row.value) << " " << row.compareChecked;
    }
}

TEST_F(DialogControllerTest, AGrantedEntryTakesOnlyItsWholeTextFromTheAvailableList) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    Connect(server);
    // 'ABC' takes "abc" off this list, as case does not count, but leaves "ABCD"; 'DBA' leaves
    // "DBA_READER". An entry that merely begins with the granted text stays.
    Item(GroupLeftList, 10).entries = {QStringLiteral("ABCD"), QStringLiteral("abc"),
                                       QStringLiteral("DBA_READER"), QStringLiteral("RESOURCE")};
    Add();
    // Left list, buttons and right list are added in turn and become one group. Each button's id
    // is 20 plus its kind, which lets the checks below tell them apart.
    for (int kind : {GroupBackButton, GroupAllBackButton, GroupForwardButton, GroupAllForwardButton}) {
        Item(kind, 20 + kind);
        Add();
    }
    Item(GroupRightList, 11).listSelect = QStringLiteral("SELECT 'ABC' UNION ALL SELECT 'DBA'");
    Add();
    // Unsorted, the list keeps the order given above, which the expected list relies on.
    controls[10].sorted = false;
    Submit(1);
    EXPECT_EQ(controls[11].entries, QStringList({QStringLiteral("ABC"), QStringLiteral("DBA")}));
    EXPECT_EQ(controls[10].entries, QStringList({QStringLiteral("ABCD"), QStringLiteral("DBA_READER"),
                                                 QStringLiteral("RESOURCE")}));
    ASSERT_EQ(controller.GetCountGroup(), 1);
    const ADialogListBoxGroup* group = controller.GetGroup(0);
    EXPECT_EQ(group->leftList, 10);
    EXPECT_EQ(group->rightList, 11);
    EXPECT_EQ(group->backButton, 20 + GroupBackButton);
    EXPECT_EQ(group->allForwardButton, 20 + GroupAllForwardButton);

    // Loading again makes the same one group.
    Submit(1);
    EXPECT_EQ(controller.GetCountGroup(), 1);
}

TEST_F(DialogControllerTest, MovedEntriesLeaveTheRestInOrder) {
    controller.SetMainDialog(&controls);
    // Entries, images and selected run side by side, one element for each entry, and must have the
    // same length.
    controls[1].entries = {"A", "B", "C", "D", "E", "F"};
    controls[1].images = {-1, -1, -1, -1, -1, -1};
    controls[1].selected = {false, true, false, true, true, false};
    controls[2].sorted = true;
    controls[2].entries = {"C2"};
    controls[2].images = {-1};
    controls[2].selected = {false};
    // It replaces the selected "E" and shows that a text of 300 characters is moved and read
    // without being cut.
    const QString longEntry(300, QLatin1Char('L'));
    controls[1].entries[4] = longEntry;
    EXPECT_EQ(controller.GetSelectedListBoxArray(1), QStringList({"B", "D", longEntry}));
    // Taking out an entry moves the later ones up: once B at 1 is gone, D sits at 2 instead of 3.
    // The selected neighbours at 3 and 4 would show an entry skipped on the way. The target is
    // sorted, so B lands before C2.
    controller.MoveSelectedEntries(1, 2);
    EXPECT_EQ(controls[1].entries, QStringList({"A", "C", "F"}));
    EXPECT_EQ(controls[2].entries, QStringList({"B", "C2", "D", longEntry}));
    EXPECT_TRUE(controller.GetSelectedListBoxArray(1).isEmpty());
    // Goes by no selection, and the entries arrive behind A, C and F in the order they had.
    controller.MoveAllEntries(2, 1);
    EXPECT_TRUE(controls[2].entries.isEmpty());
    QStringList all = {"first"};
    // Appends to the array, so "first" stays in front.
    controller.PutListBoxIntoStringArray(all, 1);
    EXPECT_EQ(all, QStringList({"first", "A", "C", "F", "B", "C2", "D", longEntry}));
    EXPECT_EQ(controller.GetListBoxArray(1).size(), 7);
}

TEST_F(DialogControllerTest, ListStatementsOfAnotherShapeOrThatFailSayItAndThePassGoesOn) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    Connect(server);
    // Two columns where a list takes one. Three kinds of control refuse this, each in its own
    // words; the fourth statement is refused by the server instead.
    Item(ListBox, 1).listSelect = QStringLiteral("SELECT 'a', 'b'");
    Add();
    Item(ComboBox, 2).listSelect = QStringLiteral("SELECT 'a', 'b'");
    Add();
    Item(PictureCombo, 3).listSelect = QStringLiteral("SELECT 'a', 'b'");
    Add();
    Item(PictureCombo, 4).listSelect = QStringLiteral("SELECT nothing FROM no_such_table");
    Add();
    // Added last, so its text appears only if the pass went on after the four failures.
    Item(Edit, 5).defaultValue = QStringLiteral("after");
    Add();
    Submit(0);
    ASSERT_EQ(boxes.count(), 4) << qPrintable(boxes.texts().join('\n'));
    EXPECT_EQ(boxes.texts()[0],
              QStringLiteral("Only 1 select is allowed for select listbox in the dialog controller."));
    EXPECT_EQ(boxes.texts()[1],
              QStringLiteral("Only 1 select is allowed for select combobox in the dialog controller."));
    EXPECT_EQ(boxes.texts()[2],
              QStringLiteral("Only 1 select is allowed for select combox in the dialog controller."));
    EXPECT_EQ(boxes.boxes()[3].caption, QStringLiteral("Korvane Error")) << qPrintable(boxes.texts()[3]);
    EXPECT_EQ(controls[4].entries, QStringList({QStringLiteral("<none>")}));
    EXPECT_EQ(controls[4].current, -1);
    EXPECT_EQ(controls[5].text, QStringLiteral("after"));

    // A failing main SELECT: the cursor's box, nothing loaded.
    boxes.clear();
    controller.SetMainSelect(QStringLiteral("SELECT nothing FROM no_such_table"));
    EXPECT_EQ(LoadMainRow(), 0);
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(DialogControllerTest, AMissingRowLeavesTheValuesEmpty) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    Connect(server);
    controller.SetMainSelect(QStringLiteral("SELECT 'x' FROM DUAL WHERE 1 = 0"));
    Item(Edit, 1, 1);
    Add();
    controls[1].text = QStringLiteral("before");
    // No row is not an error: the take returns 1, and the field is then written empty over
    // "before".
    ASSERT_EQ(LoadMainRow(), 1);
    Submit(1);
    EXPECT_EQ(controls[1].text, QString());
}

TEST_F(DialogControllerTest, TheLimitsOfItemsAndGroupsSayTheirMessages) {
    controller.SetMainDialog(&controls);
    // One item more than the limit: the last is refused with a message and the count stays at the
    // limit.
    for (int i = 0; i < ADialogController::MaxItems + 1; ++i) {
        Item(Edit, i);
        Add();
    }
    EXPECT_EQ(controller.GetCountItem(), ADialogController::MaxItems);
    EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("MAXCONTROLLERITEMS reached.")}));

    boxes.clear();
    controller.InitDatas();
    controller.SetMainDialog(&controls);
    // Eleven pairs of lists, one more than the ten groups allowed. The tenth pair has the ids 118
    // and 119.
    for (int group = 0; group < 11; ++group) {
        Item(GroupLeftList, 100 + 2 * group);
        Add();
        Item(GroupRightList, 101 + 2 * group).listSelect = QStringLiteral("SELECT 'granted'");
        Add();
    }
    Item(Edit, 1).defaultValue = QStringLiteral("unset");
    Add();
    // The lists past the limit are not read: the pass never reaches them.
    const std::vector<ADialogController::ListSelect> selects = controller.ListSelects();
    ASSERT_EQ(selects.size(), 10u);
    // Items count from 0 and right lists have the odd places, so the tenth is item 19; the
    // eleventh, item 21, is not among the selects.
    EXPECT_EQ(selects.back().item, 19u) << "the tenth group's right list";
    Submit(0);
    EXPECT_EQ(controller.GetCountGroup(), 10);
    EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("You are at the limit of controlled list boxes")}));
    // The field would show "unset" had the pass gone on past the refused group.
    EXPECT_EQ(controls[1].text, QString()) << "items after the eleventh group stay unset";
}

} // namespace
