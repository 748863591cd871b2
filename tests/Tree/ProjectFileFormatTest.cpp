#include "Tree/ProjectFileFormat.h"

#include "Settings/Scrambler.h"
#include "Tree/ProjectFileInput.h"
#include "Tree/ProjectFileOutput.h"
#include "Tree/ProjectPasswords.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace F = ProjectFileFormat;

namespace {

F::Entry entry(int level, const QString& itemText, const QString& className,
               const QStringList& parameters = {}) {
    F::Entry e;
    e.record.level = level;
    e.record.expanded = true;
    e.record.identity = QString::number(level * 10);
    e.record.total = 7;
    e.record.itemText = itemText;
    e.record.className = className;
    e.parameters = parameters;
    return e;
}

struct Read {
    bool signature = false;
    QString label;
    QList<F::Entry> entries;
    ProjectFileInput::Result last = ProjectFileInput::Result::End;
};

Read readAll(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ProjectFileInput input(buffer);
    Read read;
    read.signature = input.ReadSignature();
    input.ReadLabel(read.label);
    F::Entry e;
    while ((read.last = input.ReadEntry(e)) == ProjectFileInput::Result::Entry) {
        read.entries << e;
    }
    return read;
}

} // namespace

TEST(ProjectFileFormat, RootOnlyFileIsSignatureAndLabel) {
    ProjectFileOutput output(QStringLiteral("My project"));
    const QByteArray& bytes = output.Bytes();
    ASSERT_EQ(bytes.size(), 210);
    EXPECT_EQ(bytes.left(10), QByteArray::fromHex("103412aa568810332076"));
    EXPECT_EQ(bytes.mid(10), QByteArray(190, ' ') + "My project");
    EXPECT_TRUE(output.Warnings().isEmpty());

    const Read read = readAll(bytes);
    EXPECT_TRUE(read.signature);
    EXPECT_EQ(read.label, "My project");
    EXPECT_TRUE(read.entries.isEmpty());
    EXPECT_EQ(read.last, ProjectFileInput::Result::End);
}

TEST(ProjectFileFormat, RecordHasItsFixedLayoutAndTagBytes) {
    F::Entry e = entry(12, QStringLiteral("Scott"), QStringLiteral("ATreeOracleRoot"),
                       {QStringLiteral("db"), QString()});
    e.record.expanded = false;
    e.record.clone = true;
    e.record.identity = QStringLiteral("4711");
    const QByteArray bytes = F::EncodeEntry(e).bytes;

    ASSERT_EQ(bytes.size(), 238 + 2 + 2 * (200 + 2));
    const QByteArray record = QByteArray("0012-0-1-") + QByteArray(16, ' ') + "4711-000007," +
                              QByteArray(95, ' ') + "Scott," + QByteArray(85, ' ') + "ATreeOracleRoot";
    EXPECT_EQ(bytes.left(238), record);
    EXPECT_EQ(bytes.mid(238, 2), QByteArray("\x01\x02"));
    EXPECT_EQ(bytes.mid(240, 200), QByteArray(198, ' ') + "db");
    EXPECT_EQ(bytes.mid(440, 2), QByteArray("\x01\x02"));
    EXPECT_EQ(bytes.mid(442, 200), QByteArray(200, ' ')) << "an empty value is 200 blanks";
    EXPECT_EQ(bytes.right(2), QByteArray("\x03\x04"));
    EXPECT_FALSE(bytes.contains('\n'));

    e.parameters.clear();
    const QByteArray bare = F::EncodeEntry(e).bytes;
    EXPECT_EQ(bare.size(), 240);
    EXPECT_EQ(bare.right(2), QByteArray("\x03\x04"));
}

TEST(ProjectFileFormat, EntriesReadBackTrimmed) {
    ProjectFileOutput output(QStringLiteral("  padded label  "));
    output.Add(entry(1, QStringLiteral(" Folder "), QStringLiteral("ATreeFolder")), -1);
    output.Add(entry(2, QStringLiteral("Grüße"), QStringLiteral("ATreeFile"),
                     {QStringLiteral(" /tmp/a b.sql "), QStringLiteral("x")}),
               -1);

    const Read read = readAll(output.Bytes());
    EXPECT_EQ(read.label, "padded label");
    EXPECT_EQ(read.last, ProjectFileInput::Result::End);
    ASSERT_EQ(read.entries.size(), 2);
    const F::NodeRecord& folder = read.entries[0].record;
    EXPECT_EQ(folder.level, 1);
    EXPECT_TRUE(folder.expanded);
    EXPECT_FALSE(folder.clone);
    EXPECT_EQ(folder.identity, QString(18, ' ') + "10") << "the identity keeps its blanks";
    EXPECT_EQ(folder.total, 7);
    EXPECT_EQ(folder.itemText, "Folder");
    EXPECT_EQ(folder.className, "ATreeFolder");
    EXPECT_TRUE(read.entries[0].parameters.isEmpty());
    EXPECT_EQ(read.entries[1].record.itemText, "Grüße");
    EXPECT_EQ(read.entries[1].parameters, QStringList({"/tmp/a b.sql", "x"}));
}

