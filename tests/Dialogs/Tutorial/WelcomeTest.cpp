#include "Dialogs/Tutorial/AWelcome.h"
#include "OpenedPages.h"
#include "Settings/ARegKey.h"
#include "platform/AppContext.h"
#include "platform/Language.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("Software\\Korvane");

TEST(WelcomeTest, TheButtonPlaysTheConnectTutorialAndTheWindowStaysUntilClosed) {
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("connect_viewlet.html"));
    QFile installed(page);
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    RegWriteString(HKEY_LOCAL_MACHINE, Key, QStringLiteral("Viewlet"), folder.path());
    MessageRecorder boxes;
    OpenedPages opened;
    QWidget frame;
    QPointer<AWelcome> welcome = new AWelcome(&frame);
    welcome->show();
    welcome->GetShowMeButton()->click();
    welcome->GetShowMeButton()->click();
    EXPECT_EQ(opened.pages, QStringList({page, page}));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(welcome->isVisible());
    // The greeting is drawn as the window shows it: its sky's first colour in its top left corner.
    auto* picture = welcome->findChild<QWidget*>(QString::number(AWelcome::Picture));
    ASSERT_NE(picture, nullptr);
    const QColor corner = picture->grab().toImage().pixelColor(0, 0);
    EXPECT_LE(std::abs(corner.red() - 18) + std::abs(corner.green() - 40) + std::abs(corner.blue() - 82), 3)
        << qPrintable(corner.name());
    grabToPng(welcome, QStringLiteral("welcome"));
    ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
    {
        AWelcome german(&frame);
        german.show();
        grabToPng(&german, QStringLiteral("welcome-german"));
    }
    Language::uninstall();

    welcome->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(welcome.isNull()) << "closing the window frees it";
}

TEST(WelcomeTest, AMissingTutorialIsNamedWithTheWayToDownloadIt) {
    QTemporaryDir folder;
    RegWriteString(HKEY_LOCAL_MACHINE, Key, QStringLiteral("Viewlet"), folder.path());
    MessageRecorder boxes;
    OpenedPages opened;
    AWelcome welcome(nullptr);
    welcome.show();
    welcome.GetShowMeButton()->click();
    EXPECT_TRUE(opened.pages.isEmpty()) << "nothing is handed to the desktop";
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.boxes().front().text;
    EXPECT_TRUE(text.contains(folder.filePath(QStringLiteral("connect_viewlet.html")))) << qPrintable(text);
    for (const char* step : {"Tutorials", "Look for new", "Download"}) {
        EXPECT_TRUE(text.contains(QLatin1String(step))) << step;
    }
    EXPECT_EQ(boxes.boxes().front().caption, Strings::load(StringId::ErrorCaption));
    EXPECT_TRUE(welcome.isVisible());
}

TEST(WelcomeTest, WithoutTheViewletValueThePageIsInTheDataFolder) {
    const QString viewlet = QStringLiteral("Viewlet");
    RegDelete(HKEY_LOCAL_MACHINE, Key, &viewlet);
    AWelcome welcome(nullptr);
    EXPECT_EQ(welcome.GetTutorialPage(),
              QDir(AppContext::GetXMLPath()).filePath(QStringLiteral("viewlet/connect_viewlet.html")));
}

} // namespace
