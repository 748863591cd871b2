#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CLabel.h"
#include "OptionsDialogFixture.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

constexpr FlagBox generalFlags[] = {
    {"check279", Option::ConnectAtStartup},
    {"check280", Option::SimulateToolbarBackground},
    {"check282", Option::DrawWindowsXPMenuStyle},
    {"check285", Option::OnlyOneInstance},
    {"check284", Option::AlwaysMaximizedViews},
    {"check1008", Option::CheckChild},
    {"check281", Option::WatchDog},
    {"check283", Option::CheckInternet},
};

QString name(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

TEST_F(OptionsDialogTest, TheGeneralPageShowsEachFlagAndStoresWhatTheUserClicked) {
    option(Option::StartupDatabase) = QStringLiteral("MySql");
    option(Option::FirstTime) = QStringLiteral("first");
    expectFlagsShownAndStored(General, generalFlags);
    EXPECT_EQ(option(Option::FirstTime), "first");
}

TEST_F(OptionsDialogTest, TheDateFormatIsStoredAsTyped) {
    option(Option::OracleDateFormat) = QStringLiteral("DD.MM.YYYY");
    open();
    auto* edit = control<QLineEdit>(General, QStringLiteral("edit1500"));
    EXPECT_EQ(edit->text(), "DD.MM.YYYY");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral(" yyyy-mm-dd hh24:mi "));
    pressOk();
    EXPECT_EQ(option(Option::OracleDateFormat), " yyyy-mm-dd hh24:mi ");
}

TEST_F(OptionsDialogTest, AStartupDialogWithoutPreferredDatabaseIsTurnedOffWithANote) {
    struct Case {
        const char* database;
        QStringList messages;
        const char* stored;
    };
    const Case cases[] = {
        {"<none>", {Strings::load(StringId::StartupDialogNeedsDatabase)}, "0"},
        {"no such system", {Strings::load(StringId::StartupDialogNeedsDatabase)}, "0"},
        {"Interbase", {}, "1"},
    };
    for (const Case& c : cases) {
        option(Option::ConnectAtStartup) = QStringLiteral("1");
        option(Option::StartupDatabase) = name(c.database);
        messages.clear();
        open();
        pressOk();
        EXPECT_EQ(messages.texts(), c.messages) << c.database;
        EXPECT_EQ(option(Option::ConnectAtStartup), c.stored) << c.database;
        EXPECT_EQ(optionsInFile()[Option::ConnectAtStartup], c.stored) << c.database;
        for (const auto& box : messages.boxes()) {
            EXPECT_EQ(box.caption, "KorvaneSQL Information");
            EXPECT_EQ(box.icon, MessageBox::Icon::Information);
        }
    }
}

TEST_F(OptionsDialogTest, ChangingAnOptionThatNeedsARestartSaysSoOnce) {
    struct Case {
        const char* box;
        int option;
        int message;
    };
    const Case cases[] = {
        {"check280", Option::SimulateToolbarBackground, StringId::SimulateToolbarChanged},
        {"check282", Option::DrawWindowsXPMenuStyle, StringId::XpMenuStyleChanged},
    };
    for (const Case& c : cases) {
        option(c.option) = QStringLiteral("0");
        messages.clear();
        open();
        click(General, name(c.box));
        pressOk();
        EXPECT_EQ(messages.texts(), QStringList{Strings::load(c.message)}) << c.box;
        EXPECT_EQ(optionsInFile()[c.option], "1") << c.box;

        messages.clear();
        open();
        pressOk();
        EXPECT_EQ(messages.count(), 0) << c.box;
    }
}

