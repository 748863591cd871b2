/*
 * Checks how a second program start hands its arguments to the first, and how the splash window
 * draws its label and bar. The instance tests keep both sides in one process: Create returns true
 * for the copy that becomes the first and false for one that handed over, and WaitFor runs the
 * event loop until secondStart has arrived. Two tests put a listener on a socket path before
 * Create runs and ask afterwards whether it was contacted. The splash tests read pixels back and
 * compare them with computed values or a full repaint.
 */
#include "Shell/ASplash.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CSingleInstance.h"
#include "ShellFixture.h"
#include "support/Screens.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr auto Private = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto Open =
    Private | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// A listener that records whether any start connected to it, and what it was sent.
struct Eavesdropper {
    // A socket file left behind at this path would make listen fail, so it is removed first.
    explicit Eavesdropper(const QString& name) {
        QLocalServer::removeServer(name);
        listening = server.listen(name);
    }
    // The connections waiting so far; a start that handed over has connected by the time it returns.
    bool reached() { return server.waitForNewConnection(0) || server.hasPendingConnections(); }
    QLocalServer server;
    // Asserted by the tests, since a listener that is not listening could not be reached and would
    // prove nothing.
    bool listening = false;
};

// Restores an environment variable when the test is done with it.
struct SavedVariable {
    // The flag is needed beside the value: qgetenv returns an empty array both for an unset
    // variable and for one set to nothing.
    explicit SavedVariable(const char* name)
        : name(name), value(qgetenv(name)), was(qEnvironmentVariableIsSet(name)) {}
    ~SavedVariable() { was ? qputenv(name, value) : qunsetenv(name); }
    // Keeps the pointer, not a copy, so the text must outlive this object; a literal does.
    const char* name;
    QByteArray value;
    bool was;
};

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

TEST(SingleInstance, NothingIsSentToASocketAtTheOldSharedPlace) {
    CSingleInstance probe;
    // The probe is not created as an instance; it just supplies the name the path is built from.
    Eavesdropper oldPlace(QDir::tempPath() + u'/' + probe.GetClassNameA());
    ASSERT_TRUE(oldPlace.listening);

    CSingleInstance first;
    // True means this start became the first copy; a hand-over to the listener would have returned
    // false.
    EXPECT_TRUE(first.Create({QStringLiteral("secret.kvn")}));
    EXPECT_FALSE(first.HandedOver());
    EXPECT_FALSE(oldPlace.reached());
    EXPECT_EQ(QFileInfo(first.ServerPath()).absolutePath(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

TEST(SingleInstance, ASocketOfAnotherUserInThePrivateFolderGetsNothing) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give the socket file to another user";
    CSingleInstance probe;
    Eavesdropper stranger(probe.ServerPath());
    ASSERT_TRUE(stranger.listening);
    // The listener goes on working after this; the file's owner is what sets it apart from a copy
    // of this user's program.
    ASSERT_EQ(chown(QFile::encodeName(probe.ServerPath()).constData(), 65534, 65534), 0);

    CSingleInstance first;
    EXPECT_TRUE(first.Create({QStringLiteral("secret.kvn")}));
    EXPECT_FALSE(stranger.reached());
}

TEST(SingleInstance, TheSocketFolderIsOneOnlyTheUserCanEnter) {
    SavedVariable runtime("XDG_RUNTIME_DIR");
    const QString settingsFolder =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/korvane/instance");
    const QString openRuntime = TestEnvironment::freshFolder(QStringLiteral("open-runtime"));
    QFile::setPermissions(openRuntime, Open);
    QDir().mkpath(settingsFolder);
    QFile::setPermissions(settingsFolder, Open); // found open: it is closed before use
    // Three runtime folders that must be passed over for the settings folder: unset, set but
    // empty, and one that others can enter.
    const struct {
        bool set;
        QByteArray runtime;
    } cases[] = {{false, {}}, {true, {}}, {true, openRuntime.toUtf8()}};
    for (const auto& c : cases) {
        c.set ? qputenv("XDG_RUNTIME_DIR", c.runtime) : qunsetenv("XDG_RUNTIME_DIR");
        // Destroyed at the end of each turn; if it lived on, the next turn's Create would find it
        // and return false.
        CSingleInstance first;
        ASSERT_TRUE(first.Create({})) << c.runtime.constData();
        EXPECT_EQ(QFileInfo(first.ServerPath()).absolutePath(), settingsFolder);
        // QFile also reports the current user's rights in flags of their own; the mask leaves
        // owner, group and other, so 0755 would fail and 0700 passes.
        EXPECT_EQ(QFile::permissions(settingsFolder) & Open, Private);
        // The second start still finds the first there.
        QSignalSpy spy(&first, &CSingleInstance::secondStart);
        CSingleInstance second;
        EXPECT_FALSE(second.Create({QStringLiteral("a.kvn")}));
        EXPECT_TRUE(WaitFor([&spy] { return spy.count() == 1; }));
    }
}

TEST(Splash, ShowsItsReleaseLabelReadably) {
    ASplash splash;
    EXPECT_EQ(splash.GetVersionLabel(), QStringLiteral(" Release ") + CKorvaneApp::GetProgramVersion());
    splash.SetProgressParameter(163);
    splash.GetProgressBar()->setValue(80);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    grabToPng(&splash, QStringLiteral("splash"));
    // White text on black, up to the label's edges.
    auto* label = splash.findChild<QLabel*>(QStringLiteral("VersionLabel"));
    ASSERT_NE(label, nullptr);
    const QImage picture = label->grab().toImage();
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Equal channels mean pure grey, so tinted text or coloured subpixel smoothing fails
            // at the pixel named.
            EXPECT_EQ(colour.red() == colour.green() && colour.green() == colour.blue(), true)
                << x << "," << y;
            white += colour.lightness() > 240 ? 1 : 0;
        }
    }
    for (const QPoint& corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)}) {
        EXPECT_EQ(picture.pixelColor(corner), QColor(Qt::black));
    }
    EXPECT_GT(white, 10);
}

