/*
 * Drives an edit view with synthetic keys, mouse events and drag events, then checks the buffer
 * text, caret, selection and undo steps that result. One fixture owns a text buffer and a view
 * attached to it: input goes in through the view, while the text is read back from the buffer, so
 * a check covers the path from event to stored text. A second fixture does the same for dragging,
 * with a view that answers its own drag by a scripted drop. Positions are QPoints with the
 * character index in x and the line index in y, both from zero. Lines are written in expectations
 * with a bar between them.
 */
#include "DialectView.h"
#include "Editor/EditorCommandIds.h"
#include "Editor/TextViewArea.h"
#include "Shell/CommandRouter.h"
#include "platform/Strings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace C = EditorCommand;

// A buffer with a shown view on it, plus short helpers for input and for reading the outcome. No
// dialect is passed to the view, so its ParseLine returns 0 and colouring plays no part here.
struct EditFixture {
    explicit EditFixture(const QString& text) {
        // A null string, as QString{} gives, starts a new document through InitNew. An empty
        // string that isn't null would take the loading path instead.
        if (text.isNull()) {
            buffer.InitNew();
        } else {
            buffer.LoadFromStringA(text);
        }
        view = std::make_unique<DialectView>(&buffer);
        // Showing the view, giving it focus and processing pending events comes before any test
        // sends its first key.
        view->Present({400, 240});
    }

    // The same view stays attached while the buffer is emptied and refilled, so a test can go on
    // with a new text. State that belongs to the text must be set again afterwards; overwrite
    // mode, for one, is off.
    void reload(const QString& text) {
        buffer.FreeAll();
        buffer.LoadFromStringA(text);
    }
    void type(const QString& text) { QTest::keyClicks(view->GetArea(), text); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view->GetArea(), static_cast<Qt::Key>(key), modifiers);
    }
    // Anchor, selection and cursor are set together. With start equal to end the selection is
    // empty, so nothing selected earlier affects the next key.
    void caret(QPoint position) {
        view->SetAnchor(position);
        view->SetSelection(position, position);
        view->SetCursorPos(position);
    }
    // The caret ends at the end point, as after a selection made from start to end.
    void select(QPoint start, QPoint end) {
        view->SetAnchor(start);
        view->SetSelection(start, end);
        view->SetCursorPos(end);
    }
    QString text() const {
        QString all;
        const int last = buffer.GetLineCount() - 1;
        buffer.GetText(0, 0, last, buffer.GetLineLength(last), all, nullptr);
        return all.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    }
    // The caption as the view offers it for the Undo command, a whole menu text. The bare name of
    // the step comes from the buffer through undoDescription.
    QString undoCaption() {
        CommandState state;
        view->OnUpdateCommand(C::Undo, state);
        return state.text;
    }
    QString undoDescription() const {
        QString description;
        buffer.GetUndoDescription(description);
        return description;
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }

    // Declared before the view so that it is destroyed after it: the view keeps a plain pointer to
    // this buffer.
    CCrystalTextBuffer buffer;
    std::unique_ptr<DialectView> view;
};

// Typing "ab cd" makes two steps, "ab" and " cd". The first undo leaves "ab" without a trailing
// blank, the second empties the text, and redo brings back just the first word.
TEST(EditViewTyping, WordsAreUndoneWithTheBlankBeforeThem) {
    EditFixture f(QString{});
    f.type(QStringLiteral("ab cd"));
    EXPECT_EQ(f.text(), QStringLiteral("ab cd"));
    EXPECT_EQ(f.undoCaption(), Strings::fill(Strings::load(8615), {QStringLiteral("Typing")}));
    f.undo();
    EXPECT_EQ(f.text(), QStringLiteral("ab"));
    f.undo();
    EXPECT_EQ(f.text(), QString());
    // With nothing left to undo the caption is string 8617 as it stands, not 8615 filled with a
    // step's name.
    EXPECT_EQ(f.undoCaption(), Strings::load(8617));
    f.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.text(), QStringLiteral("ab"));
}

