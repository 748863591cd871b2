#include "Shell/CAboutDlg.h"
#include "support/Screens.h"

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

} // namespace
