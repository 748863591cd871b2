#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Tutorial/ATutorial.h"
#include "Dialogs/Tutorial/TutorialIndex.h"
#include "Network/InternetCheck.h"
#include "OpenedPages.h"
#include "ScriptedHttpServer.h"
#include "Settings/ARegKey.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "platform/AppContext.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("Software\\Korvane");

QByteArray line(char letter, const char* date, const QString& name, const QByteArray& description) {
    return TutorialIndex::Format(letter, date, name, description);
}

QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers the next confirmation list: OK, or Cancel.
void answerConfirmation(bool ok, int attempts = 500) {
    QTimer::singleShot(10, [ok, attempts] {
        auto* dialog = qobject_cast<AConfirmDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (attempts > 0) {
                answerConfirmation(ok, attempts - 1);
            }
            return;
        }
        ok ? dialog->accept() : dialog->reject();
    });
}

class TutorialDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegWriteString(HKEY_LOCAL_MACHINE, Key, QStringLiteral("Viewlet"), folder.path());
        RegWriteString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialServer"), server.Address());
        RegWriteString(HKEY_CURRENT_USER, Key, QStringLiteral("TutorialTimeout"), QStringLiteral("2"));
    }
    void TearDown() override {
        for (const char* value : {"TutorialServer", "TutorialTimeout"}) {
            const QString name = QString::fromLatin1(value);
            RegDelete(HKEY_CURRENT_USER, Key, &name);
        }
        const QString viewlet = QStringLiteral("Viewlet");
        RegDelete(HKEY_LOCAL_MACHINE, Key, &viewlet);
    }

    QString file(const QString& name) const { return folder.filePath(name); }
    QString index() const { return file(QStringLiteral("installedviewlet.ivl")); }
    void writeIndex(const QList<QByteArray>& lines) {
        QByteArray all;
        for (const QByteArray& l : lines) {
            all += l + '\n';
        }
        writeBytes(index(), all);
    }
    QList<QByteArray> indexLines() const {
        QList<QByteArray> lines;
        TutorialIndex::Read(index(), lines);
        return lines;
    }
    void installFiles(const QString& name, const QByteArray& content) {
        for (const QString& suffix :
             {QStringLiteral(".html"), QStringLiteral(".viewlet"), QStringLiteral("_viewlet.html")}) {
            writeBytes(file(name + suffix), content);
        }
    }
    void open() { dialog.OnInitDialog(); }
    static QByteArray path(const QString& name) { return "/download/viewlet/" + name.toUtf8(); }

    QTemporaryDir folder;
    ScriptedHttpServer server;
    MessageRecorder boxes;
    ATutorial dialog;
};

TEST_F(TutorialDialogTest, WithoutAnIndexItOffersANewOne) {
    boxes.answer(MessageBox::IdYes);
    open();
    EXPECT_EQ(boxes.texts(),
              QStringList({"Tutorial indexfile could not be loaded. Would you like to create a new one ?"}));
    EXPECT_EQ(dialog.GetRows().rowCount, 0);
    EXPECT_EQ(dialog.GetStatusText(), QStringLiteral("Ready"));
    EXPECT_TRUE(QFile::exists(index()));
}

TEST_F(TutorialDialogTest, WithoutTheViewletValueTheFolderIsInTheDataFolder) {
    const QString viewlet = QStringLiteral("Viewlet");
    RegDelete(HKEY_LOCAL_MACHINE, Key, &viewlet);
    boxes.answer(MessageBox::IdYes);
    open();
    EXPECT_TRUE(dialog.GetFolder().endsWith(QStringLiteral("/viewlet")));
    EXPECT_FALSE(dialog.GetFolder().startsWith(QStringLiteral("/viewlet")));
    EXPECT_TRUE(QFile::exists(dialog.GetFolder() + QStringLiteral("/installedviewlet.ivl")));
    QFile::remove(dialog.GetFolder() + QStringLiteral("/installedviewlet.ivl"));
}

