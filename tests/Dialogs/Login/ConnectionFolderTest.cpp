/*
 * Checks the dialog that lists the stored logins, one tab for each database system, and the page
 * and entry it reports back. The tests fill the settings store through the fixture, build a
 * CFolderPropSheet and read its lists, tab captions and widths, or drive it with mouse events. The
 * chosen page and row travel through the static ConnectionFolderChoice, which outlives a sheet, so
 * the table of modal cases resets it before each run. ShowFolder blocks while its sheet is open,
 * so the clicks for it are queued before the call.
 */
#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/InterbaseDialogs/AInterLoginDlg.h"
#include "Dialogs/Login/AConnectionFolderDlg.h"
#include "Dialogs/Login/AFolderPropertyPage.h"
#include "Dialogs/Login/CFolderPropSheet.h"
#include "Dialogs/MSSQLDialogs/AMSSQLLoginDlg.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "LoginFixture.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/CaptionWidth.h"
#include "platform/gui/GuiServices.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

class ConnectionFolder : public LoginFixture {
protected:
    // The order of these calls fixes the row numbers the tests use: the MySQL login on db1 is row
    // 0 of its page, and the one with no host or user is row 1. The nearly empty logins bring out
    // placeholder texts such as (localhost) and (default). The setters take pointers, so even an
    // empty value needs a named string.
    void storeOneOfEach() {
        QString scott = "scott", orcl = "ORCL", empty, bob = "bob", db1 = "db1", port = "3306", shop = "Shop";
        store().SetNewOracleConnection(&scott, &empty, &orcl);
        store().SetNewMySqlConnection(&db1, &port, &bob, &empty, &shop);
        store().SetNewMySqlConnection(&empty, &port, &empty, &empty, &empty);
        QString user = "user", fdb = "/data/x.fdb", tcp = "TCP/IP";
        store().SetNewInterbaseConnection(&tcp, &db1, &empty, &fdb, &user, &empty);
        QString admin = "admin", upperDb1 = "DB1";
        store().SetNewVelocisConnection(&admin, &empty, &upperDb1);
        store().SetNewVelocisConnection(&empty, &empty, &empty);
        QString u = "u", pgPort = "5432", d = "d";
        store().SetNewPostgreSQLConnection(&u, &empty, &db1, &pgPort, &d);
        QString sql1 = "sql1", sqlLogin = "SQL Server", nt = "Windows NT";
        store().SetNewMSSQLConnection(&u, &empty, &sql1, &sqlLogin);
        store().SetNewMSSQLConnection(&empty, &empty, &sql1, &nt);
    }
    // Keeps row order, so a comparison with an expected list checks order and count as well as the
    // texts.
    static QStringList items(CFolderPropSheet& sheet, int page) {
        QStringList texts;
        QListWidget* list = sheet.GetFolderPage(page)->GetList();
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }
};

TEST_F(ConnectionFolder, EveryStoredLoginStandsOnItsSystemsPage) {
    storeOneOfEach();
    CFolderPropSheet sheet(QStringLiteral("Connectionfolder"));
    ASSERT_EQ(sheet.GetPageCount(), 6);
    // Indexed by page, like the captions below. Oracle's ORCL and MySQL's Shop appear in small
    // letters, while Velocis keeps DB1 as stored. A MySQL login without host, user and database
    // becomes "(localhost):3306 - (DefaultUser)", with no parentheses for the missing database.
    const QStringList expected[] = {
        {"orcl - scott"},           {"db1:3306(shop) - bob", "(localhost):3306 - (DefaultUser)"},
        {"db1:/data/x.fdb - user"}, {"DB1 - admin", "(default)"},
        {"db1:5432(d) - u"},        {"sql1:u - SQL Server", "sql1:(default) - Windows NT"},
    };
    const char* captions[] = {"Oracle",     "MySql",       "Interbase", "Birdstep(Velocis)",
                              "PostgreSQL", "MSSQL Server"};
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(items(sheet, page), expected[page]) << page;
        EXPECT_EQ(sheet.GetTabControl()->tabText(page), QLatin1String(captions[page]));
    }
    sheet.resize(480, 320);
    sheet.show();
    grabToPng(&sheet, QStringLiteral("connection-folder"));
}

