#include "Makro/MacroFile.h"

#include "Makro/MessageNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(MacroFileTest, ReadsWholeRecordsAndIgnoresAnIncompleteRest) {
    QTemporaryDir folder;
    const struct {
        int bytes;
        std::size_t events;
    } cases[] = {{0, 0}, {15, 0}, {16, 1}, {17, 1}, {40, 2}, {48, 3}};
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("m%1.rev").arg(c.bytes));
        writeBytes(path, QByteArray(c.bytes, '\x01'));
        MacroEventList events;
        EXPECT_EQ(MacroFile::Read(path, events), MacroFile::Result::Ok);
        EXPECT_EQ(events.size(), c.events) << c.bytes << " bytes";
    }
    MacroEventList events;
    EXPECT_EQ(MacroFile::Read(folder.filePath(QStringLiteral("missing.rev")), events),
              MacroFile::Result::CannotOpen);
}

TEST(MacroFileTest, RecordsAreFourLittleEndianFieldsInListOrder) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.rev"));
    const MacroEventList events = {{0x0100, 0x1e41, 1, 0}, {0x0201, 640, 480, 1500}};
    ASSERT_EQ(MacroFile::Write(path, events), MacroFile::Result::Ok);
    const QByteArray expected = QByteArray::fromHex("00010000411e00000100000000000000"
                                                    "0102000080020000e0010000dc050000");
    EXPECT_EQ(fileBytes(path), expected);
    MacroEventList read;
    ASSERT_EQ(MacroFile::Read(path, read), MacroFile::Result::Ok);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].paramL, 640u);
    EXPECT_EQ(read[1].paramH, 480u);
    EXPECT_EQ(read[1].time, 1500u);
}

TEST(MacroFileTest, AFileThatCannotBeMadeIsSaid) {
    QTemporaryDir folder;
    const MacroEventList events(2, MacroEvent{0x0100, 0x41, 1, 0});
    EXPECT_EQ(MacroFile::Write(folder.filePath(QStringLiteral("no/such/folder.rev")), events),
              MacroFile::Result::CannotOpen);
}

TEST(MacroFileTest, MessageNamesForTheDebugLines) {
    EXPECT_STREQ(GetMsgName(0x0000), "WM_NULL");
    EXPECT_STREQ(GetMsgName(0x0100), "WM_KEYDOWN");
    EXPECT_STREQ(GetMsgName(0x0201), "WM_LBUTTONDOWN");
    EXPECT_STREQ(GetMsgName(0x038F), "WM_PENWINLAST");
    EXPECT_STREQ(GetMsgName(0x0004), "UNKNOWN");
    EXPECT_STREQ(GetMsgName(0x0400), "UNKNOWN");
}

} // namespace
