/*
 * Drives the text view as a user would, with key, mouse and wheel events, and compares the caret,
 * selection, scroll position, drawn pixels and parser states with expected values. Most tests
 * build a ViewFixture, which loads a buffer and shows a DialectView on it; others put several
 * views on one buffer to see what they share. Edits go straight into the buffer, and the views
 * must follow. The parsedLines counter of a view is set to zero before an edit to measure how much
 * is parsed again. Positions are QPoint(column, line), counted from zero.
 */
#include "DialectView.h"
#include "Editor/EditorCommandIds.h"
#include "Editor/MarginImages.h"
#include "Editor/ProfilerMargin.h"
#include "Editor/TextViewArea.h"
#include "Frames/CChildFrame.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

namespace C = EditorCommand;

// A shown view of its own buffer, filled with the given lines (LF between them).
struct ViewFixture {
    // The buffer is loaded before the view is made, so the view starts with the full text and the
    // edits of a test are the first changes it has to follow.
    explicit ViewFixture(const QString& text, const ColouringDialect* dialect = nullptr,
                         QSize size = {480, 240}) {
        buffer.LoadFromStringA(text);
        view = std::make_unique<DialectView>(&buffer, dialect);
        view->Present(size);
    }
    // The view holds a pointer to the buffer and must go first. Declaring view after buffer gives
    // the same order, so keep the members as they are.
    ~ViewFixture() { view.reset(); }

    // Keys go to the inner area, not to the view widget itself. QTest delivers them synchronously,
    // so the result can be checked right after the call.
    void keys(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(view->GetArea(), static_cast<Qt::Key>(key), modifiers);
        }
    }
    QImage image() { return view->Viewport()->grab().toImage(); }

    CCrystalTextBuffer buffer;
    std::unique_ptr<DialectView> view;
};

QString Lines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << QStringLiteral("line %1").arg(i);
    }
    return lines.join(u'\n');
}

TEST(TextViewMargin, EachLineFlagShowsItsPicture) {
    using namespace MarginImages;
    struct Case {
        std::uint32_t flags;
        int image;
    };
    // A line has room for one picture, so the cases pair a flag with one that must yield to it.
    // Among numbered bookmarks the lowest bit wins: bits 3 and 5 give FirstNumberedBookmark + 2,
    // since bit 1 stands for the first picture. A numbered bookmark also goes before Bookmark0, as
    // bit 9 shows with + 8.
    const Case cases[] = {
        {LineFlag::ExecutionPoint | LineFlag::Breakpoint, ExecutionOnBreakpoint},
        {LineFlag::ExecutionPoint, ExecutionPoint},
        {LineFlag::Breakpoint | LineFlag::ErrorMarker, Breakpoint},
        {LineFlag::ErrorMarker | LineFlag::FlagBookmark, ErrorMarker},
        {(1u << 3) | (1u << 5), FirstNumberedBookmark + 2},
        {LineFlag::Bookmark0 | (1u << 9), FirstNumberedBookmark + 8},
        {LineFlag::Bookmark0 | LineFlag::FlagBookmark, Bookmark0},
        {LineFlag::FlagBookmark | LineFlag::InvalidBreakpoint, FlagBookmark},
        {LineFlag::InvalidBreakpoint, InvalidBreakpoint},
        {0, None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageOfFlags(c.flags), c.image) << std::hex << c.flags;
    }
}

TEST(TextViewDrawing, ExecutionLineSelectionAndMarginAreDrawn) {
    ViewFixture f(QStringLiteral("select *\nfrom dual -- note\n\nwhere x = 'a'\n\t/* comment */\nend"),
                  &PostgreSqlDialect(), {420, 160});
    f.buffer.SetLinenumbers(true);
    f.buffer.SetLineFlag(1, LineFlag::ExecutionPoint, true, false);
    f.buffer.SetLineFlag(1, LineFlag::Breakpoint, true, false);
    f.buffer.SetLineFlag(3, 1u << 3, true);
    f.buffer.SetLineFlag(4, LineFlag::FlagBookmark, true, false);
    f.view->SetViewTabs(true);
    // Lines 2 (empty) and 3 selected with the break after line 3.
    f.view->SetSelection(QPoint(0, 2), QPoint(0, 4));
    QApplication::processEvents();
    const QImage image = f.image();
    grabToPng(f.view.get(), QStringLiteral("editor-text-view"));

    // Line n is drawn in row n because nothing is scrolled, so n * lineHeight + lineHeight / 2 is
    // the middle of that row. Columns start at the margin's right edge and are charWidth apart.
    const int lineHeight = f.view->GetLineHeight();
    const int margin = f.view->GetMarginWidth();
    const int charWidth = f.view->GetCharWidth();
    // The execution line is green across the whole width, right of its text too.
    EXPECT_EQ(image.pixelColor(image.width() - 30, lineHeight + lineHeight / 2), QColor(0, 128, 0));
    // The empty selected line shows one character of selection colour, then the background.
    EXPECT_EQ(image.pixelColor(margin + charWidth / 2, 2 * lineHeight + lineHeight / 2), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(margin + 3 * charWidth, 2 * lineHeight + lineHeight / 2), QColor(0, 0, 0));
    // The selected line break shows as one selected cell after the line's text.
    const int endOfLine3 = margin + 13 * charWidth;
    EXPECT_EQ(image.pixelColor(endOfLine3 + charWidth / 2, 3 * lineHeight + lineHeight / 2), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(endOfLine3 + 2 * charWidth, 3 * lineHeight + lineHeight / 2), QColor(0, 0, 0));
}

