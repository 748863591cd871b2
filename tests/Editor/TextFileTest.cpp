/*
 * Checks the way between files and the text buffer: detecting the line break mode and encoding on
 * loading, and writing the text back on saving. Most tests write raw bytes into a shared folder,
 * load them, perhaps edit, save, and compare the bytes on disk. Mode 0 stands for CR LF, 1 for LF
 * CR and 2 for LF. A buffer that is loaded a second time is emptied with FreeAll first.
 */
#include "Editor/CCrystalTextBuffer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The static makes the folder once per run of the program, so the tests share it and a file name
// used twice means the same file.
QString Folder() {
    static const QString folder = TestEnvironment::freshFolder("textfiles");
    return folder;
}

// The file is closed when it goes out of scope, so the bytes are on disk before a caller loads the
// path. Truncating lets the same name be reused for shorter contents.
QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = Folder() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QStringList Lines(const CCrystalTextBuffer& buffer) {
    QStringList lines;
    for (int i = 0; i < buffer.GetLineCount(); ++i) {
        lines << buffer.GetLineString(i);
    }
    return lines;
}

} // namespace

TEST(TextFile, LoadsDetectsTheModeAndSavesTheSameBytes) {
    struct Case {
        QByteArray bytes;
        int mode;
        QStringList lines;
    };
    // The first LF picks the mode: after a CR it is 0, before a CR it is 1, otherwise 2, and a
    // file without LF gets 0. A text that ends in a separator has an empty last line, which is how
    // saving knows to write that separator again. The case with the zero byte gives its length of
    // 12, since the literal would otherwise end at the zero.
    const Case cases[] = {
        {"a\r\nb\r\n", 0, {"a", "b", ""}},
        {"a\n\rb", 1, {"a", "b"}},
        {"a\nb\n", 2, {"a", "b", ""}},
        {"", 0, {""}},
        {"no break", 0, {"no break"}},
        // The first LF decides even when the first line is longer than a block of the file.
        {QByteArray(40000, 'x') + "\nb\n", 2, {QString(40000, u'x'), "b", ""}},
        {QByteArray(40000, 'x') + "\r\nb", 0, {QString(40000, u'x'), "b"}},
        // CR CR LF ends no line: the second CR breaks the pair and is not looked at again.
        {"a\r\r\nb", 0, {"a\r\r\nb"}},
        {"x\r\r\ny\rz\r\n", 0, {"x\r\r\ny\rz", ""}},
        // A CR LF file read in LF mode keeps the CRs, which the next LF-mode save writes back.
        {"a\rx\nb\r\n", 2, {"a\rx", "b\r", ""}},
        // Bytes that are not UTF-8 are read as Latin-1, and a zero byte is a character like any other.
        {QByteArray("caf\xE9\n\x00tail\x80\n", 12), 2, {u"caf\u00E9"_s, QChar(0) + u"tail\u0080"_s, ""}},
        {"\xC3\xA4\xE2\x82\xAC\n\xEF\xBB\xBFz", 2, {u"\u00E4\u20AC"_s, u"\uFEFFz"_s}},
    };
    for (const Case& c : cases) {
        const QString path = Write("detect.txt", c.bytes);
        CCrystalTextBuffer buffer;
        ASSERT_TRUE(buffer.LoadFromFile(path)) << c.bytes.toStdString();
        EXPECT_EQ(buffer.GetCRLFMode(), c.mode) << c.bytes.toStdString();
        EXPECT_EQ(Lines(buffer), c.lines) << c.bytes.toStdString();
        EXPECT_FALSE(buffer.IsModified());
        EXPECT_FALSE(buffer.GetReadOnly());
        // Saving under another name makes sure the bytes compared were written by the buffer and
        // are not the untouched source.
        const QString copy = Folder() + "/copy.txt";
        ASSERT_TRUE(buffer.SaveToFile(copy));
        EXPECT_EQ(Read(copy), c.bytes);
        buffer.FreeAll();
    }
}

TEST(TextFile, ExplicitModesForLoadingAndSaving) {
    const QString path = Write("crlf.txt", "a\r\nb\r\n");
    CCrystalTextBuffer buffer;
    // A given mode overrides detection: read as LF, the CRs stay at the ends of the lines.
    ASSERT_TRUE(buffer.LoadFromFile(path, 2));
    EXPECT_EQ(Lines(buffer), (QStringList{"a\r", "b\r", ""}));
    buffer.FreeAll();
    ASSERT_TRUE(buffer.LoadFromFile(path));
    const QString out = Folder() + "/modes.txt";
    // The separator is added on saving and is not part of the lines, so one buffer can be written
    // in either mode, one after the other.
    ASSERT_TRUE(buffer.SaveToFile(out, 1));
    EXPECT_EQ(Read(out), QByteArray("a\n\rb\n\r"));
    ASSERT_TRUE(buffer.SaveToFile(out, 2));
    EXPECT_EQ(Read(out), QByteArray("a\nb\n"));
}

