#include "Shell/ASplash.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CSingleInstance.h"
#include "ShellFixture.h"
#include "support/Screens.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, ASecondStartHandsItsArgumentsToTheFirst) {
    CSingleInstance first;
    ASSERT_TRUE(first.Create({}));
    QSignalSpy spy(&first, &CSingleInstance::secondStart);

    CSingleInstance second;
    EXPECT_FALSE(second.Create({QStringLiteral("-OPEN"), QStringLiteral("my project.kvn")}));
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 1; }));
    EXPECT_EQ(spy.first().first().toStringList(),
              (QStringList{QStringLiteral("-OPEN"), QStringLiteral("my project.kvn")}));
    EXPECT_EQ(spy.first().at(1).toString(), QDir::currentPath()) << "relative paths are resolved there";
    EXPECT_TRUE(first.GetClassNameA().startsWith(QStringLiteral("KorvaneSQLClass")));
}

TEST(Splash, ShowsItsReleaseLabelReadably) {
    ASplash splash;
    EXPECT_EQ(splash.GetVersionLabel(), QStringLiteral(" Release ") + CKorvaneApp::GetProgramVersion());
    splash.SetProgressParameter(163);
    splash.GetProgressBar()->setValue(80);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    grabToPng(&splash, QStringLiteral("splash"));
}

} // namespace