TEST(TextViewDrawing, ViewTabsMarkTabsAndBlanks) {
    ViewFixture f(QStringLiteral("\tx y"));
    f.view->SetViewTabs(true);
    const LineText& chars = f.buffer.GetLineChars(0);
    // The tab fills four columns, so its mark is followed by three blanks. The text is as long as
    // without marks, which keeps the columns in place when the option is switched.
    EXPECT_EQ(f.view->ExpandChars(chars, 0, chars.Length()),
              QString(QChar(0x00BB)) + QStringLiteral("   x") + QChar(0x2022) + QStringLiteral("y"));
    f.view->SetViewTabs(false);
    EXPECT_EQ(f.view->ExpandChars(chars, 0, chars.Length()), QStringLiteral("    x y"));
    // A length of zero gives an empty string, even at an offset inside the line.
    EXPECT_EQ(f.view->ExpandChars(chars, 1, 0), QString());
}

TEST(TextViewDrawing, EveryFaceWritesItsCharactersIntoWholePixelCells) {
    // A face whose glyphs are 7.2 pixels wide in cells of 7 would draw a piece's end under the
    // next piece; the sizes cover advances that round up and down.
    ViewFixture f(QStringLiteral("x"));
    // Forty characters add up the rounding error: 0.2 pixels per glyph become 8 pixels over the
    // run, far above the tolerance of 1 pixel.
    const QString forty(40, QLatin1Char('W'));
    for (const qreal points : {8.0, 9.0, 10.0, 11.0, 12.5}) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(points);
        f.view->SetFont(font);
        for (const auto& [italic, bold] :
             {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
            EXPECT_NEAR(QFontMetricsF(f.view->GetFont(italic, bold)).horizontalAdvance(forty),
                        40.0 * f.view->GetCharWidth(), 1.0)
                << points << " pt, italic " << italic << ", bold " << bold;
        }
    }
}

// A pane keeps the rows it drew and copies those that show the same again. Whatever happened to
// it, a pane then looks exactly like a new pane of the same text, shown at the same place.
TEST(TextViewDrawing, APaneThatKeptItsRowsLooksLikeANewOne) {
    QStringList lines;
    for (int i = 0; i < 80; ++i) {
        lines << QStringLiteral("select %1, 'text' from t%1; -- note").arg(i);
    }
    ViewFixture f(lines.join(u'\n'), &PostgreSqlDialect(), {420, 200});
    // The two panes can't both have the focus. Showing the inactive selection and hiding the caret
    // keeps focus from making their images differ.
    f.view->SetShowInactiveSelection(true);
    f.view->HideCursor();
    int endLine = 0;
    int endChar = 0;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"typing", [&] { f.keys(Qt::Key_X, Qt::NoModifier, 3); }},
        {"a new line", [&] { f.keys(Qt::Key_Return); }},
        {"a comment opened above",
         [&] { f.buffer.InsertText(nullptr, 0, 0, QStringLiteral("/*"), endLine, endChar); }},
        {"a page down", [&] { f.keys(Qt::Key_PageDown); }},
        {"a selection", [&] { f.keys(Qt::Key_Down, Qt::ShiftModifier, 2); }},
        {"scrolled sideways", [&] { f.view->ScrollToChar(4); }},
        {"an execution line",
         [&] { f.buffer.SetLineFlag(f.view->GetTopLine() + 1, LineFlag::ExecutionPoint, true); }},
        {"line numbers",
         [&] {
             f.buffer.SetLinenumbers(true);
             f.view->RefreshMargin();
         }},
        {"a larger face",
         [&] {
             QFont font = f.view->GetFont();
             font.setPointSizeF(font.pointSizeF() + 3);
             f.view->SetFont(font);
         }},
        {"a narrower pane", [&] { f.view->resize(300, 240); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // The first repaint lets the pane keep its rows; the second comes after queued events were
        // handled and can draw from the kept rows.
        f.view->Viewport()->repaint();
        QApplication::processEvents();
        f.view->Viewport()->repaint();
        // The new pane shares the buffer, and with it the text, line flags and line number
        // setting. Font, size, scroll position and selection belong to the view and have to be
        // copied one by one, or the images would differ for the wrong reason.
        DialectView fresh(&f.buffer, &PostgreSqlDialect());
        fresh.SetFont(f.view->GetFont());
        fresh.SetShowInactiveSelection(true);
        fresh.HideCursor();
        fresh.resize(f.view->size());
        fresh.show();
        fresh.ScrollToLine(f.view->GetTopLine());
        fresh.ScrollToChar(f.view->GetOffsetChar());
        QPoint start;
        QPoint end;
        f.view->GetSelection(start, end);
        fresh.SetSelection(start, end);
        QApplication::processEvents();
        EXPECT_EQ(f.image(), fresh.Viewport()->grab().toImage()) << what;
    }
    grabToPng(f.view.get(), QStringLiteral("editor-kept-rows"));
}