TEST(EditViewTyping, EnterIndentsLikeTheLineBeforeInTwoUndoSteps) {
    EditFixture f(QStringLiteral("    x"));
    f.caret(QPoint(5, 0));
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.text(), QStringLiteral("    x|    "));
    // The caret stands behind the four copied blanks, at character 4 of the new line.
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(4, 1));
    // The first undo takes away the indentation and leaves the line break; the second joins the
    // lines again.
    f.undo();
    EXPECT_EQ(f.text(), QStringLiteral("    x|"));
    f.undo();
    EXPECT_EQ(f.text(), QStringLiteral("    x"));
}

// The steps build on each other: each expected text includes the changes made before it, up to the
// reload.
TEST(EditViewTyping, OverwriteModeReplacesMovesAndAppends) {
    EditFixture f(QStringLiteral("abc\ndef"));
    f.key(Qt::Key_Insert);
    EXPECT_TRUE(f.view->GetOverwriteMode());
    f.caret(QPoint(1, 0));
    f.type(QStringLiteral("x"));
    EXPECT_EQ(f.text(), QStringLiteral("axc|def"));
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 1)) << "Enter moves to the next line";
    EXPECT_EQ(f.text(), QStringLiteral("axc|def"));
    // Character 3 is the end of "def", so there is nothing to replace and the typed letter is
    // appended.
    f.caret(QPoint(3, 1));
    f.type(QStringLiteral("g"));
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.text(), QStringLiteral("axc|defg|")) << "on the last line Enter breaks it";
    // Tab in overwrite mode moves to the next tab stop without changing the text.
    f.reload(QStringLiteral("abcdefgh\na\tbcdef"));
    EXPECT_FALSE(f.view->GetOverwriteMode()) << "a new text starts in insert mode";
    f.key(Qt::Key_Insert);
    f.caret(QPoint(1, 0));
    f.key(Qt::Key_Tab);
    // Tab stops are four columns apart here, so the caret goes from column 1 to column 4.
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(4, 0));
    f.caret(QPoint(0, 1));
    f.key(Qt::Key_Tab);
    // The tab at index 1 fills columns 1 to 3, so column 4 is character index 2. The caret
    // position counts characters, not columns.
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(2, 1)) << "stops just after a tab";
    EXPECT_EQ(f.text(), QStringLiteral("abcdefgh|a\tbcdef"));
}

TEST(EditViewDeleting, BackspaceAndDeleteAtTheEdges) {
    EditFixture f(QStringLiteral("a\nbc\nde\nfg"));
    f.caret(QPoint(0, 3));
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("a|bc|defg"));
    // After the join the caret stands where the lines met, behind "de".
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(2, 2));
    f.caret(QPoint(0, 0));
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("a|bc|defg"));
    f.caret(QPoint(4, 2));
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.text(), QStringLiteral("a|bc|defg")) << "nothing after the end of the last line";
    f.caret(QPoint(1, 0));
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.text(), QStringLiteral("abc|defg"));
    // The selection runs over the line break: "bc", the break and "d" go, and "a" meets "efg".
    f.select(QPoint(1, 0), QPoint(1, 1));
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("aefg"));
    // Removing a selection with Backspace is named like the Delete key's step.
    EXPECT_EQ(f.undoDescription(), QStringLiteral("Delete"));
}

TEST(EditViewTabs, TabIndentsAndShiftTabUnindentsWholeLines) {
    EditFixture f(QStringLiteral("l0\nl1\nl2\nl3\nl4"));
    f.select(QPoint(3, 1), QPoint(0, 4));
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.text(), QStringLiteral("l0|\tl1|\tl2|\tl3|l4"));
    EXPECT_EQ(f.undoDescription(), QStringLiteral("Indent"));
    f.undo();
    EXPECT_EQ(f.text(), QStringLiteral("l0|l1|l2|l3|l4")) << "one undo step";

    f.reload(QStringLiteral("  \tx\n    y\n\tz\n     w"));
    f.select(QPoint(0, 0), QPoint(1, 3));
    f.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.text(), QStringLiteral("x|y|z| w"));

    // Without a selection over lines Shift+Tab moves back to the previous tab stop.
    f.reload(QStringLiteral("abcdefghij"));
    f.caret(QPoint(6, 0));
    f.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(4, 0));
    f.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 0));
    // Without a selection in insert mode, Tab puts a tab character into the text rather than
    // moving the caret.
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.text(), QStringLiteral("\tabcdefghij"));
}