TEST_F(TutorialDialogTest, RowsShowTheirIndexLines) {
    writeIndex({line('I', "2024-01-02", QStringLiteral("intro"), ""),
                line('N', "2024-02-03", QStringLiteral("long"), QByteArray(120, 'd')),
                line('U', "2024-03-04", QStringLiteral("newer"), "An update")});
    open();
    const TutorialRows& rows = dialog.GetRows();
    ASSERT_EQ(rows.rowCount, 3);
    EXPECT_EQ(rows.description, QStringList({"unknown", QString(120, u'd'), "An update"}));
    EXPECT_EQ(rows.statusText, QStringList({"installed", "new on Server", "update on Server"}));
    EXPECT_EQ(rows.status, QStringList({"0", "2", "1"}));
    EXPECT_EQ(rows.ticks, QStringList({"3", "3", "3"}));
    EXPECT_EQ(dialog.GetList()->model()->rowCount(), 3);
    EXPECT_EQ(dialog.GetList()->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Tutorialdescription"));
}

TEST_F(TutorialDialogTest, TickCommandsAndTheDoubleClick) {
    writeIndex({line('I', "2024-01-02", QStringLiteral("a"), "installed one"),
                line('N', "2024-01-02", QStringLiteral("b"), "new one"),
                line('U', "2024-01-02", QStringLiteral("c"), "update one"),
                line('N', "2024-01-02", QStringLiteral("d"), "another new one")});
    open();
    EXPECT_TRUE(dialog.OnCommand(ATutorial::SelectAllNew));
    EXPECT_EQ(dialog.GetRows().ticks, QStringList({"3", "4", "3", "4"}));
    EXPECT_TRUE(dialog.OnCommand(ATutorial::SelectAllUpdate));
    EXPECT_EQ(dialog.GetRows().ticks, QStringList({"3", "4", "4", "4"}));
    EXPECT_TRUE(dialog.OnCommand(ATutorial::UnselectAll));
    EXPECT_EQ(dialog.GetRows().ticks, QStringList({"3", "3", "3", "3"}));
    EXPECT_TRUE(dialog.OnCommand(ATutorial::SelectAll));
    EXPECT_EQ(dialog.GetRows().ticks, QStringList({"4", "4", "4", "4"}));
    dialog.OnUnselectAll();
    dialog.SelectRow(2);
    dialog.OnRvnDoubleClick();
    EXPECT_EQ(dialog.GetRows().ticks, QStringList({"3", "3", "4", "3"}));
    dialog.OnRvnDoubleClick();
    EXPECT_EQ(dialog.GetRows().ticks, QStringList({"3", "3", "3", "3"}));
}

TEST_F(TutorialDialogTest, LookingForNewMergesTheServersIndex) {
    writeIndex({line('I', "2021-01-01", QStringLiteral("later"), "old"),
                line('I', "2021-01-01", QStringLiteral("dropped"), "no longer listed")});
    installFiles(QStringLiteral("dropped"), "kept");
    server.Script(path(QStringLiteral("installedviewlet.ivl")),
                  {200, line('I', "2022-01-01", QStringLiteral("later"), "new text") + "\n" +
                            line('I', "2022-01-01", QStringLiteral("fresh"), "brand new") + "\n" +
                            line('I', "2022-01-01", QStringLiteral("../evil"), "escapes") + "\n"});
    open();
    dialog.OnTutorNew();
    const TutorialRows& rows = dialog.GetRows();
    EXPECT_EQ(rows.name, QStringList({"later", "fresh"}));
    EXPECT_EQ(rows.status, QStringList({"1", "2"}));
    EXPECT_EQ(rows.date, QStringList({"2022-01-01", "2022-01-01"}));
    EXPECT_EQ(dialog.GetStatusText(), QStringLiteral("Ready"));
    EXPECT_EQ(fileBytes(file(QStringLiteral("dropped.html"))), "kept");

    dialog.OnTutorNew();
    EXPECT_EQ(dialog.GetStatusText(),
              QStringLiteral("No new or updateable tutorials on KorvaneSQL found ..."));

    server.Script(path(QStringLiteral("installedviewlet.ivl")), {500, "oops"});
    dialog.OnTutorNew();
    EXPECT_EQ(dialog.GetStatusText(),
              QStringLiteral("Could not find indexfile for tutorials on KorvaneSQL server ..."));
    EXPECT_EQ(rows.rowCount, 2);
}

TEST_F(TutorialDialogTest, DownloadingATickedRowInstallsItWithTodaysDate) {
    writeIndex({line('I', "2021-01-01", QStringLiteral("old"), "installed one"),
                line('N', "2022-01-01", QStringLiteral("fresh"), "brand new")});
    for (const char* name : {"fresh.html", "fresh.viewlet", "fresh_viewlet.html"}) {
        server.Script(path(QString::fromLatin1(name)), {200, QByteArray("content of ") + name});
    }
    open();
    // Nothing ticked, or an installed row only: nothing is asked of the server.
    boxes.answer(MessageBox::IdYes);
    dialog.OnTutorDownload();
    dialog.SelectRow(0);
    dialog.OnRvnDoubleClick();
    boxes.answer(MessageBox::IdYes);
    dialog.OnTutorDownload();
    EXPECT_TRUE(server.Requests().isEmpty());

    dialog.OnSelectAllNew();
    boxes.answer(MessageBox::IdYes);
    dialog.OnTutorDownload();
    EXPECT_EQ(server.Requests(),
              QList<QByteArray>({path(QStringLiteral("fresh.html")), path(QStringLiteral("fresh.viewlet")),
                                 path(QStringLiteral("fresh_viewlet.html"))}));
    EXPECT_EQ(fileBytes(file(QStringLiteral("fresh.viewlet"))), "content of fresh.viewlet");
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("fresh.viewletBAK"))));
    const TutorialRows& rows = dialog.GetRows();
    EXPECT_EQ(rows.statusText.value(1), QStringLiteral("installed"));
    EXPECT_EQ(rows.date.value(1),
              QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(indexLines().value(1).left(1), "I");

    OpenedPages pages;
    dialog.SelectRow(1);
    dialog.OnTutorStart();
    EXPECT_EQ(pages.pages, QStringList({file(QStringLiteral("fresh_viewlet.html"))}));
    dialog.show();
    grabToPng(&dialog, QStringLiteral("tutorials"));
}