TEST(TextViewDrawing, LineNumberColumnGrowsWithTheLineCount) {
    ViewFixture f(Lines(9));
    const int withoutNumbers = f.view->GetMarginWidth();
    f.buffer.SetLinenumbers(true);
    const int nine = f.view->GetMarginWidth();
    EXPECT_GT(nine, withoutNumbers + 5);
    int endLine = 0;
    int endChar = 0;
    f.buffer.InsertText(nullptr, 8, 6, QStringLiteral("\nline 10"), endLine, endChar);
    EXPECT_GT(f.view->GetMarginWidth(), nine);
    f.buffer.DeleteText(nullptr, 8, 6, 9, 7);
    EXPECT_EQ(f.view->GetMarginWidth(), nine) << "measured again, narrower";
    f.view->SetSelectionMargin(false);
    // Line numbers are still switched on in the buffer here; without the selection margin they
    // take no room either.
    EXPECT_EQ(f.view->GetMarginWidth(), 1);
    grabToPng(f.view.get(), QStringLiteral("editor-no-selection-margin"));
}

TEST(TextViewCaret, HomeEndAndTheIdealColumn) {
    ViewFixture f(QStringLiteral("    abc\n     \nabcdefgh\nab\n\tcdefgh"));
    f.view->SetCursorPos(QPoint(6, 0));
    // Home goes first to the first character that is not blank, column 4, and from there to column
    // 0. The line of blanks below has no such character, so one Home is enough.
    f.keys(Qt::Key_Home);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(4, 0));
    f.keys(Qt::Key_Home);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 0));
    f.view->SetCursorPos(QPoint(3, 1));
    f.keys(Qt::Key_Home);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 1));

    // Down from column 6 over a short line keeps the column, across a tab as well.
    f.view->SetCursorPos(QPoint(6, 2));
    // The caret remembers display column 6 while the short line holds it at 2. In the last line
    // the tab takes columns 0 to 3, c is at 4, d at 5 and e at 6, which is character 3. Going up
    // twice returns to column 6, so passing the short line must not overwrite the remembered
    // column.
    f.keys(Qt::Key_Down);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(2, 3));
    f.keys(Qt::Key_Down);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(3, 4)) << "the tab fills columns 0 to 3";
    f.keys(Qt::Key_Up, Qt::NoModifier, 2);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(6, 2));
    f.keys(Qt::Key_End);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(8, 2));
}

TEST(TextViewCaret, LeftCollapsesASelectionAndWordsSkipEmptyLines) {
    ViewFixture f(QStringLiteral("ab cd\n\nef gh"));
    f.view->SetAnchor(QPoint(1, 0));
    f.view->SetCursorPos(QPoint(1, 0));
    // Extends the selection from column 1 to 4. Left then goes to the start of the selection, not
    // one character back to 3.
    f.keys(Qt::Key_Right, Qt::ShiftModifier, 3);
    EXPECT_TRUE(f.view->IsSelection());
    f.keys(Qt::Key_Left);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(1, 0));
    EXPECT_FALSE(f.view->IsSelection());

    f.view->SetCursorPos(QPoint(5, 0));
    f.keys(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 2)) << "past the empty line";
    f.keys(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(3, 2));
    f.keys(Qt::Key_End, Qt::ControlModifier);
    f.keys(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(5, 2)) << "nothing at the end of the text";
    f.keys(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(3, 2));
}