// At the size it opens with, every tab and the whole caption are in view: of the folder, of each
// system's login dialog and of a message box.
TEST_F(ConnectionFolder, TheSheetLoginDialogsAndBoxesOpenWideEnoughForTheirTabsAndCaptions) {
    CFolderPropSheet sheet(Strings::load(StringId::ConnectionFolderCaption));
    sheet.show();
    QTabBar* tabs = sheet.GetTabControl()->tabBar();
    for (int page = 0; page < sheet.GetPageCount(); ++page) {
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(page))) << qPrintable(tabs->tabText(page));
    }
    EXPECT_GE(sheet.width(), CaptionWidth::Of(sheet, sheet.windowTitle()));
    grabToPng(&sheet, QStringLiteral("connection-folder-own-size"));

    // Makers rather than dialogs, so that each dialog is built, measured and destroyed before the
    // next one exists.
    const std::function<std::unique_ptr<QDialog>()> logins[] = {
        [] { return std::make_unique<CLoginDlg>(); },
        [] { return std::make_unique<ALoginMySqlDlg>(); },
        [] { return std::make_unique<AInterLoginDlg>(); },
        [] { return std::make_unique<AVelocisLoginDlg>(); },
        [] { return std::make_unique<APostgreSQLLoginDlg>(); },
        [] { return std::make_unique<AMSSQLLoginDlg>(); },
    };
    for (const auto& make : logins) {
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        EXPECT_GE(dialog->width(), CaptionWidth::Of(*dialog, dialog->windowTitle()))
            << qPrintable(dialog->windowTitle());
    }

    // The program's own boxes, as the running program shows them.
    const MessageBox::Responder recorder = MessageBox::setResponder({});
    GuiServices::install();
    // Both start at 0 so that a box that was never found shows up: 0 >= 0 would pass the width
    // check, but the check that the caption is wider than 0 fails.
    int boxWidth = 0;
    int captionWidth = 0;
    // Has to be queued before MessageBox::error, which returns only once the box is closed. The
    // timer fires inside the box's own event loop, measures it and accepts it, and that lets the
    // call below return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxWidth = box->width();
        captionWidth = CaptionWidth::Of(*box, box->windowTitle());
        grabToPng(box, QStringLiteral("message-box-caption"));
        box->accept();
    });
    MessageBox::error(QStringLiteral("No."));
    // The fixture's responder was swapped for an empty one so that a real box opens. Putting it
    // back lets later boxes be recorded again instead of waiting for a user.
    MessageBox::setResponder(recorder);
    EXPECT_GT(captionWidth, 0);
    EXPECT_GE(boxWidth, captionWidth);
}

TEST_F(ConnectionFolder, ASystemWithoutLoginsShowsAnEmptyPage) {
    CFolderPropSheet sheet(QStringLiteral("Connectionfolder"));
    for (int page = 0; page < 6; ++page)
        EXPECT_TRUE(items(sheet, page).isEmpty());
}

TEST_F(ConnectionFolder, ThePageAndEntryFollowTheActivePageAndItsSelection) {
    storeOneOfEach();
    // The third argument is the page to open on. It counts as the chosen page at once, before any
    // click.
    CFolderPropSheet sheet(QStringLiteral("Connectionfolder"), nullptr, 3);
    EXPECT_EQ(ConnectionFolderChoice::GetPage(), 3);
    sheet.GetTabControl()->setCurrentIndex(1);
    EXPECT_EQ(ConnectionFolderChoice::GetPage(), 1);
    // By keys as well as by mouse.
    sheet.GetFolderPage(1)->GetList()->setCurrentRow(1);
    EXPECT_EQ(ConnectionFolderChoice::GetEntry(), 1);
    // Another page's selection is not this page's entry.
    sheet.GetTabControl()->setCurrentIndex(4);
    EXPECT_EQ(ConnectionFolderChoice::GetPage(), 4);
    // Row 1 was picked on page 1, but nothing is selected on page 4, so the entry is -1.
    EXPECT_EQ(ConnectionFolderChoice::GetEntry(), -1);
}

TEST_F(ConnectionFolder, ShowFolderIsTrueOnlyForAnAcceptedSheet) {
    storeOneOfEach();
    struct Case {
        const char* what;
        int page;
        int row;
        bool doubleClick; // else Cancel
        bool accepted;
        int pageAfter, entryAfter;
    };
    // A double click accepts even where there is no item: page 3 is then reported with entry -1.
    // Cancel drops the page as well as the entry, although row 0 had been clicked, so both read
    // -1.
    const Case cases[] = {
        {"double click on an item", 1, 1, true, true, 1, 1},
        {"double click on empty space", 3, -1, true, true, 3, -1},
        {"Cancel after a click", 4, 0, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The choice is static, so without this a page and entry left by the previous case could
        // satisfy the checks of this one.
        ConnectionFolderChoice::Reset();
        // Neither a page nor the -1 for no page, so it shows when the sheet never opened.
        int openedOn = -2;
        whenModalOpens<CFolderPropSheet>([&](CFolderPropSheet* sheet) {
            openedOn = sheet->GetTabControl()->currentIndex();
            QListWidget* list = sheet->GetFolderPage(c.page)->GetList();
            // Item rectangles are only valid once the list has been laid out, and the click
            // position below is taken from one.
            list->doItemsLayout();
            // Two pixels in from the bottom right corner of the list, which lies below the few
            // stored rows and so hits no item.
            QPoint at(list->viewport()->width() - 2, list->viewport()->height() - 2);
            if (c.row >= 0) {
                at = list->visualItemRect(list->item(c.row)).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            }
            if (c.doubleClick)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            else
                sheet->GetButtons()->button(QDialogButtonBox::Cancel)->click();
        });
        EXPECT_EQ(AConnectionFolderDlg::ShowFolder(c.page), c.accepted);
        EXPECT_EQ(openedOn, c.page);
        EXPECT_EQ(ConnectionFolderChoice::GetPage(), c.pageAfter);
        EXPECT_EQ(ConnectionFolderChoice::GetEntry(), c.entryAfter);
    }
}

} // namespace
