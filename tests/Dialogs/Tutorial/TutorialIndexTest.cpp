#include "Dialogs/Tutorial/TutorialIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TutorialIndex;

QByteArray line(char letter, const char* date, const char* name, const char* description) {
    return Format(letter, date, QString::fromLatin1(name), description);
}

TEST(TutorialIndexTest, LinesReadInTheirColumnsWhateverTheirLength) {
    const QByteArray longDescription(120, 'd');
    const struct {
        QByteArray text;
        int status;
        bool known;
        const char* date;
        const char* name;
        QByteArray description;
        bool described;
    } cases[] = {
        {line('I', "2024-01-02", "intro", "A first look"), Installed, true, "2024-01-02", "intro",
         "A first look", true},
        {line('U', "2024-01-02", "connect", "x"), Update, true, "2024-01-02", "connect", "x", true},
        {line('N', "2024-01-02", "grid", longDescription), New, true, "2024-01-02", "grid", longDescription,
         true},
        {line('X', "2024-01-02", "odd", "y"), Installed, false, "2024-01-02", "odd", "y", true},
        // 29 bytes and its line feed: no description.
        {line('I', "2024-01-02", "short", ""), Installed, true, "2024-01-02", "short", "", false},
    };
    for (const auto& c : cases) {
        const Entry entry = Parse(c.text);
        EXPECT_EQ(entry.status, c.status) << c.text.constData();
        EXPECT_EQ(entry.knownStatus, c.known);
        EXPECT_EQ(entry.date, QLatin1String(c.date));
        EXPECT_EQ(entry.name, QLatin1String(c.name));
        EXPECT_EQ(entry.hasDescription, c.described) << c.text.constData();
        EXPECT_EQ(entry.description, QString::fromLatin1(c.description));
    }
}

TEST(TutorialIndexTest, AWholeLongLineStaysOneEntryInTheFile) {
    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("installedviewlet.ivl"));
    const QList<QByteArray> lines = {line('I', "2024-01-02", "grid", QByteArray(150, 'z')),
                                     line('N', "2024-03-04", "next", "second")};
    ASSERT_TRUE(Replace(index, folder.filePath(QStringLiteral("installedviewlet.new")), lines));
    QList<QByteArray> read;
    ASSERT_TRUE(Read(index, read));
    EXPECT_EQ(read, lines);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("installedviewlet.new"))));
}

TEST(TutorialIndexTest, AFailedReplaceKeepsTheOldIndex) {
    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("installedviewlet.ivl"));
    const QList<QByteArray> old = {line('I', "2024-01-02", "kept", "old index")};
    ASSERT_TRUE(Replace(index, folder.filePath(QStringLiteral("installedviewlet.new")), old));
    // The rewrite cannot be made where a folder of its name stands.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("installedviewlet.new")));
    EXPECT_FALSE(Replace(index, folder.filePath(QStringLiteral("installedviewlet.new")), {}));
    QList<QByteArray> read;
    ASSERT_TRUE(Read(index, read));
    EXPECT_EQ(read, old);
}

TEST(TutorialIndexTest, MergeKeepsExactlyTheServersTutorials) {
    const QList<QByteArray> local = {
        line('I', "2021-01-01", "later", "old text"),
        line('I', "2021-05-05", "same", "old text"),
        line('U', "2021-05-05", "earlier", "old text"),
        line('I', "2020-01-01", "dropped", "no longer listed"),
    };
    const QList<QByteArray> server = {
        line('I', "2022-01-01", "later", "new text"),
        line('I', "2021-05-05", "same", "new text"),
        line('I', "2020-05-05", "earlier", "new text"),
        line('I', "2022-01-01", "fresh", "brand new"),
        line('I', "2022-01-01", "../evil", "escapes the folder"),
        line('I', "2022-01-01", "a/b", "a path"),
        line('I', "2022-01-01", "c:d", "a drive"),
        line('I', "2022-01-01", "a\\b", "a path"),
        "short line",
    };
    const Merged merged = Merge(local, server);
    EXPECT_TRUE(merged.changed);
    EXPECT_EQ(merged.lines, QList<QByteArray>({
                                line('U', "2022-01-01", "later", "new text"),
                                line('I', "2021-05-05", "same", "new text"),
                                line('U', "2020-05-05", "earlier", "new text"),
                                line('N', "2022-01-01", "fresh", "brand new"),
                            }));
    EXPECT_FALSE(Merge(merged.lines, {line('I', "2021-05-05", "same", "again")}).changed);
    EXPECT_FALSE(Merge(merged.lines, {line('I', "2022-01-01", "later", "an update already known")}).changed);
}

TEST(TutorialIndexTest, ActivationMarksTheRowInstalledToday) {
    const QList<QByteArray> lines = {line('N', "2022-01-01", "a", "first"),
                                     line('U', "2022/01/01", "b", "second")};
    const QList<QByteArray> active = Activate(lines, 1, QDate(2026, 3, 7));
    EXPECT_EQ(active.at(0), lines.at(0));
    EXPECT_EQ(active.at(1), line('I', "2026/03/07", "b", "second"));
    EXPECT_EQ(WithoutName(active, QStringLiteral("a")), QList<QByteArray>({active.at(1)}));
}

} // namespace