TEST(TextViewMouse, MarginDragSelectsWholeLinesAndAClickInsideDropsTheSelection) {
    ViewFixture f(Lines(10));
    const int lineHeight = f.view->GetLineHeight();
    QWidget* viewport = f.view->Viewport();
    // An x of 4 lies inside the margin, and y is the middle of the given row.
    auto row = [&](int line) { return QPoint(4, line * lineHeight + lineHeight / 2); };
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, row(5));
    QTest::mouseMove(viewport, row(2));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, row(2));
    QPoint start;
    QPoint end;
    f.view->GetSelection(start, end);
    EXPECT_EQ(start, QPoint(0, 2));
    EXPECT_EQ(end, QPoint(0, 6));
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 2));

    // A click inside the selection without moving places the caret there.
    const QPoint inside(f.view->GetMarginWidth() + 2 * f.view->GetCharWidth(), row(3).y());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_FALSE(f.view->IsSelection());
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(2, 3));
}

TEST(TextViewScrolling, WheelNotchesCtrlDownAndPaging) {
    ViewFixture f(Lines(200), nullptr, {400, 200});
    // Sends the delta as an angle in Qt's units, where 120 is one notch and negative values scroll
    // down. sendEvent returns after the event was handled, so the top line can be read at once.
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), f.view->Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.view->Viewport(), &event);
    };
    wheel(-120);
    EXPECT_EQ(f.view->GetTopLine(), 2);
    for (int i = 0; i < 3; ++i) {
        // Three steps of -40 make -120, one notch of two lines. The view has to carry the
        // remainder over from event to event, as none of these steps is a notch by itself.
        wheel(-40);
    }
    EXPECT_EQ(f.view->GetTopLine(), 4) << "a touchpad's small steps add up to one notch";
    wheel(120);
    EXPECT_EQ(f.view->GetTopLine(), 2);

    f.view->SetCursorPos(QPoint(0, 2));
    f.keys(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(f.view->GetTopLine(), 3);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 2)) << "Ctrl+Down keeps the caret";

    const int screenLines = f.view->GetScreenLines();
    ASSERT_GT(screenLines, 2);
    f.view->SetCursorPos(QPoint(0, 3));
    f.keys(Qt::Key_PageDown);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 3 + screenLines - 1));
    EXPECT_EQ(f.view->GetTopLine(), 3 + screenLines - 1);
    f.keys(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(8, 199));
    EXPECT_EQ(f.view->GetTopLine(), 200 - screenLines);
    EXPECT_EQ(f.view->GetArea()->verticalScrollBar()->value(), 200 - screenLines);
}

