/*
 * Gives the running test a folder with a preference file and opens stores on it. The constructor
 * writes the file and then points AppContext at the folder, which is how a store made later finds
 * it.
 */
#include "PreferenceFolder.h"

#include "platform/AppContext.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// One folder per test, so a failed test leaves its file to look at until the run ends.
QString folderOfThisTest() {
    // Null when no test is running, so a PreferenceFolder can be made only inside one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return TestEnvironment::freshFolder(
        QStringLiteral("preferences-%1-%2")
            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name())));
}

} // namespace

PreferenceFolder::PreferenceFolder(const QByteArray& content) : m_folder(folderOfThisTest()) {
    write(content);
    AppContext::SetXMLPath(m_folder);
}

QByteArray PreferenceFolder::installedFile() {
    // The ":/" path reads from the resources built into the program, not from the disk.
    QFile file(QStringLiteral(":/preference.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray PreferenceFolder::withProfiles(const QString& container, const QByteArray& profiles,
                                          const QByteArray& base) {
    const QByteArray name = container.toUtf8();
    QByteArray result = base;
    // The container must stand in its short form: <X/> with the profile <p/> becomes <X><p/></X>.
    EXPECT_TRUE(result.contains("<" + name + "/>")) << name.constData();
    return result.replace("<" + name + "/>", "<" + name + ">" + profiles + "</" + name + ">");
}

QString PreferenceFolder::file() const {
    return m_folder + QStringLiteral("/preference.xml");
}

void PreferenceFolder::write(const QByteArray& content) const {
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
}

QByteArray PreferenceFolder::read() const {
    QFile in(file());
    // A file that cannot be opened reads the same as an empty one.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

std::unique_ptr<APreferences> PreferenceFolder::open() const {
    auto store = std::make_unique<APreferences>();
    // A store that failed to load is returned too, with nothing read into it.
    if (store->IsLoaded())
        store->ReadProfilesAndOptions();
    return store;
}
