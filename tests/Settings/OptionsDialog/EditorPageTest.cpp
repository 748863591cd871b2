#include "OptionsDialogFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <vector>

namespace {

QString name(const char* text) {
    return QString::fromLatin1(text);
}

struct RadioGroup {
    std::vector<const char*> buttons;
    int firstOption;
};

const RadioGroup tabs{{"radio1090", "radio1091"}, Option::InsertTabs};
const RadioGroup brackets{{"radio1100", "radio1097", "radio1098"}, Option::IndentNo};
const RadioGroup endOfLine{{"radio1104", "radio1101", "radio1102", "radio1103"}, Option::EndOfLineAuto};

} // namespace

TEST_F(OptionsDialogTest, EachSourceTypeBoxStandsForItsOwnOption) {
    struct Case {
        const char* box;
        int option;
    };
    const Case cases[] = {{"check1063", 24}, {"check1086", 33}, {"check1072", 34}, {"check1109", 38},
                          {"check1076", 39}, {"check1077", 40}, {"check1084", 47}};
    for (const Case& c : cases) {
        for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i)
            option(i) = QStringLiteral("0");
        open();
        showPage(Editor);
        click(Editor, name(c.box));
        pressOk();
        for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i)
            EXPECT_EQ(option(i), i == c.option ? "1" : "0") << c.box << " option " << i;
    }
}

TEST_F(OptionsDialogTest, SelectAllAndUnselectAllSetEverySourceType) {
    for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i)
        option(i) = i % 3 ? QStringLiteral("1") : QStringLiteral("0");
    open();
    showPage(Editor);
    click(Editor, QStringLiteral("button1000"));
    EXPECT_TRUE(control<QCheckBox>(Editor, QStringLiteral("check1084"))->isChecked());
    pressOk();
    for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i)
        EXPECT_EQ(option(i), "1") << i;

    open();
    showPage(Editor);
    click(Editor, QStringLiteral("button1085"));
    EXPECT_FALSE(control<QCheckBox>(Editor, QStringLiteral("check1063"))->isChecked());
    pressOk();
    for (int i = Option::FirstSourceType; i <= Option::LastSourceType; ++i)
        EXPECT_EQ(option(i), "0") << i;
}

TEST_F(OptionsDialogTest, ARadioGroupShowsItsFirstOptionThatIsOne) {
    struct Case {
        const RadioGroup* group;
        std::vector<const char*> values;
        int checked; // -1: no button
    };
    const Case cases[] = {
        {&tabs, {"0", "1"}, 1},
        {&tabs, {"1", "1"}, 0},
        {&brackets, {"0", "1", "1"}, 1},
        {&brackets, {"0", "0", "0"}, -1},
        {&endOfLine, {"0", "0", "0", "1"}, 3},
        {&endOfLine, {"0", "", "yes", "0"}, -1},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.values.size(); ++i)
            option(c.group->firstOption + int(i)) = name(c.values[i]);
        open();
        showPage(Editor);
        for (std::size_t i = 0; i < c.group->buttons.size(); ++i)
            EXPECT_EQ(control<QRadioButton>(Editor, name(c.group->buttons[i]))->isChecked(),
                      int(i) == c.checked)
                << c.group->buttons[i];
        pressOk();
        // Untouched, a group is stored as "1" for the button shown and "0" for the others; a group
        // without a checked button keeps its values.
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const QString expected = c.checked < 0
                                         ? name(c.values[i])
                                         : (int(i) == c.checked ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(option(c.group->firstOption + int(i)), expected) << c.group->buttons[i];
        }
    }
}

TEST_F(OptionsDialogTest, AClickedRadioButtonIsStoredAsOneAndTheOthersAsZero) {
    for (const RadioGroup* group : {&tabs, &brackets, &endOfLine}) {
        for (std::size_t i = 0; i < group->buttons.size(); ++i)
            option(group->firstOption + int(i)) = QStringLiteral("0");
        open();
        showPage(Editor);
        const std::size_t last = group->buttons.size() - 1;
        click(Editor, name(group->buttons[0]));
        click(Editor, name(group->buttons[last]));
        EXPECT_FALSE(control<QRadioButton>(Editor, name(group->buttons[0]))->isChecked());
        pressOk();
        for (std::size_t i = 0; i < group->buttons.size(); ++i)
            EXPECT_EQ(option(group->firstOption + int(i)), i == last ? "1" : "0") << group->buttons[i];
    }
}

TEST_F(OptionsDialogTest, TheTabSizeTakesAtMostTwoDigits) {
    option(Option::TabSize) = QStringLiteral("4");
    open();
    showPage(Editor);
    auto* size = control<QLineEdit>(Editor, QStringLiteral("edit1492"));
    EXPECT_EQ(size->text(), "4");
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("a0-8 3x"));
    EXPECT_EQ(size->text(), "08");
    pressOk();
    EXPECT_EQ(option(Option::TabSize), "08");
}

TEST_F(OptionsDialogTest, TheEditorFlagsAreShownAndStored) {
    const FlagBox flags[] = {{"check1096", Option::ShowTabs},
                             {"check1099", Option::AutoIndent},
                             {"check1105", Option::WordWrapping},
                             {"check1106", Option::ShowSelectionMargin},
                             {"check1107", Option::BackspaceAtStartOfLine},
                             {"check1108", Option::SpaceBeforeLeftParanthese}};
    expectFlagsShownAndStored(Editor, flags);
}
