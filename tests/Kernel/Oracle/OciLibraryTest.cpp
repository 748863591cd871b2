/*
 * Checks which client library files OciLibrary tries, in which order, and that a failed load names
 * them. The outcome depends on two inputs outside the object, a registry setting and ORACLE_HOME,
 * so the fixture saves the environment before a test and puts it back afterwards. The tests then
 * change both freely and ask OciLibrary again.
 */
#include "Kernel/Oracle/OciLibrary.h"

#include "Settings/ARegKey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAreArray;

namespace {

class OciLibraryTest : public ::testing::Test {
protected:
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the flag
    // keeps the two apart for the destructor.
    OciLibraryTest() : m_home(qgetenv("ORACLE_HOME")), m_hadHome(qEnvironmentVariableIsSet("ORACLE_HOME")) {}
    ~OciLibraryTest() override {
        // An empty setting counts as none: the first case of the candidates test writes one and
        // expects the plain search.
        configure(QString());
        if (m_hadHome)
            qputenv("ORACLE_HOME", m_home);
        else
            qunsetenv("ORACLE_HOME");
    }

    static void configure(const QString& path) {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), path);
    }

private:
    QByteArray m_home;
    bool m_hadHome;
};

TEST_F(OciLibraryTest, TheSettingAloneOrTheHomeAndEveryReleaseNameAreTried) {
    // The unversioned name comes first, then the releases from newest to oldest. ElementsAreArray
    // compares the order too, so moving a name fails the test.
    const QStringList search{QStringLiteral("libclntsh.so"),      QStringLiteral("libclntsh.so.23.1"),
                             QStringLiteral("libclntsh.so.21.1"), QStringLiteral("libclntsh.so.19.1"),
                             QStringLiteral("libclntsh.so.18.1"), QStringLiteral("libclntsh.so.12.1"),
                             QStringLiteral("libclntsh.so.11.1")};
    struct Case {
        QString setting;
        const char* home; // null: ORACLE_HOME not set
        QStringList expected;
    };
    const Case cases[] = {
        {QString(), nullptr, search},
        {QString(), "/opt/oracle", QStringList{QStringLiteral("/opt/oracle/lib/libclntsh.so")} + search},
        // A file the user names is the one to load: no other client stands in for it.
        {QStringLiteral(" /opt/ic/libclntsh.so.19.1 "),
         "/opt/oracle",
         {QStringLiteral("/opt/ic/libclntsh.so.19.1")}},
    };
    for (const Case& c : cases) {
        // Each case sets both inputs, so nothing carries over from the case before. In the last
        // case the blanks around the path are trimmed and the home, though set, adds no candidate.
        configure(c.setting);
        if (c.home)
            qputenv("ORACLE_HOME", c.home);
        else
            qunsetenv("ORACLE_HOME");
        EXPECT_THAT(OciLibrary::candidates(), ElementsAreArray(c.expected)) << qPrintable(c.setting);
    }
}

TEST_F(OciLibraryTest, AClientThatLoadsNowhereNamesEveryFileTried) {
    qputenv("ORACLE_HOME", "/nonexistent/oracle");
    const auto library = OciLibrary::current();

    // The names without a directory are left to the system loader's search, so an installed client
    // can load in spite of the false home.
    if (library->isLoaded())
        GTEST_SKIP() << "an Oracle client is installed on this machine";
    // The quotes make the match exact: libclntsh.so is the beginning of libclntsh.so.23.1 and
    // would otherwise be found inside it.
    for (const QString& path : OciLibrary::candidates())
        EXPECT_TRUE(library->failure().contains(QLatin1Char('"') + path + QLatin1Char('"')))
            << qPrintable(path);
}

} // namespace