TEST_F(OptionsDialogTest, ChildCountsCanOnlyBeShownWhileChildrenAreChecked) {
    option(Option::CheckChild) = QStringLiteral("0");
    option(Option::ShowCount) = QStringLiteral("1");
    open();
    auto* showCount = control<QCheckBox>(General, QStringLiteral("check1009"));
    EXPECT_FALSE(showCount->isChecked());
    EXPECT_FALSE(showCount->isEnabled());

    click(General, QStringLiteral("check1008"));
    EXPECT_TRUE(showCount->isEnabled());
    click(General, QStringLiteral("check1009"));
    EXPECT_TRUE(showCount->isChecked());
    click(General, QStringLiteral("check1008"));
    EXPECT_FALSE(showCount->isChecked());
    EXPECT_FALSE(showCount->isEnabled());

    pressOk();
    EXPECT_EQ(option(Option::CheckChild), "0");
    EXPECT_EQ(option(Option::ShowCount), "0");
}

// The tree and the table browser take anything but "0" as on; so does the page.
TEST_F(OptionsDialogTest, ShowCountAndAllFieldsAreOffOnlyWhenZero) {
    struct Case {
        const char* value;
        bool on;
        const char* stored;
    };
    const Case cases[] = {{"1", true, "1"}, {"0", false, "0"}, {"", true, "1"}, {"yes", true, "1"}};
    for (const Case& c : cases) {
        option(Option::CheckChild) = QStringLiteral("1");
        option(Option::ShowCount) = name(c.value);
        option(Option::GetAllFields) = name(c.value);
        open();
        EXPECT_EQ(control<QCheckBox>(General, QStringLiteral("check1009"))->isChecked(), c.on) << c.value;
        EXPECT_EQ(control<QRadioButton>(General, QStringLiteral("radio1090"))->isChecked(), c.on) << c.value;
        EXPECT_EQ(control<QRadioButton>(General, QStringLiteral("radio1091"))->isChecked(), !c.on) << c.value;
        pressOk();
        EXPECT_EQ(option(Option::ShowCount), c.stored) << c.value;
        EXPECT_EQ(option(Option::GetAllFields), c.stored) << c.value;
    }
}

TEST_F(OptionsDialogTest, TheRadioPairsStoreTheChosenButton) {
    option(Option::GetAllFields) = QStringLiteral("1");
    option(Option::ProfileInMilliseconds) = QStringLiteral("something");
    open();
    EXPECT_TRUE(control<QRadioButton>(General, QStringLiteral("radio1333"))->isChecked());
    click(General, QStringLiteral("radio1091"));
    click(General, QStringLiteral("radio1092"));
    EXPECT_FALSE(control<QRadioButton>(General, QStringLiteral("radio1090"))->isChecked());
    pressOk();
    EXPECT_EQ(option(Option::GetAllFields), "0");
    EXPECT_EQ(option(Option::ProfileInMilliseconds), "1");
}

TEST_F(OptionsDialogTest, ThePreferredDatabaseIsOneOfTheKnownSystemsOrNone) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"PostgreSQL", "PostgreSQL"},
                          {"Birdstep(Velocis)", "Birdstep(Velocis)"},
                          {"postgresql", "<none>"},
                          {"", "<none>"}};
    for (const Case& c : cases) {
        option(Option::StartupDatabase) = name(c.stored);
        open();
        auto* box = control<AOracleIconListBox>(General, QStringLiteral("combo1328"));
        EXPECT_EQ(box->GetTheActualString(), c.shown) << c.stored;
        pressOk();
        EXPECT_EQ(option(Option::StartupDatabase), c.shown) << c.stored;
    }

    open();
    auto* box = control<AOracleIconListBox>(General, QStringLiteral("combo1328"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    EXPECT_EQ(items, (QStringList{"<none>", "Oracle8i", "MySql", "Interbase", "Birdstep(Velocis)",
                                  "PostgreSQL", "MSSQLServer"}));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    pressOk();
    EXPECT_EQ(option(Option::StartupDatabase), "MySql");
}

TEST_F(OptionsDialogTest, ThePerformanceNoteIsRed) {
    open();
    auto* note = control<CLabel>(General, QStringLiteral("label1373"));
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}
