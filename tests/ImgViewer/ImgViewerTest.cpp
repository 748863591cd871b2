/*
 * Tests the picture viewer from opening a file to showing, printing and mailing it. Two helpers
 * write pictures with a red middle and a transparent frame, so single pixels tell whether the
 * picture was drawn and whether its transparent part takes the window colour. Some tests drive a
 * document directly; others open a window in an MDI area. Physical size in himetric links the
 * resolution stored in the file to screen pixels and printer dots.
 */
#include "ImgViewer/CImgViewerDoc.h"
#include "ImgViewer/CImgViewerView.h"
#include "Shell/ImageWindows.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 96 dots per inch divided by 0.0254 metres gives 3779.5, rounded up because QImage stores whole
// dots per metre.
constexpr int DotsPerMetreAt96 = 3780;

// A picture of the size with a transparent frame and an opaque red square in its middle.
QString writeFramedPicture(const QString& path, int size, int dotsPerMetre = DotsPerMetreAt96) {
    // A new QImage has undefined pixels, so the fill below is what makes the frame transparent.
    // With size 80 the red square covers pixels 20 to 59 in both directions.
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&picture);
    painter.fillRect(size / 4, size / 4, size / 2, size / 2, Qt::red);
    // Painting has to end before the image is saved, since an active painter still holds it.
    painter.end();
    EXPECT_TRUE(picture.save(path));
    return path;
}

// Qt reads GIF but does not write it: a GIF89a of two colours, index 0 transparent and index 1
// red, whose LZW codes stay at three bits because a clear code follows every two pixels.
QString writeFramedGif(const QString& path, int size) {
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Packs codes from the lowest bit up and emits a byte as soon as eight bits are there. Clear,
    // 0, 0 makes nine bits: the byte 0x04 goes out and one bit waits for the next code.
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            codes.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    constexpr int Clear = 4;
    constexpr int End = 5;
    int written = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A clear goes before pixels 0, 2, 4 and so on. The decoder's table therefore gains at
            // most one entry between clears and never reaches the size at which codes grow to four
            // bits.
            if (written++ % 2 == 0) {
                put(Clear);
            }
            const bool red = x >= size / 4 && x < size * 3 / 4 && y >= size / 4 && y < size * 3 / 4;
            put(red ? 1 : 0);
        }
    }
    put(End);
    // The last bits rarely fill a byte; without this flush the end code could be cut off.
    if (count > 0) {
        codes.append(char(bits & 0xff));
    }
    // GIF stores 16-bit numbers low byte first, so 80 becomes 0x50 0x00.
    const auto word = [](int value) { return QByteArray(1, char(value & 0xff)) + char(value >> 8); };
    // The explicit lengths here and below keep the zero bytes, at which a plain C string would
    // end.
    QByteArray gif = QByteArrayLiteral("GIF89a") + word(size) + word(size) + QByteArray("\xf1\x00\x00", 3);
    gif += QByteArray("\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00\x00", 12);
    gif += QByteArray("\x21\xf9\x04\x01\x00\x00\x00\x00", 8);
    gif += QByteArray("\x2c\x00\x00\x00\x00", 5) + word(size) + word(size) + QByteArray("\x00\x02", 2);
    // A data block's length is a single byte, hence at most 255 bytes each. Size 80 gives 3601
    // code bytes: 14 full blocks and one of 31.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    gif += QByteArray("\x00\x3b", 2);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gif);
    return path;
}

// Members are destroyed in reverse order, so the workspace and its windows go while the recorder
// and the picture folder still exist.
class ImgViewerTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    MessageRecorder boxes;
    QMdiArea workspace;
};

TEST_F(ImgViewerTest, HimetricBecomesScreenPixelsRoundedToTheNearest) {
    // One inch is 2540 himetric. At 96 dpi, 13 himetric are 0.49 pixels and round to 0, while 14
    // are 0.53 and round to 1.
    const struct {
        int himetric, dpi, pixels;
    } cases[] = {{2540, 96, 96}, {1, 96, 0}, {13, 96, 0}, {14, 96, 1}, {2540, 300, 300}, {0, 96, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CImgViewerDoc::HimetricToPixels(c.himetric, c.dpi), c.pixels)
            << c.himetric << " at " << c.dpi;
    }
}

