#include "platform/Registry.h"

#include "Settings/ARegKey.h"
#include "support/FileSizeLimit.h"
#include "support/MessageRecorder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString Korvane = QStringLiteral("Software\\Korvane");

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ARegKey root;
        root.Open(HKEY_LOCAL_MACHINE, QStringLiteral("Software"), KEY_ALL_ACCESS);
        root.Delete(nullptr, QStringLiteral("Korvane"));
        ASSERT_TRUE(key.Create(HKEY_LOCAL_MACHINE, Korvane, KEY_ALL_ACCESS));
    }

    ARegKey key;
};

} // namespace

TEST_F(RegistryTest, StringValuesRoundTripThroughTheFile) {
    ASSERT_TRUE(key.SetString(QStringLiteral("Language"), QStringLiteral("ENGLISH")));
    ARegKey reader;
    ASSERT_TRUE(reader.Open(HKEY_LOCAL_MACHINE, Korvane, KEY_READ));
    QString text;
    ASSERT_TRUE(reader.GetString(QStringLiteral("language"), text)) << "value names ignore case";
    EXPECT_EQ(text, "ENGLISH");
    EXPECT_EQ(text.size(), 7);
    ARegValue value;
    ASSERT_TRUE(reader.ReadValue(QStringLiteral("Language"), value));
    EXPECT_EQ(value.type(), REG_SZ);
    EXPECT_EQ(value.size(), 8u) << "the stored size counts the terminating zero";
}

TEST_F(RegistryTest, MissingValueOrOtherTypeReadsFalseAndLeavesTheOutput) {
    ASSERT_TRUE(key.WriteNumber(QStringLiteral("Count"), 42));
    QString text = QStringLiteral("unchanged");
    EXPECT_FALSE(key.GetString(QStringLiteral("Missing"), text));
    EXPECT_FALSE(key.GetString(QStringLiteral("Count"), text));
    EXPECT_EQ(text, "unchanged");
    std::uint32_t number = 7;
    EXPECT_FALSE(key.ReadNumber(QStringLiteral("Missing"), number));
    EXPECT_EQ(number, 7u);
    EXPECT_TRUE(key.ReadNumber(QStringLiteral("Count"), number));
    EXPECT_EQ(number, 42u);
}