TEST_F(TutorialDialogTest, AFailedDownloadKeepsTheInstalledTutorial) {
    writeIndex({line('U', "2021-01-01", QStringLiteral("intro"), "an update waits")});
    installFiles(QStringLiteral("intro"), "installed");
    server.Script(path(QStringLiteral("intro.html")), {200, "new page"});
    // The viewlet is missing on the server; the viewlet page is never asked for.
    open();
    dialog.OnSelectAll();
    boxes.answer(MessageBox::IdYes);
    dialog.OnTutorDownload();
    EXPECT_EQ(server.Requests(),
              QList<QByteArray>({path(QStringLiteral("intro.html")), path(QStringLiteral("intro.viewlet"))}));
    EXPECT_EQ(dialog.GetStatusText(), QStringLiteral("Error while downloading tutorial intro ..."));
    for (const char* name : {"intro.html", "intro.viewlet", "intro_viewlet.html"}) {
        EXPECT_EQ(fileBytes(file(QString::fromLatin1(name))), "installed") << name;
    }
    EXPECT_EQ(dialog.GetRows().statusText.value(0), QStringLiteral("update on Server"));
}

TEST_F(TutorialDialogTest, DeletingTickedRowsRemovesLinesAndTheFilesOfInstalledOnes) {
    writeIndex({line('N', "2022-01-01", QStringLiteral("fresh"), "only on the server"),
                line('I', "2021-01-01", QStringLiteral("intro"), "installed"),
                line('I', "2021-01-01", QStringLiteral("keep"), "stays")});
    installFiles(QStringLiteral("intro"), "x");
    installFiles(QStringLiteral("keep"), "x");
    writeBytes(file(QStringLiteral("fresh.html")), "not the tutorial's own");
    open();
    // A new row: its line goes, no file is touched.
    dialog.SelectRow(0);
    dialog.OnRvnDoubleClick();
    answerConfirmation(true);
    dialog.OnTutorDelete();
    EXPECT_EQ(dialog.GetRows().name, QStringList({"intro", "keep"}));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("fresh.html")))) << "a new row has no files of its own";
    EXPECT_EQ(dialog.GetRows().ticks.mid(0, 2), QStringList({"3", "3"}));

    // An installed row: its line and its three files go.
    dialog.SelectRow(0);
    dialog.OnRvnDoubleClick();
    answerConfirmation(true);
    dialog.OnTutorDelete();
    EXPECT_EQ(dialog.GetRows().name, QStringList({"keep"}));
    EXPECT_EQ(indexLines().size(), 1);
    for (const char* name : {"intro.html", "intro.viewlet", "intro_viewlet.html"}) {
        EXPECT_FALSE(QFile::exists(file(QString::fromLatin1(name)))) << name;
    }
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("keep.viewlet"))));
    EXPECT_EQ(dialog.GetStatusText(), QStringLiteral("Tutorial intro has been deleted ..."));
}