TEST(TextViewScrolling, PanesOfOneColumnShareTheFirstVisibleColumnOnly) {
    // Declared before the frame, so it is destroyed after the panes that point to it.
    CCrystalTextBuffer buffer;
    // A line of 300 characters at index 100 makes horizontal scrolling necessary.
    buffer.LoadFromStringA(Lines(100) + QStringLiteral("\n") + QString(300, u'x'));
    CChildFrame frame;
    frame.resize(400, 400);
    ASSERT_TRUE(
        frame.OnCreateClient(new DialectView(&buffer), [&buffer] { return new DialectView(&buffer); }));
    frame.SplitPanes(2, 1);
    frame.show();
    QApplication::processEvents();
    auto* top = dynamic_cast<DialectView*>(frame.GetPane(0, 0));
    auto* bottom = dynamic_cast<DialectView*>(frame.GetPane(1, 0));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // No pane has position -1, so the checks below show that GetPanePosition filled in both
    // values.
    int row = -1;
    int column = -1;
    ASSERT_TRUE(bottom->GetPanePosition(row, column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);

    top->setFocus();
    top->GoToLine(100);
    top->MoveEnd(false);
    EXPECT_GT(top->GetTopLine(), 50);
    EXPECT_GT(top->GetOffsetChar(), 100);
    EXPECT_EQ(bottom->GetOffsetChar(), top->GetOffsetChar()) << "horizontal scrolling follows";
    EXPECT_EQ(bottom->GetTopLine(), 0) << "vertical scrolling does not";
    grabToPng(&frame, QStringLiteral("editor-two-panes"));
}

TEST(TextViewClipboard, CopyHandsOutLinuxLineBreaks) {
    ViewFixture f(QStringLiteral("ab\ncd"));
    f.keys(Qt::Key_A, Qt::ControlModifier);
    f.keys(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
    CommandState state;
    ASSERT_TRUE(f.view->OnUpdateCommand(C::Copy, state));
    EXPECT_TRUE(state.enabled);
    // Moving the caret without Shift drops the selection, and with it the reason for Copy to be
    // enabled.
    f.keys(Qt::Key_Right);
    ASSERT_TRUE(f.view->OnUpdateCommand(C::Copy, state));
    EXPECT_FALSE(state.enabled);
}

TEST(TextViewBookmarks, NumberedAndFlagBookmarks) {
    ViewFixture f(Lines(12));
    f.view->GoToLine(5);
    f.keys(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    f.view->GoToLine(9);
    f.keys(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.buffer.GetLineWithFlag(1u << 3), 9);
    EXPECT_EQ(f.buffer.GetLineFlags(5) & (1u << 3), 0u);
    f.view->GoToLine(0);
    f.keys(Qt::Key_3, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 9));
    f.keys(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.buffer.GetLineWithFlag(1u << 3), -1);

    CommandState state;
    f.view->OnUpdateCommand(C::NextBookmark, state);
    EXPECT_FALSE(state.enabled);
    f.view->GoToLine(2);
    f.keys(Qt::Key_F2, Qt::ControlModifier);
    f.view->GoToLine(7);
    f.keys(Qt::Key_F2, Qt::ControlModifier);
    f.view->OnUpdateCommand(C::NextBookmark, state);
    EXPECT_TRUE(state.enabled);
    f.keys(Qt::Key_F2);
    EXPECT_EQ(f.view->GetCursorPos().y(), 2) << "wraps";
    f.view->GoToLine(7);
    f.keys(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(f.view->GetCursorPos().y(), 2);
    // Removes the flag bookmarks of the whole text, not just that of the caret line, which also
    // disables NextBookmark again.
    f.keys(Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.buffer.FindLineWithFlag(LineFlag::FlagBookmark), -1);
    f.view->OnUpdateCommand(C::NextBookmark, state);
    EXPECT_FALSE(state.enabled);
}

TEST(TextViewSearch, RepeatWrapsAndFindPreviousWalksBackwards) {
    MessageRecorder boxes;
    ViewFixture f(QStringLiteral("ab ab ab\nxy"));
    // The stored flags hold no direction; Shift+F3 and F3 supply it themselves.
    f.view->SetLastSearch(QStringLiteral("ab"), 0);
    f.view->MoveCtrlEnd(false);
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        f.keys(Qt::Key_F3, Qt::ShiftModifier);
        QPoint start;
        QPoint end;
        f.view->GetSelection(start, end);
        // Packs line and column into one number, line * 100 + column, so a match on the wrong line
        // would show as 100 or more.
        visited.push_back(start.y() * 100 + start.x());
    }
    EXPECT_EQ(visited, (std::vector<int>{6, 3, 0, 6}));
    // The caret stands behind the match at 6, and "xy" has none, so the search goes round to the
    // start. Wrapping must not raise a message; a text that is not found raises exactly one.
    f.keys(Qt::Key_F3);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(2, 0)) << "repeat wraps to the first occurrence";
    EXPECT_EQ(boxes.count(), 0);

    f.view->SetLastSearch(QStringLiteral("zz"), 0);
    f.keys(Qt::Key_F3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().first(), Strings::fill(Strings::load(8606), {QStringLiteral("zz")}));
}

TEST(TextViewSearch, GoToLineAndPositionCorrectWhatIsOutOfRange) {
    ViewFixture f(Lines(10));
    EXPECT_EQ(f.view->GoToLine(99999), 9);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 9));
    // A negative line is refused and leaves the caret alone, while a line past the end is brought
    // back to the last one.
    EXPECT_EQ(f.view->GoToLine(-1), -1);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 9));
    int line = 50;
    int column = 3;
    f.view->GoToPosition(line, column);
    EXPECT_EQ(line, 9);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(3, 9));
    line = 2;
    column = 40;
    f.view->GoToPosition(line, column);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 2));
}

TEST(TextViewStatus, PositionAndLineBreakIndicators) {
    ViewFixture f(QStringLiteral("abc\ndef"));
    f.view->SetCursorPos(QPoint(2, 1));
    EXPECT_EQ(f.view->GetPositionIndicator(), QStringLiteral("Ln 2, Col 3"));
    // The index in this array is the mode passed to SetCRLFMode, so the order matters.
    const QString modes[] = {QStringLiteral("DOS"), QStringLiteral("MAC"), QStringLiteral("UNIX")};
    for (int mode = 0; mode < 3; ++mode) {
        f.buffer.SetCRLFMode(mode);
        CommandState state;
        ASSERT_TRUE(f.view->OnUpdateCommand(C::IndicatorCRLF, state));
        EXPECT_EQ(state.text, modes[mode]);
        EXPECT_TRUE(state.enabled);
    }
}