// How far the bar's middle row is drawn in another colour than the empty groove's, in columns
// from the groove's inner left edge; 0 when nowhere.
int FilledColumns(QProgressBar* bar) {
    const QImage picture = bar->grab().toImage();
    const QRgb empty = bar->palette().base().color().rgb();
    // Scans leftwards between the one-pixel borders. Counting starts at column 1, so the index
    // found is also the number of filled columns: columns 1 to 40 filled give 40.
    for (int x = picture.width() - 2; x >= 1; --x) {
        if (picture.pixel(x, picture.height() / 2) != empty) {
            return x;
        }
    }
    return 0;
}

TEST(Splash, BarFillsThePartOfItsStepsDone) {
    ASplash splash;
    QProgressBar* bar = splash.GetProgressBar();
    const int inner = bar->width() - 2;
    const struct {
        int count;
        int position;
        int filled;
    } cases[] = {{0, 0, 0}, {163, 0, 0}, {163, 80, inner * 80 / 163}, {163, 163, inner}, {2, 1, inner / 2}};
    // The expected widths round down: with 300 inner columns, step 80 of 163 fills 24000 / 163 =
    // 147. A count of 0 must give an empty bar rather than a division by zero.
    for (const auto& c : cases) {
        splash.SetProgressParameter(c.count);
        bar->setValue(c.position);
        EXPECT_EQ(FilledColumns(bar), c.filled) << c.count << " " << c.position;
    }
}

TEST(Splash, AStepOfTheBarLeavesThePictureAsAWholePaintDrawsIt) {
    ASplash splash;
    splash.SetProgressParameter(10);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QScreen* screen = splash.screen();
    for (int position : {3, 10}) {
        splash.SetProgressPosition(position);
        // What the window shows against the picture drawn whole at this step.
        const QImage shown =
            screen->grabWindow(splash.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // grab renders the widget afresh, while grabWindow reads what is on the screen. Both get
        // one format because images of different formats compare unequal.
        const QImage whole = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_EQ(shown, whole) << position;
    }
    grabToPng(&splash, QStringLiteral("splash-bar-full"));
}

} // namespace