// Each row gets a fresh fixture, so its undo check sees just its own conversion.
TEST(EditViewCase, CaseCommandsConvertTheSelectionAsOneStep) {
    struct Case {
        int key;
        const char16_t* before;
        const char16_t* after;
        const char* description;
    };
    // The rows fix the edge cases. Capitalize skips a leading bracket, and a digit inside a word
    // starts no new one. In Sentencize the dot in 3.14 ends no sentence, so "OK" becomes "ok".
    // Upper and lower case change ASCII letters and leave the umlauts as they are.
    const Case cases[] = {
        {Qt::Key_C, u"hello WORLD", u"Hello World", "Capitalize"},
        {Qt::Key_C, u"(abc", u"(Abc", "Capitalize"},
        {Qt::Key_C, u"x1y z", u"X1y Z", "Capitalize"},
        {Qt::Key_J, u"HELLO. WORLD", u"Hello. World", "Sentencize"},
        {Qt::Key_J, u"PI IS 3.14 OK", u"Pi is 3.14 ok", "Sentencize"},
        {Qt::Key_K, u"aBc1", u"AbC1", "Invert case"},
        {Qt::Key_U, u"\u00e4b\u00d6", u"\u00e4B\u00d6", "Upper case"},
        {Qt::Key_L, u"\u00c4B\u00f6", u"\u00c4b\u00f6", "Lower case"},
    };
    for (const Case& c : cases) {
        const QString before = QString::fromUtf16(c.before);
        EditFixture f(before);
        f.select(QPoint(0, 0), QPoint(static_cast<int>(before.size()), 0));
        f.key(c.key, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(f.text(), QString::fromUtf16(c.after)) << c.description;
        EXPECT_EQ(f.undoDescription(), QString::fromLatin1(c.description));
        // The converted text stays selected, so another case command could follow at once.
        EXPECT_TRUE(f.view->IsSelection());
        // A single undo must restore the whole text, however many letters were converted.
        f.undo();
        EXPECT_EQ(f.text(), before);
    }
}

TEST(EditViewClipboard, PasteAndCutNameTheirUndoStep) {
    EditFixture f(QStringLiteral("abc"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x\n\ny"));
    f.caret(QPoint(1, 0));
    f.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.text(), QStringLiteral("ax||ybc")) << "Linux line breaks keep their empty line";
    EXPECT_EQ(f.undoCaption(), Strings::fill(Strings::load(8615), {QStringLiteral("Paste")}));
    f.select(QPoint(0, 0), QPoint(2, 0));
    f.key(Qt::Key_V, Qt::ControlModifier);
    // Pasting over a selection removes the selected text as well, and the caption names that
    // removal instead of the paste.
    EXPECT_EQ(f.undoCaption(), Strings::fill(Strings::load(8615), {QStringLiteral("Delete Selection")}));
    f.select(QPoint(0, 0), QPoint(1, 0));
    f.key(Qt::Key_X, Qt::ControlModifier);
    // The clipboard still held the pasted lines, whose first line is "x"; after the cut it must
    // hold just the selected character.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
    EXPECT_EQ(f.undoDescription(), QStringLiteral("Cut"));
}

// Tries each way of editing in turn: typing, Enter, Delete, Backspace, Tab, paste and a case
// command on a selection. One comparison at the end is enough, since a change by any of them would
// normally show in the text.
TEST(EditViewReadOnly, NothingChangesTheText) {
    EditFixture f(QStringLiteral("abc"));
    f.view->SetReadOnly(true);
    f.caret(QPoint(1, 0));
    f.type(QStringLiteral("xy"));
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Delete);
    f.key(Qt::Key_Backspace);
    f.key(Qt::Key_Tab);
    QGuiApplication::clipboard()->setText(QStringLiteral("z"));
    f.key(Qt::Key_V, Qt::ControlModifier);
    f.select(QPoint(0, 0), QPoint(3, 0));
    f.key(Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(f.text(), QStringLiteral("abc"));
    CommandState state;
    // The handler must recognise the indicator command, and its enabled state is what reports
    // read-only mode.
    ASSERT_TRUE(f.view->OnUpdateCommand(C::IndicatorReadOnly, state));
    EXPECT_TRUE(state.enabled);
}

// The router shows the caption the view gives its Undo command.
TEST(EditViewCommands, TheRouterShowsTheUndoCaption) {
    EditFixture f(QString{});
    QWidget owner;
    CommandRouter router(&owner);
    // The route is a function that returns the targets, here the one view. It captures the fixture
    // by reference, which holds because the fixture is declared first and so outlives the router.
    router.SetRoute([&f] { return std::vector<ACommandTarget*>{f.view.get()}; });
    router.Refresh();
    ASSERT_NE(router.GetAction(C::Undo), nullptr);
    EXPECT_EQ(router.GetAction(C::Undo)->text(), Strings::load(8617));
    EXPECT_FALSE(router.GetAction(C::Undo)->isEnabled());
    f.type(QStringLiteral("a"));
    // Refreshed again so that the action takes up the caption and enabled state that the typing
    // has changed.
    router.Refresh();
    EXPECT_EQ(router.GetAction(C::Undo)->text(),
              Strings::fill(Strings::load(8615), {QStringLiteral("Typing")}));
    EXPECT_TRUE(router.GetAction(C::Undo)->isEnabled());
}

// A view whose drags are dropped at a scripted point of the view itself.
class DropView : public DialectView {
public:
    using DialectView::DialectView;
    // In viewport coordinates, as the events need them; DragFixture::pointOf turns a text position
    // into such a point.
    QPoint dropAt;
    Qt::KeyboardModifiers dropModifiers = Qt::NoModifier;

protected:
    // Stands in for the drag loop, which would wait for a real mouse. Enter and drop are sent to
    // the viewport synchronously, so the whole drop has been handled before this returns to the
    // code that started the drag.
    int ExecuteDrag(QDrag* drag, int) override {
        const QMimeData* dragged = drag->mimeData();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(dropAt, actions, dragged, Qt::LeftButton, dropModifiers);
        QApplication::sendEvent(Viewport(), &enter);
        QDropEvent drop(QPointF(dropAt), actions, dragged, Qt::LeftButton, dropModifiers);
        QApplication::sendEvent(Viewport(), &drop);
        // Read after the view has handled the drop: 0 for a refused drop, 1 for a copy and 2 for a
        // move.
        const int effect = !drop.isAccepted() ? 0 : drop.dropAction() == Qt::CopyAction ? 1 : 2;
        // Deleted later rather than at once, so the drag and its data stay valid while the caller
        // finishes handling the mouse event.
        drag->deleteLater();
        return effect;
    }
};

// Thirty numbered lines in a DropView. As each line names its original index, a moved or copied
// line can be recognised anywhere.
struct DragFixture {
    DragFixture() {
        QStringList lines;
        for (int i = 0; i < 30; ++i) {
            lines << QStringLiteral("line %1").arg(i);
        }
        buffer.LoadFromStringA(lines.join(u'\n'));
        view = std::make_unique<DropView>(&buffer);
        view->Present({400, 200});
    }
    // One pixel right and down of the position's corner, so the point lies within the character
    // rather than on its edge.
    QPoint pointOf(QPoint position) { return view->TextToClient(position) + QPoint(1, 1); }
    // Selects line 5 and drags it by its middle.
    void dragLineFive() {
        view->SetAnchor(QPoint(0, 5));
        view->SetSelection(QPoint(0, 5), QPoint(0, 6));
        view->SetCursorPos(QPoint(0, 6));
        // The press must land inside the selection to grip it; a press elsewhere would not start a
        // drag of that text.
        const QPoint grip = pointOf(QPoint(2, 5));
        QMouseEvent press(QEvent::MouseButtonPress, grip, view->Viewport()->mapToGlobal(grip), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->Viewport(), &press);
        const QPoint moved = grip + QPoint(0, 3);
        // A move has no button that caused it, so the left button is given just among those held
        // down.
        QMouseEvent move(QEvent::MouseMove, moved, view->Viewport()->mapToGlobal(moved), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->Viewport(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, moved, view->Viewport()->mapToGlobal(moved),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->Viewport(), &release);
    }
    QString line(int index) const { return buffer.GetLineString(index); }

    CCrystalTextBuffer buffer;
    std::unique_ptr<DropView> view;
};

TEST(EditViewDragAndDrop, AMoveOrACopyIsOneUndoStep) {
    for (const bool copy : {false, true}) {
        DragFixture f;
        // Set before the gesture, because the drop happens while dragLineFive is still sending its
        // mouse events.
        f.view->dropAt = f.pointOf(QPoint(0, 1));
        f.view->dropModifiers = copy ? Qt::ControlModifier : Qt::NoModifier;
        f.dragLineFive();
        EXPECT_EQ(f.line(1), QStringLiteral("line 5")) << copy;
        EXPECT_EQ(f.line(2), QStringLiteral("line 1")) << copy;
        EXPECT_EQ(f.line(6), copy ? QStringLiteral("line 5") : QStringLiteral("line 6")) << copy;
        EXPECT_EQ(f.buffer.GetLineCount(), copy ? 31 : 30);
        QPoint start;
        QPoint end;
        f.view->GetSelection(start, end);
        EXPECT_EQ(start, QPoint(0, 1)) << "the dropped text is selected";
        EXPECT_EQ(end, QPoint(0, 2));
        QPoint caret;
        ASSERT_TRUE(f.buffer.Undo(caret));
        // Nothing may remain after one undo: inserting the text and removing the original belong
        // to the same step.
        EXPECT_FALSE(f.buffer.CanUndo()) << copy;
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(f.line(i), QStringLiteral("line %1").arg(i)) << copy;
        }
    }
}

TEST(EditViewDragAndDrop, DropsInsideTheDraggedTextOrOnAReadOnlyViewChangeNothing) {
    DragFixture f;
    f.view->dropAt = f.pointOf(QPoint(3, 5));
    f.dragLineFive();
    EXPECT_EQ(f.line(5), QStringLiteral("line 5"));
    EXPECT_EQ(f.buffer.GetLineCount(), 30);
    EXPECT_FALSE(f.buffer.CanUndo());

    f.view->SetReadOnly(true);
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    const QPoint at = f.pointOf(QPoint(0, 2));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->Viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(f.view->IsDropCaretShown());
    // Sent although the enter was refused, so that the drop handler's own check is tested too.
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->Viewport(), &drop);
    EXPECT_EQ(f.line(2), QStringLiteral("line 2"));
}

TEST(EditViewDragAndDrop, DraggingNearTheTopScrollsOneLine) {
    DragFixture f;
    f.view->ScrollToLine(5);
    QMimeData data;
    data.setText(QStringLiteral("x"));
    // The margin's width is added so that the point lies over the text. The height of 3 is close
    // to the top edge, while the enter at 60 is well below it, so the scrolling comes from the
    // move.
    const QPoint nearTop(f.view->GetMarginWidth() + 40, 3);
    QDragEnterEvent enter(QPoint(nearTop.x(), 60), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(f.view->Viewport(), &enter);
    QDragMoveEvent move(nearTop, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->Viewport(), &move);
    EXPECT_EQ(f.view->GetTopLine(), 4);
    EXPECT_TRUE(f.view->IsDropCaretShown());
    const QPoint middle(f.view->GetMarginWidth() + 40, 60);
    QDragMoveEvent still(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->Viewport(), &still);
    // A move away from the edge must not scroll, so the top line stays at 4.
    EXPECT_EQ(f.view->GetTopLine(), 4);
    QDragLeaveEvent leave;
    QApplication::sendEvent(f.view->Viewport(), &leave);
    EXPECT_FALSE(f.view->IsDropCaretShown());
}

} // namespace
