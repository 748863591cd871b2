/*
 * Covers several small controls, each on its own: a tooltip placed by hand, a button painted as a
 * coloured strip, the wait cursor around filling a page, and dragging a number into a field.
 * Painted results are checked by reading pixels from a grabbed image. Drag events are built by
 * hand and sent to the field, so no real mouse drag is needed.
 */
#include "Dialogs/Controls/CDropSource.h"
#include "Dialogs/Controls/CDropTarget.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Dialogs/Controls/CNetButton.h"
#include "Dialogs/Controls/CToolTip2.h"
#include "Dialogs/Controls/PropertyPage.h"
#include "platform/WaitCursor.h"
#include "support/Screens.h"

#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ToolTip2, ShowsTheTrimmedTextOnceUntilClosed) {
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    CToolTip2 tip;
    ASSERT_TRUE(tip.Create(&owner));
    // Without a text Show refuses with 0 and the status stays 0.
    EXPECT_EQ(tip.Show(QPoint(10, 10)), 0) << "no text";
    EXPECT_EQ(tip.GetStatus(), 0);
    tip.SetText(QStringLiteral("SELECT * FROM emp \t\r\n "));
    // Blanks, tabs and line ends are cut from the end of the text, while the spaces inside it
    // stay.
    EXPECT_EQ(tip.GetText(), QStringLiteral("SELECT * FROM emp"));
    ASSERT_EQ(tip.Show(QPoint(20, 30)), 1);
    EXPECT_EQ(tip.GetStatus(), 1);
    EXPECT_TRUE(tip.isVisible());
    const QPoint placed = tip.pos();
    // The point is in the owner's coordinates and the tip appears one pixel further right and
    // down, so (20, 30) becomes (21, 31) before it is mapped to the screen.
    EXPECT_EQ(placed, owner.mapToGlobal(QPoint(21, 31)));
    const QFontMetrics metrics(tip.font());
    // The size follows from the trimmed text: its width plus 7 and one line's height plus 2.
    EXPECT_EQ(tip.size(), QSize(metrics.horizontalAdvance(tip.GetText()) + 7, metrics.height() + 2));
    // Shown already: another point changes nothing.
    EXPECT_EQ(tip.Show(QPoint(150, 120)), 0);
    EXPECT_EQ(tip.pos(), placed);
    const QImage picture = tip.grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black)) << "framed";
    EXPECT_EQ(picture.pixelColor(1, 1), tip.palette().color(QPalette::ToolTipBase));
    grabToPng(&tip, QStringLiteral("tooltip2"));
    tip.Close();
    EXPECT_EQ(tip.GetStatus(), 0);
    EXPECT_FALSE(tip.isVisible());
    // Closing allows the tip to be shown again at another point, and the text set earlier is still
    // there.
    EXPECT_EQ(tip.Show(QPoint(150, 120)), 1);
    EXPECT_EQ(tip.pos(), owner.mapToGlobal(QPoint(151, 121)));
}

TEST(NetButton, TheStripRunsFromTealTowardsPurple) {
    CNetButton strip;
    strip.resize(200, 20);
    // A single blank gets the strip painted without any letters that could cover the pixels read
    // below. An empty text, tried at the end, gives the plain button colour instead.
    strip.setText(QStringLiteral(" "));
    const QImage picture = strip.grab().toImage();
    // Red rises and green falls by 0.64 per column, cut to whole numbers; blue stays.
    for (int column : {0, 1, 2, 50, 100, 199}) {
        const QColor shade = picture.pixelColor(column, 18);
        // With 200 columns the step is 128 / 200 = 0.64. Column 50 has red 32 and green 96. Column
        // 199 has red 127.36, cut to 127, and green 0.64, cut to 0.
        EXPECT_EQ(shade.red(), int(0.64 * column)) << column;
        EXPECT_EQ(shade.green(), int(128 - 0.64 * column)) << column;
        EXPECT_EQ(shade.blue(), 128) << column;
    }
    strip.setText(QString());
    EXPECT_EQ(strip.grab().toImage().pixelColor(100, 10), strip.palette().color(QPalette::Button));
}

TEST(NetButton, ATabPutsTheNoteInThePlainFontAtTheRight) {
    // The white pixels of the title, leftmost and rightmost, in the strip's upper half.
    const auto whiteSpan = [](CNetButton& strip) {
        // Columns are scanned from left to right, so first keeps the earliest hit and last is
        // overwritten up to the final one. Both stay -1 if nothing bright is found. The strip's
        // own colours reach a lightness of about 96 at most, well below the limit of 200.
        const QImage picture = strip.grab().toImage();
        int first = -1, last = -1;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixelColor(x, y).lightness() > 200) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        return std::pair{first, last};
    };
    CNetButton strip;
    strip.resize(400, 22);
    strip.setText(QStringLiteral("Step 3\tSpecify parameters"));
    const auto [left, right] = whiteSpan(strip);
    EXPECT_LE(left, 4);
    // The tab splits the text: the title starts at the left and the note ends near the right edge
    // of the 400 pixels. Without a tab the same words end before 300.
    EXPECT_GE(right, 390) << "the note ends 2 pixels before the right edge";
    grabToPng(&strip, QStringLiteral("net-button"));
    strip.setText(QStringLiteral("Step 3 Specify parameters"));
    EXPECT_LT(whiteSpan(strip).second, 300) << "without a tab the whole text is the title";
}

