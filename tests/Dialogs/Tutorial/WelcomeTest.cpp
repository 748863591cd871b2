#include "Dialogs/Tutorial/AWelcome.h"
#include "OpenedPages.h"
#include "Settings/ARegKey.h"
#include "platform/AppContext.h"
#include "platform/Language.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("Software\\Korvane");

TEST(WelcomeTest, TheButtonPlaysTheConnectTutorialAndTheWindowStaysUntilClosed) {
    RegWriteString(HKEY_LOCAL_MACHINE, Key, QStringLiteral("Viewlet"), QStringLiteral("/srv/tutorials"));
    OpenedPages opened;
    QWidget frame;
    QPointer<AWelcome> welcome = new AWelcome(&frame);
    welcome->show();
    welcome->GetShowMeButton()->click();
    welcome->GetShowMeButton()->click();
    EXPECT_EQ(opened.pages,
              QStringList({"/srv/tutorials/connect_viewlet.html", "/srv/tutorials/connect_viewlet.html"}));
    EXPECT_TRUE(welcome->isVisible());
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

TEST(WelcomeTest, WithoutTheViewletValueThePageIsInTheDataFolder) {
    const QString viewlet = QStringLiteral("Viewlet");
    RegDelete(HKEY_LOCAL_MACHINE, Key, &viewlet);
    AWelcome welcome(nullptr);
    EXPECT_EQ(welcome.GetTutorialPage(),
              QDir(AppContext::GetXMLPath()).filePath(QStringLiteral("viewlet/connect_viewlet.html")));
}

} // namespace