TEST(ProjectFileFormat, FileCutInsideAnEntryIsBroken) {
    ProjectFileOutput output(QStringLiteral("p"));
    output.Add(entry(1, QStringLiteral("one"), QStringLiteral("ATreeFolder")), -1);
    output.Add(entry(1, QStringLiteral("two"), QStringLiteral("ATreeFile"), {QStringLiteral("v")}), -1);
    const QByteArray whole = output.Bytes();
    const qsizetype secondStart = 210 + 240;

    EXPECT_EQ(readAll(whole.left(secondStart)).last, ProjectFileInput::Result::End)
        << "a file that ends after a whole entry reads";
    for (qsizetype cut : {secondStart + 1, secondStart + 237, secondStart + 238, secondStart + 239,
                          secondStart + 240, secondStart + 300, whole.size() - 1}) {
        const Read read = readAll(whole.left(cut));
        EXPECT_EQ(read.last, ProjectFileInput::Result::Broken) << cut;
        EXPECT_EQ(read.entries.size(), 1) << cut;
    }
}

TEST(ProjectFileFormat, DamagedBytesAreNoEntry) {
    const QByteArray good =
        F::EncodeEntry(entry(1, QStringLiteral("x"), QStringLiteral("ATreeFolder"))).bytes;
    struct Damage {
        qsizetype at;
        char byte;
    };
    for (const Damage& damage :
         {Damage{0, 'x'}, Damage{4, ' '}, Damage{36, '-'}, Damage{31, 'z'}, Damage{238, '\x05'}}) {
        QByteArray bytes = ProjectFileOutput(QStringLiteral("p")).Bytes() + good;
        bytes[210 + damage.at] = damage.byte;
        EXPECT_EQ(readAll(bytes).last, ProjectFileInput::Result::Broken) << damage.at;
    }
    EXPECT_FALSE(readAll(QByteArray("not a project file at all")).signature);
}

TEST(ProjectFileFormat, OverlongTextsAreCutAtACharacterBoundaryWithAWarning) {
    const QString longText = QString(99, u'a') + QStringLiteral("ä and more");
    const QString longValue = QString(199, u'b') + QStringLiteral("✓");
    const QString longLabel = QString(250, u'c');
    ProjectFileOutput output(longLabel);
    output.Add(entry(1, longText, QStringLiteral("ATreeFile"), {longValue}), -1);
    EXPECT_EQ(output.Warnings().size(), 3);
    EXPECT_TRUE(output.Warnings().constFirst().contains(longLabel));

    const Read read = readAll(output.Bytes());
    EXPECT_EQ(read.last, ProjectFileInput::Result::End);
    EXPECT_EQ(read.label, QString(200, u'c'));
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].record.itemText, QString(99, u'a')) << "the two-byte letter does not fit";
    EXPECT_EQ(read.entries[0].parameters, QStringList(QString(199, u'b')));
}

TEST(ProjectFileFormat, FieldsOfOlderFilesReadAsLatin1) {
    EXPECT_EQ(F::DecodeText(QByteArray("Gr\xfc\xdf"
                                       "e")),
              "Grüße");
    EXPECT_EQ(F::DecodeText(QByteArray("Grüße")), "Grüße");
}

TEST(ProjectPasswords, StoredProtectedAndReadBackFromEveryForm) {
    ProjectFileOutput output(QStringLiteral("p"));
    output.Add(entry(1, QStringLiteral("db"), QStringLiteral("ATreeTestConnection"),
                     {QStringLiteral("scott"), QStringLiteral("tiger")}),
               1);
    EXPECT_FALSE(output.Bytes().contains("tiger"));
    EXPECT_TRUE(output.Warnings().isEmpty());
    Read read = readAll(output.Bytes());
    ASSERT_EQ(read.entries.size(), 1);
    QStringList parameters = read.entries[0].parameters;
    EXPECT_NE(parameters[1], "tiger");
    ProjectPasswords::Reveal(parameters, 1);
    EXPECT_EQ(parameters, QStringList({"scott", "tiger"}));

    QString scrambled;
    const QString password = QStringLiteral("old secret");
    const QString keyText = ScramblerKeys::current().keyText;
    const QString keyNumber = QString::number(ScramblerKeys::current().keyNumber);
    codeIt(&scrambled, &password, &keyText, &keyNumber);
    QStringList older = {QStringLiteral("clear one"), scrambled};
    ProjectPasswords::Reveal(older, 0);
    ProjectPasswords::Reveal(older, 1);
    EXPECT_EQ(older, QStringList({"clear one", "old secret"}));
}

// A protected form that this user's key does not open (another login's or machine's) is handed
// back as read, the password left empty, and written again unchanged, never protected twice.
TEST(ProjectPasswords, AFormThisUserCannotOpenIsKeptAsRead) {
    const QString theirs = QStringLiteral("KVP1.00ff");
    QStringList parameters = {QStringLiteral("scott"), theirs};
    EXPECT_EQ(ProjectPasswords::Reveal(parameters, 1), theirs);
    EXPECT_EQ(parameters, QStringList({"scott", QString()}));

    ProjectFileOutput output(QStringLiteral("p"));
    output.Add(entry(1, QStringLiteral("db"), QStringLiteral("ATreeTestConnection"), parameters), 1, theirs);
    EXPECT_TRUE(output.Warnings().isEmpty());
    const Read read = readAll(output.Bytes());
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].parameters, QStringList({"scott", theirs}));
}

TEST(ProjectPasswords, APasswordTooLongForItsFieldIsNotStored) {
    ProjectFileOutput output(QStringLiteral("p"));
    output.Add(entry(1, QStringLiteral("db"), QStringLiteral("ATreeTestConnection"), {QString(80, u'p')}), 0);
    ASSERT_EQ(output.Warnings().size(), 1);
    EXPECT_TRUE(output.Warnings().constFirst().contains("\"db\""));
    const Read read = readAll(output.Bytes());
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.entries[0].parameters, QStringList(QString()));
}