// Editing a line parses again only until a line ends in the state it ended in before, while an
// opened block comment reaches the lines below.
TEST(TextViewColours, ParseCookiesFollowEditsWithoutParsingEverything) {
    QStringList lines;
    for (int i = 0; i < 5000; ++i) {
        lines << QStringLiteral("select %1 from t;").arg(i);
    }
    ViewFixture f(lines.join(u'\n'), &PostgreSqlDialect());
    // Asking for the last line's state has the lines above parsed and their states cached. Without
    // this the counter below would include the first parse.
    EXPECT_EQ(f.view->GetParseCookie(4999), 0u);
    f.view->parsedLines = 0;
    int endLine = 0;
    int endChar = 0;
    f.buffer.InsertText(nullptr, 10, 0, QStringLiteral("x"), endLine, endChar);
    EXPECT_EQ(f.view->parsedLines, 1) << "a line that ends as before is parsed alone";
    f.buffer.InsertText(nullptr, 10, 0, QStringLiteral("\n\n"), endLine, endChar);
    EXPECT_LT(f.view->parsedLines, 10);
    EXPECT_EQ(f.view->GetParseCookie(5001), 0u);
    EXPECT_LT(f.view->parsedLines, 10) << "the cached cookies moved with the lines";

    f.buffer.InsertText(nullptr, 20, 0, QStringLiteral("/*"), endLine, endChar);
    // The comment is never closed, so its state must arrive at the very last line.
    EXPECT_NE(f.view->GetParseCookie(5001) & ParseCookie::BlockComment, 0u);
    f.buffer.DeleteText(nullptr, 20, 0, 20, 2);
    EXPECT_EQ(f.view->GetParseCookie(5001), 0u);
    f.buffer.DeleteText(nullptr, 10, 0, 12, 0);
    EXPECT_EQ(f.view->GetParseCookie(4999), 0u);
    // The state stored for a line must equal what parsing it gives when started from the state of
    // the line before.
    EXPECT_EQ(f.view->GetParseCookie(4998),
              f.view->ParseLine(f.view->GetParseCookie(4997), 4998, nullptr, -1, 0));
}

// Random edits across comments, strings and line breaks: every cached state stays the one that
// parsing the text from its start gives.
TEST(TextViewColours, ParseCookiesStayExactThroughRandomEdits) {
    const QString pieces[] = {"/*", "*/", "'", "x", "\n", "-- ", " "};
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        lines << QStringLiteral("a /* b */ 'c' %1").arg(i);
    }
    ViewFixture f(lines.join(u'\n'), &PostgreSqlDialect());
    // A fixed seed repeats the same edits in each run, so a failure can be reproduced from its
    // round number.
    QRandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        // Fills the cache to the last line before the edit. Otherwise there might be no stale
        // state for the check to catch.
        f.view->GetParseCookie(f.buffer.GetLineCount() - 1);
        const int line = static_cast<int>(random.bounded(f.buffer.GetLineCount()));
        // bounded excludes its upper limit, so the + 1 makes the end of the line a possible
        // position, and an empty line gives column 0.
        const int column = static_cast<int>(random.bounded(f.buffer.GetLineLength(line) + 1));
        int endLine = line;
        int endChar = column;
        if (random.bounded(3) == 0 && line + 1 < f.buffer.GetLineCount()) {
            // Gives 1 or 2 lines further down, so the deletion spans at least one break and is
            // never empty.
            const int last = line + static_cast<int>(random.bounded(1, 3));
            endLine = std::min(last, f.buffer.GetLineCount() - 1);
            endChar = std::min(column, f.buffer.GetLineLength(endLine));
            f.buffer.DeleteText(nullptr, line, column, endLine, endChar);
        } else {
            f.buffer.InsertText(nullptr, line, column, pieces[random.bounded(7)], endLine, endChar);
        }
        // The text starts in state 0. Parsing from there line by line uses nothing cached, which
        // makes it the reference for the stored states.
        std::uint32_t cookie = 0;
        for (int i = 0; i < f.buffer.GetLineCount(); ++i) {
            cookie = f.view->ParseLine(cookie, i, nullptr, -1, 0);
            ASSERT_EQ(f.view->GetParseCookie(i), cookie) << "line " << i << " after edit " << round;
        }
    }
}

// The longest line, which sets the horizontal scroll range, stays exact through edits that
// split, join, grow and shorten lines, tabs included.
TEST(TextViewScrolling, TheLongestLineStaysExactThroughRandomEdits) {
    const QString pieces[] = {"\n", "xxxxxxx", "\t", "y", "\n\tz"};
    ViewFixture f(QStringLiteral("ab\nabcdefgh\n\tabc\n\nxyz"));
    // Measures from the text alone, independently of what the view keeps. A tab reaches to the
    // next tab stop: with a tab size of 4, a tab at column 5 adds 4 - 5 % 4 = 3 and ends at 8.
    const auto longest = [&f] {
        int most = 0;
        for (int line = 0; line < f.buffer.GetLineCount(); ++line) {
            int column = 0;
            for (const QChar c : f.buffer.GetLineString(line)) {
                column += c == u'\t' ? f.view->GetTabSize() - column % f.view->GetTabSize() : 1;
            }
            most = std::max(most, column);
        }
        return most;
    };
    QRandomGenerator random(11);
    for (int round = 0; round < 300; ++round) {
        ASSERT_EQ(f.view->GetMaxLineLength(), longest()) << "after edit " << round;
        const int line = static_cast<int>(random.bounded(f.buffer.GetLineCount()));
        const int column = static_cast<int>(random.bounded(f.buffer.GetLineLength(line) + 1));
        int endLine = line;
        int endChar = column;
        if (random.bounded(2) == 0) {
            // Spans 0 to 2 further lines, cut off at the last one. Within one line at most three
            // characters go; across lines the end column is drawn from the whole end line.
            endLine = std::min(line + static_cast<int>(random.bounded(3)), f.buffer.GetLineCount() - 1);
            endChar = endLine == line ? std::min(f.buffer.GetLineLength(line), column + 3)
                                      : static_cast<int>(random.bounded(f.buffer.GetLineLength(endLine) + 1));
        }
        // An empty range (drawn at the end of a line) is no deletion: the buffer takes one as
        // the caller's mistake and a development build stops on it, so the text grows instead.
        if (endLine != line || endChar != column) {
            f.buffer.DeleteText(nullptr, line, column, endLine, endChar);
        } else {
            f.buffer.InsertText(nullptr, line, column, pieces[random.bounded(5)], endLine, endChar);
        }
    }
}