TEST_F(TutorialDialogTest, CancellingTheListFallsBackToTheSelectedRowsQuestion) {
    writeIndex({line('I', "2021-01-01", QStringLiteral("a"), "first"),
                line('I', "2021-01-01", QStringLiteral("b"), "second")});
    open();
    dialog.SelectRow(0);
    dialog.OnRvnDoubleClick();
    dialog.SelectRow(1);
    answerConfirmation(false);
    boxes.answer(MessageBox::IdNo);
    dialog.OnTutorDelete();
    EXPECT_EQ(boxes.texts(), QStringList({"Are you sure, you want to delete the tutorial\nsecond ?"}));
    EXPECT_EQ(dialog.GetRows().rowCount, 2);
}

TEST_F(TutorialDialogTest, TheThousandAndFirstRowDeletesOnlyItself) {
    QList<QByteArray> lines;
    for (int row = 0; row < 1001; ++row) {
        lines << line('N', "2022-01-01", QStringLiteral("t%1").arg(row),
                      "tutorial " + QByteArray::number(row));
    }
    writeIndex(lines);
    open();
    dialog.SelectRow(1000);
    dialog.OnRvnDoubleClick();
    answerConfirmation(true);
    dialog.OnTutorDelete();
    const TutorialRows& rows = dialog.GetRows();
    ASSERT_EQ(rows.rowCount, 1000);
    EXPECT_EQ(rows.name.constLast(), QStringLiteral("t999"));
    EXPECT_EQ(rows.name.value(0), QStringLiteral("t0"));
    EXPECT_EQ(rows.name.value(1), QStringLiteral("t1"));
}

TEST_F(TutorialDialogTest, AnIndexThatCannotBeReplacedStaysAsItWas) {
    writeIndex({line('I', "2021-01-01", QStringLiteral("a"), "first")});
    installFiles(QStringLiteral("a"), "stays");
    open();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("installedviewlet.new")));
    dialog.SelectRow(0);
    boxes.answer(MessageBox::IdYes);
    dialog.OnTutorDelete();
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Could not delete tutorial. Indexfile not found ...")));
    EXPECT_EQ(indexLines(), QList<QByteArray>({line('I', "2021-01-01", QStringLiteral("a"), "first")}));
    EXPECT_EQ(dialog.GetRows().rowCount, 1);
    EXPECT_EQ(fileBytes(file(QStringLiteral("a.viewlet"))), "stays")
        << "a tutorial still listed keeps its files";
}

TEST_F(TutorialDialogTest, OfflineDisablesDownloadAndLookingForNew) {
    AppContext::ReadRegistryValues();
    ASSERT_TRUE(InstallDefaultPreferences(AppContext::GetXMLPath()));
    APreferences preferences;
    ASSERT_TRUE(preferences.IsLoaded());
    writeIndex({});
    const struct {
        const char* checkInternet;
        QStringList addresses;
        bool enabled;
    } cases[] = {
        {"1", {"192.168.0.5", "127.0.0.1"}, false},
        {"1", {"127.0.1.1"}, false},
        {"1", {"10.1.2.3", "203.0.113.5"}, true},
        {"0", {"192.168.0.5"}, true},
    };
    for (const auto& c : cases) {
        preferences.GetDialogOptions()[Option::CheckInternet] = QString::fromLatin1(c.checkInternet);
        const AddressSource interfaces = SetAddressSource([&c] {
            QList<QHostAddress> addresses;
            for (const QString& text : c.addresses) {
                addresses << QHostAddress(text);
            }
            return addresses;
        });
        ATutorial tutorials;
        tutorials.OnInitDialog();
        SetAddressSource(interfaces);
        const std::string label = c.checkInternet + (" " + c.addresses.join(u' ').toStdString());
        EXPECT_EQ(tutorials.GetButton(ATutorial::Download)->isEnabled(), c.enabled) << label;
        EXPECT_EQ(tutorials.GetButton(ATutorial::LookForNew)->isEnabled(), c.enabled) << label;
        EXPECT_TRUE(tutorials.GetButton(ATutorial::Start)->isEnabled()) << label;
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
}

} // namespace