TEST(TextFile, LongLinesAndSeparatorsAcrossBlockBoundaries) {
    // Puts the CR at offset 32767 and the LF at 32768, on either side of a 32 KiB boundary, so the
    // pair has to be recognised across two reads of that size. The next line is longer than three
    // such blocks.
    QByteArray bytes(32767, 'x');
    bytes += "\r\n";
    bytes += QByteArray(100 * 1024, 'y');
    bytes += "\r\nend";
    const QString path = Write("long.txt", bytes);
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(path));
    ASSERT_EQ(buffer.GetLineCount(), 3);
    EXPECT_EQ(buffer.GetLineLength(0), 32767);
    EXPECT_EQ(buffer.GetLineLength(1), 100 * 1024);
    EXPECT_EQ(buffer.GetLineString(2), "end");
}

TEST(TextFile, EditsAreSavedInTheFileEncoding) {
    const QString path = Write("latin.txt", "\xE9t\xE9\n");
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(path));
    EXPECT_EQ(buffer.GetEncoding(), CCrystalTextBuffer::Encoding::Latin1);
    int endLine = 0;
    int endChar = 0;
    buffer.InsertText(nullptr, 1, 0, u"\u00FC"_s, endLine, endChar);
    ASSERT_TRUE(buffer.SaveToFile(path));
    EXPECT_EQ(Read(path), QByteArray("\xE9t\xE9\n\xFC"));
    EXPECT_FALSE(buffer.IsModified());
    // A character Latin-1 cannot hold makes the file UTF-8 rather than lose it.
    buffer.InsertText(nullptr, 1, 1, u"\u20AC"_s, endLine, endChar);
    ASSERT_TRUE(buffer.SaveToFile(path));
    // The whole file changes encoding, not just the new character: each E9 from the original now
    // takes the two bytes C3 A9.
    EXPECT_EQ(Read(path), QByteArray("\xC3\xA9t\xC3\xA9\n\xC3\xBC\xE2\x82\xAC"));
}

TEST(TextFile, SavingKeepsModeBitsAndMakesABackupWhenAsked) {
    const QString path = Write("script.sh", "echo old\n");
    // The execute bits would not be there on a newly created file, so finding 0750 after the save
    // shows that the mode was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0750), 0);
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(path));
    int endLine = 0;
    int endChar = 0;
    buffer.InsertText(nullptr, 1, 0, "echo new", endLine, endChar);
    buffer.SetBackup(true);
    ASSERT_TRUE(buffer.SaveToFile(path));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    EXPECT_EQ(Read(path), QByteArray("echo old\necho new"));
    // The backup holds the file as it was before this save, without the inserted text.
    EXPECT_EQ(Read(path + ".bak"), QByteArray("echo old\n"));
}

TEST(TextFile, AFailedWriteLeavesTheOldFileAndTheBufferModified) {
    const QByteArray old = "the old text\n";
    const QString path = Write("full.txt", old);
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(path));
    int endLine = 0;
    int endChar = 0;
    buffer.InsertText(nullptr, 1, 0, QString(64 * 1024, u'z'), endLine, endChar);
    ASSERT_TRUE(buffer.IsModified());

    // A file-size limit makes the write fail for every user, root included.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that SaveToFile can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. 4096 bytes is
    // far below the 64 KiB inserted above.
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept and checked after the limit and signal handler are restored, so that no
    // other output of the test runs under the limit.
    const bool saved_ok = buffer.SaveToFile(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(Read(path), old);
    EXPECT_TRUE(buffer.IsModified());
    // The wildcard would also match a partial or backup file whose name begins with that of the
    // original, so the failed save must have left none.
    EXPECT_EQ(QDir(Folder()).entryList({"full.txt*"}, QDir::Files | QDir::Hidden), QStringList{"full.txt"});
    // The text can still be saved once the disk takes it.
    EXPECT_TRUE(buffer.SaveToFile(path));
    EXPECT_FALSE(buffer.IsModified());
}

TEST(TextFile, RefusesWhatIsNotARegularFile) {
    CCrystalTextBuffer buffer;
    EXPECT_FALSE(buffer.LoadFromFile(Folder() + "/missing.txt"));
    EXPECT_FALSE(buffer.LoadFromFile(Folder()));
    const QString fifo = Folder() + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    // Opening a pipe for reading normally waits for a writer, and there is none here. The load has
    // to turn it down without waiting, hence the time limit.
    EXPECT_FALSE(buffer.LoadFromFile(fifo));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(buffer.IsInitialised());
    EXPECT_EQ(buffer.GetLineCount(), 0);
}

TEST(TextFile, AFileTheUserMayNotWriteLoadsReadOnly) {
    // The permission bits do not hold root back, so the file would not count as locked.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write every file";
    }
    const QString path = Write("locked.txt", "x\n");
    // This has to follow Write, which could not open the file for writing once the mode is 0444.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    CCrystalTextBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(path));
    EXPECT_TRUE(buffer.GetReadOnly());
}
