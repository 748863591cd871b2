#include "Dialogs/Controls/ModalDriver.h"
#include "Settings/ARegKey.h"
#include "Shell/CAboutDlg.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "ShellFixture.h"
#include "platform/CommandIds.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString meminfo(const QTemporaryDir& dir, const char* text) {
    const QString path = dir.filePath(QStringLiteral("meminfo"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

TEST(AboutDialog, FreeMemoryComesFromTheKernelsCounters) {
    QTemporaryDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"MemTotal:       8000000 kB\nMemFree:  100 kB\nMemAvailable:   2000000 kB\n", "25"},
        {"MemTotal:       8000000 kB\nMemFree:  100 kB\n", "0"},
        {"MemAvailable:   2000000 kB\n", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CAboutDlg::FreeMemoryPercent(meminfo(dir, text)), QString::fromLatin1(expected)) << text;
    }
    EXPECT_TRUE(CAboutDlg::FreeMemoryPercent(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(AboutDialog, ShowsTheSystemMemoryAndNaForTheKindsLinuxLacks) {
    CAboutDlg about;
    const QString system = about.GetResourceField(0)->text();
    bool number = false;
    const int percent = system.toInt(&number);
    EXPECT_TRUE(number && percent >= 0 && percent <= 100) << system.toStdString();
    EXPECT_EQ(about.GetResourceField(1)->text(), QStringLiteral("n/a"));
    EXPECT_EQ(about.GetResourceField(2)->text(), QStringLiteral("n/a"));
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_TRUE(about.GetResourceField(kind)->isReadOnly());
    }
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    grabToPng(&about, QStringLiteral("about-dialog"));
}

TEST(AboutDialog, TheMenuCommandShowsTheWebAndMailLinksOfTheSettings) {
    InstallTestPreferences();
    MessageRecorder boxes;
    CMainFrame frame;
    ASSERT_TRUE(frame.Create());
    const QString key = QStringLiteral("Software\\Korvane");
    struct Links {
        QString web;
        QString mail;
        bool webShown = false;
        bool mailShown = false;
    };
    const auto linksShown = [&frame] {
        Links links;
        whenModalOpens<CAboutDlg>([&links](CAboutDlg* about) {
            links = {about->GetWebLink()->text(), about->GetMailLink()->text(),
                     about->GetWebLink()->isVisibleTo(about), about->GetMailLink()->isVisibleTo(about)};
            grabToPng(about, links.webShown ? QStringLiteral("about-dialog-links")
                                            : QStringLiteral("about-dialog-no-links"));
            about->accept();
        });
        frame.GetCommandRouter()->Refresh();
        frame.GetAction(CommandId::AppAbout)->trigger();
        return links;
    };

    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, key, QStringLiteral("WebAddress"),
                               QStringLiteral("https://korvane.example/?a=1&b=2")));
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, key, QStringLiteral("SupportMail"),
                               QStringLiteral("support@korvane.example")));
    const Links set = linksShown();
    EXPECT_TRUE(set.webShown);
    EXPECT_TRUE(set.mailShown);
    EXPECT_TRUE(set.web.contains(QStringLiteral("href=\"https://korvane.example/?a=1&amp;b=2\"")))
        << set.web.toStdString();
    EXPECT_TRUE(set.mail.contains(QStringLiteral("href=\"mailto:support@korvane.example\"")))
        << set.mail.toStdString();

    // No address is built in: without the settings there is no link to follow.
    for (const QString& name : {QStringLiteral("WebAddress"), QStringLiteral("SupportMail")}) {
        ASSERT_TRUE(RegDelete(HKEY_LOCAL_MACHINE, key, &name));
    }
    const Links unset = linksShown();
    EXPECT_FALSE(unset.webShown);
    EXPECT_FALSE(unset.mailShown);
}

} // namespace