// A long line keeps its colours while it is scrolled sideways, and loses them when the state it
// starts in changes.
TEST(TextViewColours, ALongLineScrolledToItsEndFollowsTheLineBefore) {
    ViewFixture f(QStringLiteral("a\n") + QString(5000, u'x') + QStringLiteral(" 'text'"),
                  &PostgreSqlDialect());
    f.view->MoveCtrlEnd(false);
    // Makes sure the view really shows the far end of the line, where the string literal is.
    ASSERT_GT(f.view->GetOffsetChar(), 4000);
    const int row = (1 - f.view->GetTopLine()) * f.view->GetLineHeight() + f.view->GetLineHeight() / 2;
    auto countOf = [&](const QColor& colour) {
        const QImage image = f.image();
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Glyph edges are blended with the background: a pixel counts when it leans the
            // colour's way.
            const QColor pixel = image.pixelColor(x, row);
            const int red = pixel.red() - colour.red();
            const int green = pixel.green() - colour.green();
            const int blue = pixel.blue() - colour.blue();
            // Squared distance in RGB, so a pixel within 60 of the colour counts: 30 off in each
            // channel gives 2700 and counts, 40 off gives 4800 and does not.
            count += red * red + green * green + blue * blue < 60 * 60 ? 1 : 0;
        }
        return count;
    };
    const QColor string = f.view->GetColor(ColourIndex::String);
    const QColor comment = f.view->GetColor(ColourIndex::Comment);
    EXPECT_GT(countOf(string), 0);
    EXPECT_EQ(countOf(comment), 0);
    int endLine = 0;
    int endChar = 0;
    f.buffer.InsertText(nullptr, 0, 0, QStringLiteral("/*"), endLine, endChar);
    EXPECT_EQ(countOf(string), 0);
    EXPECT_GT(countOf(comment), 0);
    f.buffer.DeleteText(nullptr, 0, 0, 0, 2);
    EXPECT_GT(countOf(string), 0);
    grabToPng(f.view.get(), QStringLiteral("editor-long-line"));
}

// Typing on a long line while a second view of the text shows its end parses that line and the
// one after it again, and nothing the second view keeps.
TEST(TextViewColours, TypingOnALongLineParsesOnlyWhatChanged) {
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        // About 10,400 characters a line. The dashes stand inside quotes, so they are string text
        // and must not be taken for a comment.
        lines << QStringLiteral("insert into t values ") + QStringLiteral("(1,'a -- b'),").repeated(800);
    }
    ViewFixture f(lines.join(u'\n'), &PostgreSqlDialect());
    DialectView last(&f.buffer, &PostgreSqlDialect());
    last.Present({480, 240});
    last.MoveCtrlEnd(false);
    // Painting fills what the second view keeps before the counters are set to zero; otherwise its
    // first parse would be counted as a result of the typing.
    last.Viewport()->repaint();
    f.view->setFocus();
    f.view->GoToLine(9);
    f.view->Viewport()->repaint();
    f.view->parsedLines = 0;
    last.parsedLines = 0;
    QTest::keyClick(f.view->GetArea(), Qt::Key_X);
    f.view->Viewport()->repaint();
    last.Viewport()->repaint();
    EXPECT_LE(f.view->parsedLines, 4);
    EXPECT_EQ(last.parsedLines, 0)
        << "the pane on the last page takes the changed line's state from the other";
}