TEST_F(ImgViewerTest, APictureKeepsItsPhysicalSizeOnTheScreen) {
    // The same document opens both files, so the second open must replace the size read from the
    // first.
    CImgViewerDoc document;
    // 96 pixels at 96 dpi are one inch; 192 pixels at 192 dpi too.
    for (const int dotsPerMetre : {DotsPerMetreAt96, 2 * DotsPerMetreAt96}) {
        const int pixels = dotsPerMetre == DotsPerMetreAt96 ? 96 : 192;
        ASSERT_TRUE(document.OnOpenDocument(writeFramedPicture(
            folder.filePath(QStringLiteral("p%1.png").arg(pixels)), pixels, dotsPerMetre)));
        EXPECT_EQ(document.GetHimetricSize(), QSize(2540, 2540));
        EXPECT_EQ(document.GetPixelSize(), QSize(96, 96)) << "at the offscreen screen's 96 dpi";
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImgViewerTest, AFileThatIsNoPictureIsRefusedWithItsPathAndNoWindow) {
    const QString path = folder.filePath(QStringLiteral("x.jpg"));
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, no picture\n");
    // Closing flushes the text to disk before the viewer reads the file.
    text.close();

    EXPECT_FALSE(ImageWindows::OpenImageWindow(&workspace, path));
    ASSERT_EQ(boxes.count(), 1);
    const MessageBox::Request& box = boxes.boxes().first();
    // The path is expected alone on the first line of the message, with the reason somewhere after
    // it.
    EXPECT_EQ(box.text.section(u'\n', 0, 0), path);
    EXPECT_TRUE(box.text.contains(QStringLiteral("ImgViewer cannot read this file.")));
    EXPECT_EQ(box.caption, QStringLiteral("Imageviewer Error"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Warning);
    EXPECT_TRUE(workspace.subWindowList().isEmpty());
}

TEST_F(ImgViewerTest, TransparentPartsShowTheWindowColour) {
    for (const char* format : {"png", "gif"}) {
        const QString name = folder.filePath(QStringLiteral("framed.%1").arg(QLatin1String(format)));
        const QString path =
            qstrcmp(format, "gif") == 0 ? writeFramedGif(name, 80) : writeFramedPicture(name, 80);
        ASSERT_TRUE(ImageWindows::OpenImageWindow(&workspace, path)) << format;
        QMdiSubWindow* window = workspace.activeSubWindow();
        ASSERT_NE(window, nullptr);
        auto* view = window->findChild<CImgViewerView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->widget()->size(), QSize(80, 80));
        window->resize(200, 160);
        workspace.resize(400, 300);
        workspace.show();
        // Grabs the picture widget itself rather than the window, so pixel coordinates count from
        // the picture's corner whatever the window's size.
        const QImage shown = view->widget()->grab().toImage();
        const QColor windowColour = view->palette().color(QPalette::Base);
        // Pixel 2,2 lies in the transparent frame and 40,40 in the red square, which spans 20 to
        // 59.
        EXPECT_EQ(shown.pixelColor(2, 2), windowColour) << format;
        EXPECT_EQ(shown.pixelColor(40, 40), QColor(Qt::red)) << format;
        grabToPng(window, QStringLiteral("image-viewer-%1").arg(QLatin1String(format)));
        // Closed before the next format, whose window is then looked up as the active one.
        window->close();
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImgViewerTest, PrintingKeepsTheSizeThePictureHasOnTheScreen) {
    CImgViewerDoc document;
    ASSERT_TRUE(document.OnOpenDocument(writeFramedPicture(folder.filePath(QStringLiteral("inch.png")), 96)));
    CImgViewerView view(&document);

    // A 300 dpi page: the 96-pixel picture is one inch, 300 dots, wide; its red middle half of it.
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    view.RenderAt(painter, {300, 300});
    painter.end();
    // The square spans pixels 24 to 71 of 96, which scales by 300/96 to dots 75 to 224. The probes
    // at 70, 80, 220 and 230 sit about five dots either side of its edges.
    EXPECT_EQ(page.pixelColor(150, 150), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(70, 150), view.palette().color(QPalette::Base));
    EXPECT_EQ(page.pixelColor(80, 150), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(220, 150), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(230, 150), view.palette().color(QPalette::Base));
    EXPECT_EQ(page.pixelColor(310, 150), QColor(Qt::white)) << "nothing beyond one inch";

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    const QString pdf = folder.filePath(QStringLiteral("inch.pdf"));
    printer.setOutputFileName(pdf);
    // The PDF is checked just for having content; the geometry is covered by the pixels above.
    view.PrintPicture(printer);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(ImgViewerTest, SendMailHandsThePictureToTheMailProgramAsOneArgument) {
    const QString path =
        writeFramedPicture(folder.filePath(QStringLiteral("a \"quoted\" name; rm x.png")), 8);
    CImgViewerDoc document;
    ASSERT_TRUE(document.OnOpenDocument(path));
    QStringList started;
    // The replacement records the call and starts nothing. It refers to the local list, so the
    // previous starter is put back before the test ends.
    const CImgViewerDoc::MailStarter previous =
        CImgViewerDoc::SetMailStarter([&started](const QString& program, const QStringList& arguments) {
            started << program << arguments;
            return true;
        });
    const QByteArray oldPath = qgetenv("PATH");

    // Without the mail program the command is disabled.
    QDir(folder.path()).mkdir(QStringLiteral("bin"));
    // PATH now names a single empty folder, so a mail program installed on the machine cannot be
    // found.
    qputenv("PATH", folder.filePath(QStringLiteral("bin")).toLocal8Bit());
    CommandState state;
    ASSERT_TRUE(document.OnUpdateCommand(CImgViewerDoc::SendMail, state));
    EXPECT_FALSE(state.enabled);

    const QString program = folder.filePath(QStringLiteral("bin/xdg-email"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The state still says disabled from the first query, so the document has to switch it back on
    // itself.
    ASSERT_TRUE(document.OnUpdateCommand(CImgViewerDoc::SendMail, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(document.OnCommand(CImgViewerDoc::SendMail));
    qputenv("PATH", oldPath);
    CImgViewerDoc::SetMailStarter(previous);
    // The spaces, quotes and semicolon arrive untouched in one list element; a command line split
    // by a shell would break the name apart.
    EXPECT_EQ(started, QStringList({program, QStringLiteral("--attach"), path}));
}

} // namespace
