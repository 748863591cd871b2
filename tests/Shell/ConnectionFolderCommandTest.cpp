#include "Shell/ConnectionFolderCommand.h"

#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/Login/AFolderPropertyPage.h"
#include "Dialogs/Login/CFolderPropSheet.h"
#include "Dialogs/Login/LoginFixture.h"
#include "FakeWorkBar.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"

#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class ConnectionFolderCommandTest : public LoginFixture {
protected:
    // Runs the command; the folder is answered by the action.
    int run(std::function<void(CFolderPropSheet*)> action) {
        int openedOn = -1;
        whenModalOpens<CFolderPropSheet>([&openedOn, action](CFolderPropSheet* sheet) {
            openedOn = sheet->GetTabControl()->currentIndex();
            action(sheet);
        });
        ConnectionFolderCommand::OnConnectionFolder(workBar, store());
        return openedOn;
    }

    FakeWorkBar workBar;
};

TEST_F(ConnectionFolderCommandTest, TheStartUpDatabaseChoosesTheFirstPage) {
    const struct {
        const char* name;
        int page;
    } cases[] = {{"Oracle8i", 0},   {"MySql", 1},       {"Interbase", 2}, {"Birdstep(Velocis)", 3},
                 {"PostgreSQL", 4}, {"MSSQLServer", 5}, {"Sybase", 0},    {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ConnectionFolderCommand::StartPage(QLatin1String(c.name)), c.page) << c.name;
}

TEST_F(ConnectionFolderCommandTest, TheFolderOpensOnTheStartUpDatabasesPage) {
    QString* options = store().GetDialogOptions();
    ASSERT_NE(options, nullptr);
    options[Option::StartupDatabase] = QStringLiteral("MSSQLServer");
    EXPECT_EQ(run([](CFolderPropSheet* sheet) { sheet->reject(); }), 5);
    options[Option::StartupDatabase] = QStringLiteral("unknown");
    EXPECT_EQ(run([](CFolderPropSheet* sheet) { sheet->reject(); }), 0);
    expectNoChoice();
}

TEST_F(ConnectionFolderCommandTest, AChosenMySqlLoginBecomesAMySqlNodeWithItsFiveValues) {
    QString host = "db1", port = "3306", user = "bob", password = "secret", database = "shop";
    store().SetNewMySqlConnection(&host, &port, &user, &password, &database);
    run([](CFolderPropSheet* sheet) {
        sheet->GetTabControl()->setCurrentIndex(1);
        sheet->GetFolderPage(1)->GetList()->setCurrentRow(0);
        sheet->accept();
    });
    EXPECT_EQ(workBar.calls, QStringList{QStringLiteral("InsertNewMySqlRoot with login")});
    EXPECT_EQ(workBar.insertedTexts, (QStringList{"db1", "3306", "bob", "secret", "shop"}));
    expectNoChoice();
}

TEST_F(ConnectionFolderCommandTest, ClosingWithoutALoginInsertsNothing) {
    QString user = "scott", password = "tiger", connect = "orcl";
    store().SetNewOracleConnection(&user, &password, &connect);
    // Accepted on a page without a selection, and cancelled after a choice.
    run([](CFolderPropSheet* sheet) { sheet->accept(); });
    run([](CFolderPropSheet* sheet) {
        sheet->GetFolderPage(0)->GetList()->setCurrentRow(0);
        sheet->reject();
    });
    EXPECT_TRUE(workBar.calls.isEmpty());
    EXPECT_EQ(ConnectionFolderChoice::GetEntry(), -1);
}

} // namespace