// Panes of one text that colour in other languages each follow a change with their own parser:
// the state one pane found for the changed line is never taken for the other's.
TEST(TextViewColours, PanesOfOtherLanguagesFollowAChangeEachWithTheirOwnParser) {
    CCrystalTextBuffer buffer;
    buffer.LoadFromStringA(QStringLiteral("x\ny\nz"));
    DialectView cpp(&buffer, &CppDialect());
    DialectView sql(&buffer, &PostgreSqlDialect());
    DialectView moreSql(&buffer, &PostgreSqlDialect());
    // Each view parses the three lines once, so there are cached states to replace.
    for (DialectView* view : {&cpp, &sql, &moreSql}) {
        view->GetParseCookie(2);
    }
    int endLine = 0;
    int endChar = 0;
    // A comment that goes on in the next line in C++, and only operators in SQL.
    buffer.InsertText(nullptr, 0, 1, QStringLiteral(" // note \\"), endLine, endChar);
    const LineText& changed = buffer.GetLineChars(0);
    // The expected states come straight from the parser, without any view. The assertion that they
    // differ gives the test its meaning: with equal states a mix-up between the panes would go
    // unnoticed.
    const std::uint32_t cppState = ParseColouredLine(CppDialect(), changed, 0, nullptr);
    const std::uint32_t sqlState = ParseColouredLine(PostgreSqlDialect(), changed, 0, nullptr);
    ASSERT_NE(cppState, sqlState);
    EXPECT_EQ(cpp.GetParseCookie(0), cppState);
    EXPECT_EQ(sql.GetParseCookie(0), sqlState);
    EXPECT_EQ(moreSql.GetParseCookie(0), sqlState);
    EXPECT_EQ(moreSql.parsedLines + sql.parsedLines, 3 + 3 + 1) << "one SQL pane parsed the change for both";
}

// A printer page that holds exactly the given number of print lines between the margins.
TEST(TextViewPrinting, HundredLinesOnPagesOfFortyArePrintedOnThreePages) {
    struct PrintingView : DialectView {
        using DialectView::DialectView;
        // Notes the text of each page's footer before drawing it as usual, so the number of pages
        // can be read without opening the PDF.
        void PrintFooter(QPainter& painter, int page) override {
            QString text;
            GetPrintFooterText(page, text);
            footers << text;
            DialectView::PrintFooter(painter, page);
        }
        QStringList footers;
    };
    CCrystalTextBuffer buffer;
    buffer.LoadFromStringA(Lines(100));
    PrintingView view(&buffer);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
    // The print font is half the screen font; measure its line height on the printer.
    QFont font = view.GetFont(false, false);
    font.setPointSizeF(font.pointSizeF() / 2);
    // Metrics taken for the printer are in its dots, not in screen pixels, and match the
    // resolution used for the page height.
    const int lineHeight = QFontMetrics(font, &printer).height();
    const double dotsPerMm = printer.resolution() / 25.4;
    // Dots are converted to millimetres; at 1200 dpi there are about 47.2 to a millimetre. The
    // half in 40.5 is slack: rounding can't push out the fortieth line, and a forty-first doesn't
    // fit. So 100 lines split into 40, 40 and 20.
    const double heightMm = 20 + (40.5 * lineHeight + lineHeight + lineHeight / 2) / dotsPerMm;
    printer.setPageSize(QPageSize(QSizeF(210, heightMm), QPageSize::Millimeter));
    // Margins set on the printer would take away from the height just calculated.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    ASSERT_TRUE(view.PrintDocument(printer));
    EXPECT_EQ(view.footers, (QStringList{QStringLiteral("Page 1/3"), QStringLiteral("Page 2/3"),
                                         QStringLiteral("Page 3/3")}));
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}

// The profiler margin is as wide as its widest text measured whole, in proportional fonts where
// a text of narrow digits is narrower than a shorter one of wide digits.
TEST(ProfilerMarginWidth, IsTheWidestTextMeasuredWhole) {
    // Mixes long numbers of narrow digits with shorter ones of wide digits, so picking the text
    // with the most characters could give the wrong width.
    const std::vector<LineTiming> timings = {
        {1, 11111111, 1111111, 11}, {2, 8888888, 888888, 88}, {3, 5, 5, 1},
        {4, 40404040, 2020202, 20}, {5, 77777, 77777, 1},     {6, 1000000000, 1, 999},
    };
    ProfilerMargin margin;
    ASSERT_TRUE(margin.Load(timings));
    // Where a family is not installed Qt substitutes another font. The comparison still holds, as
    // both sides measure with the same QFont.
    for (const char* family : {"Arial", "Serif", "Monospace"}) {
        SCOPED_TRACE(family);
        QFont font{QString::fromLatin1(family)};
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const LineTiming& timing : timings) {
            // Measures each text as a whole; adding up widths of single digits or columns could
            // give a different sum.
            widest = std::max(widest, metrics.horizontalAdvance(ProfilerMargin::Text(timing, true)));
        }
        EXPECT_EQ(margin.WidestText(font), widest);
    }
}

} // namespace