class WaitingPage : public PropertyPage {
public:
    // Takes a copy of the state at the moment of filling, since the cursor is back to normal by
    // the time the test can look.
    void OnInitDialog() override { waitingAtInit = waiting; }
    // Static, so that the handler can set it without knowing the page.
    static inline bool waiting = false;
    bool waitingAtInit = false;
};

TEST(PropertySheet, ACaptionByIdAndTheFirstPageFilledUnderTheWaitCursor) {
    WaitCursor::setHandler([](bool on) { WaitingPage::waiting = on; });
    CLBTabDemoPropSheet sheet(99);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("KorvaneSQL"));
    // The sheet takes ownership and gives back a plain pointer, which is good as long as the sheet
    // lives.
    auto* page = sheet.AddPage(std::make_unique<WaitingPage>());
    sheet.show();
    EXPECT_TRUE(page->IsInitialized());
    EXPECT_TRUE(page->waitingAtInit);
    EXPECT_FALSE(WaitingPage::waiting) << "the cursor is back";
    // Removes the handler so that later tests do not call it.
    WaitCursor::setHandler(nullptr);
}

// A drag event with the data and keys, as the window system delivers it.
template <class Event> std::unique_ptr<Event> Dragged(QMimeData* data, Qt::KeyboardModifiers keys) {
    // Both copy and move are offered, which leaves the choice to the keys. The event keeps just a
    // pointer to the data, so the caller must hold the data until the event has been handled.
    return std::make_unique<Event>(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, keys);
}

TEST(DragAndDrop, ANumberIsCopiedWithCtrlAndMovedWithout) {
    QLineEdit field;
    CDropTarget target;
    ASSERT_TRUE(target.Initialize(&field));
    EXPECT_TRUE(field.acceptDrops());
    const struct {
        Qt::KeyboardModifiers keys;
        Qt::DropAction action;
        int number;
    } cases[] = {{Qt::ControlModifier, Qt::CopyAction, 42}, {Qt::NoModifier, Qt::MoveAction, 7031}};
    for (const auto& c : cases) {
        std::unique_ptr<QMimeData> data(CDropSource::MakeData(c.number));
        // The enter event comes before the drop, as in a real drag, and both have to report the
        // action chosen by the keys.
        auto enter = Dragged<QDragEnterEvent>(data.get(), c.keys);
        QApplication::sendEvent(&field, enter.get());
        EXPECT_TRUE(enter->isAccepted());
        EXPECT_EQ(enter->dropAction(), c.action);
        auto drop = Dragged<QDropEvent>(data.get(), c.keys);
        QApplication::sendEvent(&field, drop.get());
        EXPECT_TRUE(drop->isAccepted());
        EXPECT_EQ(drop->dropAction(), c.action);
        // The dropped number replaces the field's text. The second round expects 7031 alone,
        // although 42 was there before.
        EXPECT_EQ(field.text(), QString::number(c.number));
    }
}

TEST(DragAndDrop, OnlyTheProgramsNumberIsTaken) {
    QLineEdit field(QStringLiteral("kept"));
    CDropTarget target;
    ASSERT_TRUE(target.Initialize(&field));
    // Sends the drop even when the enter event was refused, so the two refusals are checked
    // separately. The field's text must be untouched as well.
    const auto refused = [&field](QMimeData* data) {
        auto enter = Dragged<QDragEnterEvent>(data, Qt::NoModifier);
        QApplication::sendEvent(&field, enter.get());
        auto drop = Dragged<QDropEvent>(data, Qt::NoModifier);
        QApplication::sendEvent(&field, drop.get());
        return !enter->isAccepted() && !drop->isAccepted() && field.text() == QStringLiteral("kept");
    };
    // The type is right in these cases and the content is not a plain whole number: a letter at
    // the end, nothing at all, a leading blank, a fraction and a plus sign.
    for (const char* digits : {"12a", "", " 12", "1.5", "+3"}) {
        QMimeData data;
        data.setData(QString::fromLatin1(CDropSource::MimeType), QByteArray(digits));
        EXPECT_TRUE(refused(&data)) << digits;
    }
    QMimeData text;
    text.setText(QStringLiteral("12"));
    EXPECT_TRUE(refused(&text)) << "plain text is not the program's number";
    std::unique_ptr<QMimeData> negative(CDropSource::MakeData(-12));
    // A minus sign is accepted, unlike the plus sign above, so negative numbers survive the trip
    // through the data.
    EXPECT_EQ(CDropSource::ReadData(negative.get()), -12);
}

} // namespace