TEST_F(RegistryTest, SetStringIntoTheHeldKeyOrASubkey) {
    ASSERT_TRUE(key.SetString(QString(), QStringLiteral("Language"), QStringLiteral("GERMAN")));
    QString text;
    EXPECT_TRUE(key.GetString(QStringLiteral("Language"), text));
    EXPECT_EQ(text, "GERMAN");

    ASSERT_TRUE(key.SetString(QStringLiteral("Recent Files"), QString(), QString()));
    ARegKey recent;
    ASSERT_TRUE(recent.Open(HKEY_LOCAL_MACHINE, Korvane + QStringLiteral("\\Recent Files"), KEY_READ));
    text = QStringLiteral("x");
    EXPECT_TRUE(recent.GetString(QString(), text)) << "the default value exists";
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(RegistryTest, AKeyOpenedForReadingRefusesWrites) {
    ARegKey reader;
    ASSERT_TRUE(reader.Open(HKEY_LOCAL_MACHINE, Korvane, KEY_READ));
    EXPECT_FALSE(reader.SetString(QStringLiteral("Language"), QStringLiteral("GERMAN")));
    // Open replaces the held key without closing it: the caller closes it first.
    reader.Close();
    EXPECT_FALSE(reader.Open(HKEY_LOCAL_MACHINE, Korvane + QStringLiteral("\\Nowhere"), KEY_READ));
    EXPECT_EQ(reader.Handle(), nullptr);
}

TEST_F(RegistryTest, MultiStringsKeepTheirLayout) {
    ASSERT_TRUE(key.WriteMultiString(QStringLiteral("Empty"), {}));
    ASSERT_TRUE(key.WriteMultiString(QStringLiteral("Two"), {QStringLiteral("a"), QStringLiteral("bc")}));
    ARegValue empty;
    ASSERT_TRUE(key.ReadValue(QStringLiteral("Empty"), empty));
    EXPECT_EQ(empty.data(), QByteArray(2, '\0'));
    ARegValue two;
    ASSERT_TRUE(key.ReadValue(QStringLiteral("Two"), two));
    EXPECT_EQ(two.data(), QByteArray("a\0bc\0\0", 6));
    QStringList strings;
    ASSERT_TRUE(key.ReadMultiString(QStringLiteral("Two"), strings));
    EXPECT_EQ(strings, QStringList({"a", "bc"}));
}

TEST_F(RegistryTest, DeletingATreeRemovesNestedKeysAndLeavesSiblings) {
    ASSERT_TRUE(key.WriteString(QStringLiteral("v"), QStringLiteral("1"), QStringLiteral("Tree\\A\\Deep")));
    ASSERT_TRUE(key.WriteString(QStringLiteral("v"), QStringLiteral("2"), QStringLiteral("Tree\\B")));
    ASSERT_TRUE(key.WriteString(QStringLiteral("v"), QStringLiteral("3"), QStringLiteral("Sibling")));
    std::uint32_t subKeys = 0;
    std::uint32_t values = 0;
    ASSERT_TRUE(key.Count(subKeys, values, QStringLiteral("Tree")));
    EXPECT_EQ(subKeys, 2u);

    EXPECT_TRUE(key.Delete(nullptr, QStringLiteral("Tree")));
    ARegKey probe;
    EXPECT_FALSE(probe.Open(HKEY_LOCAL_MACHINE, Korvane + QStringLiteral("\\Tree"), KEY_READ));
    EXPECT_FALSE(probe.Open(HKEY_LOCAL_MACHINE, Korvane + QStringLiteral("\\Tree\\A\\Deep"), KEY_READ));
    QString text;
    EXPECT_TRUE(key.ReadString(QStringLiteral("v"), text, QStringLiteral("Sibling")));
    EXPECT_EQ(text, "3");
}

TEST_F(RegistryTest, ValuesEnumerateInTheOrderTheyWereStored) {
    key.WriteString(QStringLiteral("First"), QStringLiteral("1"));
    key.WriteNumber(QStringLiteral("Second"), 2);
    QStringList names;
    QString name;
    ARegValue value;
    for (bool more = key.FirstValue(name, value); more; more = key.NextValue(name, value))
        names << name;
    key.EndValues();
    EXPECT_EQ(names, QStringList({"First", "Second"}));
}

TEST_F(RegistryTest, TheFileIsPrivateAndSeesChangesOfOtherProcesses) {
    ASSERT_TRUE(key.SetString(QStringLiteral("XMLPath"), QStringLiteral("/data")));
    const QString path = Registry::storePath();
    const QFileInfo info(path);
    EXPECT_EQ(info.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // Another process rewrites the file: the next read sees its content.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    file.close();
    content.replace("sz:/data", "sz:/elsewhere/with a longer path");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    QString text;
    ASSERT_TRUE(key.GetString(QStringLiteral("XMLPath"), text));
    EXPECT_EQ(text, "/elsewhere/with a longer path");
}

TEST_F(RegistryTest, TextsWithLineBreaksQuotesAndBackslashesSurviveTheFile) {
    const QString awkward = QStringLiteral("line1\nline2 \"quoted\" C:\\path\\ = [x]");
    ASSERT_TRUE(key.WriteString(QStringLiteral("odd \"name\" = 1"), awkward));
    // Force a re-read from disk by touching the file's size.
    ARegKey other;
    ASSERT_TRUE(other.Create(HKEY_CURRENT_USER, QStringLiteral("Software\\Other"), KEY_ALL_ACCESS));
    ASSERT_TRUE(other.SetString(QStringLiteral("x"), QStringLiteral("y")));
    QString text;
    ASSERT_TRUE(key.GetString(QStringLiteral("odd \"name\" = 1"), text));
    EXPECT_EQ(text, awkward);
}

namespace {

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void replaceFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

TEST_F(RegistryTest, AFileChangedOrRemovedByAnotherProcessIsSavedWithEachKeyOnce) {
    ASSERT_TRUE(key.WriteString(QStringLiteral("v"), QStringLiteral("1"), QStringLiteral("Bars")));
    const QString path = Registry::storePath();
    // Another process adds a key: the file's size changes, so the next operation reads it again.
    replaceFile(path, fileContent(path) + "\n[HKEY_CURRENT_USER\\Software\\Other]\n\"x\"=sz:y\n");
    ASSERT_TRUE(key.WriteString(QStringLiteral("w"), QStringLiteral("2"), QStringLiteral("Bars")));
    const QByteArray content = fileContent(path);
    for (const char* header :
         {"[HKEY_LOCAL_MACHINE\\Software\\Korvane]", "[HKEY_LOCAL_MACHINE\\Software\\Korvane\\Bars]",
          "[HKEY_CURRENT_USER\\Software\\Other]"}) {
        EXPECT_EQ(content.count(header), 1) << header << "\n" << content.constData();
    }

    // The file goes away between two writes: the next write makes a new one.
    ASSERT_TRUE(QFile::remove(path));
    ARegKey again;
    ASSERT_TRUE(again.Create(HKEY_LOCAL_MACHINE, Korvane, KEY_ALL_ACCESS));
    ASSERT_TRUE(again.WriteString(QStringLiteral("v"), QStringLiteral("3"), QStringLiteral("Bars")));
    QString text;
    EXPECT_TRUE(again.ReadString(QStringLiteral("v"), text, QStringLiteral("Bars")));
    EXPECT_EQ(text, "3");
    EXPECT_EQ(fileContent(path).count("[HKEY_LOCAL_MACHINE\\Software\\Korvane\\Bars]"), 1);
}

TEST_F(RegistryTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsAfresh) {
    const QString path = Registry::storePath();
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"not UTF-8", QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Korvane]\n\"v\"=sz:\xff\xfe\n")},
        {"binary", QByteArray("\x7f"
                              "ELF\x02\x01\x01\0\0\0",
                              10)},
        {"not a settings file", QByteArray("<registry><value/></registry>\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceFile(path, c.content);
        MessageRecorder boxes;
        QString text;
        EXPECT_FALSE(key.GetString(QStringLiteral("Language"), text));
        ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'\n').toStdString();
        EXPECT_TRUE(boxes.texts().constFirst().contains(path + QStringLiteral(".bad")));
        EXPECT_EQ(fileContent(path + QStringLiteral(".bad")), c.content) << "kept as it was";

        ARegKey fresh;
        ASSERT_TRUE(fresh.Create(HKEY_LOCAL_MACHINE, Korvane, KEY_ALL_ACCESS));
        ASSERT_TRUE(fresh.SetString(QStringLiteral("Language"), QStringLiteral("GERMAN")));
        EXPECT_TRUE(fresh.GetString(QStringLiteral("Language"), text));
        EXPECT_EQ(text, "GERMAN");
        EXPECT_EQ(boxes.count(), 1) << "a readable file raises nothing";
    }
}

TEST_F(RegistryTest, AnUnwritableFileIsToldOnceAndTheValuesLastTheRun) {
    MessageRecorder boxes;
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(key.SetString(QStringLiteral("Language"), QStringLiteral("GERMAN")));
        ARegKey bars;
        EXPECT_TRUE(bars.Create(HKEY_CURRENT_USER, QStringLiteral("Software\\Korvane\\Bars"), KEY_ALL_ACCESS))
            << "the key is made for this run";
        EXPECT_FALSE(bars.WriteNumber(QStringLiteral("Width"), 260));
        std::uint32_t width = 0;
        EXPECT_TRUE(bars.ReadNumber(QStringLiteral("Width"), width));
        EXPECT_EQ(width, 260u);
    }
    QString text;
    EXPECT_TRUE(key.GetString(QStringLiteral("Language"), text));
    EXPECT_EQ(text, "GERMAN");
    ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'\n').toStdString();
    EXPECT_TRUE(boxes.texts().constFirst().contains(Registry::storePath()));
    EXPECT_EQ(boxes.boxes().constFirst().icon, MessageBox::Icon::Error);
}
