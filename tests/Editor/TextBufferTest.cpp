/*
 * Exercises the text buffer through its public calls: edits, undo and redo, line flags, bookmark
 * search and reading text back out. A typical test fills a buffer, registers a recording view,
 * makes a change and compares the lines, the notifications and the moved caret. Points hold the
 * character in x and the line in y, while the edit calls take the line first, so arguments swap
 * places between the two. Views live on the stack and are destroyed before the buffer declared
 * ahead of them, so the tests take them out with RemoveView first.
 */
#include "Editor/CCrystalTextBuffer.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A view that records what the buffer tells it and keeps one position up to date.
struct RecordingView : TextBufferView {
    struct Update {
        unsigned hints;
        int line;
    };
    std::vector<Update> updates;
    std::vector<std::pair<int, QString>> operations;
    QPoint caret;

    // The context is what carries a position across an edit, so the caret moves only when one is
    // given; a notification without it is still recorded.
    void UpdateView(TextBufferView*, const CUpdateContext* context, unsigned hints, int line) override {
        updates.push_back({hints, line});
        if (context != nullptr) {
            context->RecalcPoint(caret);
        }
    }
    void OnEditOperation(int action, const QString& text) override { operations.emplace_back(action, text); }
};

QStringList Lines(const CCrystalTextBuffer& buffer) {
    QStringList lines;
    for (int i = 0; i < buffer.GetLineCount(); ++i) {
        lines << buffer.GetLineString(i);
    }
    return lines;
}

// InitNew(0, false) leaves no line behind, so the buffer ends up with exactly the given lines.
// Lines added this way leave no undo record and do not mark the buffer modified, which the tests
// on undo counts and the saved state rely on.
void Fill(CCrystalTextBuffer& buffer, const QStringList& lines) {
    buffer.InitNew(0, false);
    for (const QString& line : lines) {
        buffer.InsertLine(line);
    }
}

// Returns the end of the inserted text as a point, so the two out values swap places: endChar
// becomes x and endLine becomes y. The source view is null here; a test that needs OnEditOperation
// has to call InsertText itself with its view.
QPoint Insert(CCrystalTextBuffer& buffer, int line, int pos, const QString& text, int action = 4) {
    int endLine = 0;
    int endChar = 0;
    EXPECT_TRUE(buffer.InsertText(nullptr, line, pos, text, endLine, endChar, action));
    return {endChar, endLine};
}

std::vector<SLineTextSwap> NewTexts(const std::vector<std::pair<int, QString>>& texts) {
    std::vector<SLineTextSwap> swaps;
    for (const auto& [line, text] : texts) {
        swaps.push_back({line, LineText(text)});
    }
    return swaps;
}

// Takes back one step and joins the lines with a bar, so an empty last line shows as a trailing
// bar: the lines "x" and "" read "x|".
QString Undone(CCrystalTextBuffer& buffer) {
    QPoint caret;
    EXPECT_TRUE(buffer.Undo(caret));
    return Lines(buffer).join(u'|');
}

} // namespace

TEST(TextBuffer, InsertSplitsAtEachKindOfLineBreak) {
    struct Case {
        QString start;
        QString text;
        QPoint at;
        QStringList lines;
        QPoint end;
        unsigned hints;
    };
    const Case cases[] = {
        {"", "a\r\nb", {0, 0}, {"a", "b"}, {1, 1}, 0x0003},
        {"", "a\n\nb", {0, 0}, {"a", "", "b"}, {1, 2}, 0x0003},
        {"", "a\n\rb", {0, 0}, {"a", "", "b"}, {1, 2}, 0x0003},
        {"",
         "a\n\x0E"
         "b",
         {0, 0},
         {"a", "b"},
         {1, 1},
         0x0003},
        {"", "a\rb", {0, 0}, {"a", "b"}, {1, 1}, 0x0003},
        {"",
         "a\r\x0E"
         "b",
         {0, 0},
         {"a", "b"},
         {1, 1},
         0x0003},
        {"abc", "x", {1, 0}, {"axbc"}, {2, 0}, 0x0101},
        {"abc", "1\r\n2", {1, 0}, {"a1", "2bc"}, {1, 1}, 0x0003},
        {"abc", "1\n2\n3", {2, 0}, {"ab1", "2", "3c"}, {1, 2}, 0x0003},
        {u"a\u20ACb"_s, "\n", {1, 0}, {"a", u"\u20ACb"_s}, {0, 1}, 0x0003},
        {"ab", u"\u20AC\n\u00E4"_s, {1, 0}, {u"a\u20AC"_s, u"\u00E4b"_s}, {1, 1}, 0x0003},
        {"abc",
         QChar(0) + u"\u00E4\u20AC"_s,
         {3, 0},
         {QString("abc") + QChar(0) + u"\u00E4\u20AC"_s},
         {6, 0},
         0x0101},
    };
    for (const Case& c : cases) {
        CCrystalTextBuffer buffer;
        Fill(buffer, {c.start});
        RecordingView view;
        buffer.AddView(&view);
        EXPECT_EQ(Insert(buffer, c.at.y(), c.at.x(), c.text), c.end) << c.text.toStdString();
        EXPECT_EQ(Lines(buffer), c.lines) << c.text.toStdString();
        // One insert makes one notification, however many lines it adds. This has to stop the test
        // on failure because the next checks index the first entry.
        ASSERT_EQ(view.updates.size(), 1u);
        EXPECT_EQ(view.updates[0].hints, c.hints);
        EXPECT_EQ(view.updates[0].line, c.at.y());
        EXPECT_TRUE(buffer.IsModified());
        buffer.RemoveView(&view);
    }
}

TEST(TextBuffer, ContextsMoveViewPositions) {
    struct Case {
        bool insert;
        QPoint start;
        QPoint end;
        QPoint before;
        QPoint after;
    };
    const Case cases[] = {
        {true, {1, 0}, {2, 0}, {2, 0}, {3, 0}},  {true, {1, 0}, {2, 0}, {1, 0}, {1, 0}},
        {true, {1, 0}, {3, 2}, {2, 1}, {2, 3}},  {true, {1, 0}, {3, 2}, {2, 0}, {4, 2}},
        {false, {2, 0}, {1, 2}, {2, 2}, {3, 0}}, {false, {2, 0}, {1, 2}, {0, 1}, {2, 0}},
        {false, {2, 0}, {1, 2}, {3, 0}, {2, 0}}, {false, {2, 0}, {1, 2}, {0, 3}, {0, 1}},
    };
    for (const Case& c : cases) {
        QPoint point = c.before;
        if (c.insert) {
            CCrystalTextBuffer::CInsertContext(c.start, c.end).RecalcPoint(point);
        } else {
            CCrystalTextBuffer::CDeleteContext(c.start, c.end).RecalcPoint(point);
        }
        EXPECT_EQ(point, c.after) << c.before.x() << "," << c.before.y();
    }
    CCrystalTextBuffer buffer;
    Fill(buffer, {"abc", "def", "ghi"});
    RecordingView view;
    view.caret = {2, 2};
    buffer.AddView(&view);
    EXPECT_TRUE(buffer.DeleteText(nullptr, 0, 2, 2, 1));
    EXPECT_EQ(Lines(buffer), QStringList{"abhi"});
    EXPECT_EQ(view.caret, QPoint(3, 0));
    EXPECT_EQ(view.updates.back().hints, 0x0003u);
    buffer.RemoveView(&view);
}

TEST(TextBuffer, GroupsUndoAndRedoAndTracksTheSavedState) {
    CCrystalTextBuffer buffer;
    buffer.InitNew();
    // Typing merges each character into the group of the previous one.
    buffer.BeginUndoGroup(false);
    Insert(buffer, 0, 0, "a");
    buffer.FlushUndoGroup(nullptr);
    for (int i = 1; i < 3; ++i) {
        buffer.BeginUndoGroup(true);
        Insert(buffer, 0, i, QString(QChar(u'a' + i)));
        buffer.FlushUndoGroup(nullptr);
    }
    // Merging joins the records into one group without fusing them: three records remain, yet the
    // single Undo below takes back all of "abc".
    EXPECT_EQ(buffer.GetUndoRecordCount(), 3);
    QString description;
    EXPECT_EQ(buffer.GetUndoDescription(description), 0);
    EXPECT_EQ(description, "Typing");
    QPoint caret;
    ASSERT_TRUE(buffer.Undo(caret));
    EXPECT_EQ(Lines(buffer), QStringList{""});
    EXPECT_EQ(caret, QPoint(0, 0));
    EXPECT_FALSE(buffer.IsModified());
    ASSERT_TRUE(buffer.Redo(caret));
    EXPECT_EQ(Lines(buffer), QStringList{"abc"});
    EXPECT_EQ(caret, QPoint(3, 0));
    EXPECT_TRUE(buffer.IsModified());

    // A new change after an undo drops what could have been redone.
    ASSERT_TRUE(buffer.Undo(caret));
    // Action 1 is described as "Paste" below; the default action of Insert would read "Typing"
    // instead.
    Insert(buffer, 0, 0, "z", 1);
    EXPECT_FALSE(buffer.CanRedo());
    EXPECT_TRUE(buffer.GetActionDescription(1, description));
    EXPECT_EQ(description, "Paste");
    // The description still holds "Paste" from the call before, so finding it empty afterwards
    // shows that an unknown action clears it as well as returning false.
    EXPECT_FALSE(buffer.GetActionDescription(16, description));
    EXPECT_TRUE(description.isEmpty());
}

TEST(TextBuffer, UndoRestoresDeletedLinesWhateverTheyHold) {
    // Lines of a CR LF file read with LF breaks end in CR; a deleted stretch of them comes back
    // with the same lines, not with extra ones made of the CRs.
    CCrystalTextBuffer buffer;
    Fill(buffer, {"abc\r", "d\ne\r", "fgh\r", ""});
    const QString before = Lines(buffer).join(u'|');
    // Keeps "a" of the first line and "h\r" of the third, which join to "ah\r". The line between
    // them holds an LF of its own, so splitting the deleted text at breaks on undo would bring
    // back too many lines.
    EXPECT_TRUE(buffer.DeleteText(nullptr, 0, 1, 2, 2, 9));
    EXPECT_EQ(Lines(buffer), (QStringList{"ah\r", ""}));
    EXPECT_EQ(Undone(buffer), before);
}

TEST(TextBuffer, ReplacedLineTextsAreOneStepThatSwapsBackAndForth) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {"abc", "def", "ghi", "jkl"});
    buffer.SetLineFlag(2, LineFlag::FlagBookmark, true);
    RecordingView view;
    view.caret = {3, 2};
    buffer.AddView(&view);
    ASSERT_TRUE(buffer.ReplaceLineTexts(&view, NewTexts({{1, "DEFDEF"}, {2, "g"}}), 8));
    EXPECT_EQ(Lines(buffer), (QStringList{"abc", "DEFDEF", "g", "jkl"}));
    EXPECT_EQ(view.caret, QPoint(1, 2)) << "a position on a changed line stays within it";
    EXPECT_EQ(view.updates.back().line, 1);
    EXPECT_EQ(view.updates.back().hints, 0x0003u) << "the views measure the lines from the first changed on";
    // The source view is told of the action once, with an empty text, although two lines changed.
    EXPECT_EQ(view.operations, (std::vector<std::pair<int, QString>>{{8, QString()}}));
    EXPECT_EQ(buffer.GetUndoRecordCount(), 1);
    EXPECT_TRUE(buffer.IsModified());
    EXPECT_EQ(buffer.GetLineFlags(2), LineFlag::FlagBookmark) << "the line keeps its bookmark";
    QString description;
    EXPECT_EQ(buffer.GetUndoDescription(description), 0);
    EXPECT_EQ(description, "Replace");

    QPoint caret;
    ASSERT_TRUE(buffer.Undo(caret));
    EXPECT_EQ(Lines(buffer), (QStringList{"abc", "def", "ghi", "jkl"}));
    EXPECT_EQ(caret, QPoint(3, 2)) << "the end of the last changed line as it was";
    EXPECT_FALSE(buffer.IsModified());
    ASSERT_TRUE(buffer.Redo(caret));
    EXPECT_EQ(Lines(buffer), (QStringList{"abc", "DEFDEF", "g", "jkl"}));
    EXPECT_EQ(caret, QPoint(1, 2));
    // A change after an undo drops the step with the texts it holds.
    EXPECT_EQ(Undone(buffer), "abc|def|ghi|jkl");
    // The step just undone holds the replaced texts, and this insert discards it. The undo that
    // follows must therefore take back the "x" alone and not touch the restored lines.
    Insert(buffer, 3, 0, "x");
    EXPECT_FALSE(buffer.CanRedo());
    EXPECT_EQ(Undone(buffer), "abc|def|ghi|jkl");
    buffer.RemoveView(&view);
}

TEST(TextBuffer, FullHistoryDropsTheOldestWholeGroup) {
    CCrystalTextBuffer buffer;
    buffer.InitNew();
    buffer.BeginUndoGroup(false);
    Insert(buffer, 0, 0, "a");
    Insert(buffer, 0, 1, "b");
    buffer.FlushUndoGroup(nullptr);
    // Inserts made outside an explicit group are groups of their own. With the two records of "ab"
    // these fill the history exactly to its limit.
    for (int i = 0; i < CCrystalTextBuffer::UndoLimit - 2; ++i) {
        Insert(buffer, 0, 0, "x");
    }
    EXPECT_EQ(buffer.GetUndoRecordCount(), CCrystalTextBuffer::UndoLimit);
    Insert(buffer, 0, 0, "y");
    // Making room for "y" drops both records of the "ab" group, since half a group could not be
    // undone properly: the limit minus 2 plus 1 leaves one below the limit. The oldest record is
    // then an "x" that begins its own group.
    EXPECT_EQ(buffer.GetUndoRecordCount(), CCrystalTextBuffer::UndoLimit - 1);
    EXPECT_EQ(buffer.GetUndoRecord(0).m_flags & SUndoRecord::BeginsGroup, SUndoRecord::BeginsGroup);
    EXPECT_EQ(buffer.GetUndoRecord(0).GetText(), "x");
    // The saved state went with the dropped records: undoing everything still reads modified.
    while (buffer.CanUndo()) {
        QPoint caret;
        buffer.Undo(caret);
    }
    // The inserts of "a" and "b" can no longer be undone, so "ab" is what remains once the history
    // is used up.
    EXPECT_EQ(Lines(buffer), QStringList{"ab"});
    EXPECT_TRUE(buffer.IsModified());
}

TEST(TextBuffer, FlushCallsTheHookAndItsChangeIsAGroupOfItsOwn) {
    struct IndentingView : RecordingView {
        CCrystalTextBuffer* buffer = nullptr;
        void OnEditOperation(int action, const QString& text) override {
            RecordingView::OnEditOperation(action, text);
            if (text == "\r\n") {
                int endLine = 0;
                int endChar = 0;
                // Passing null as the source keeps this nested insert from being reported back to
                // the hook, so the view ends with a single recorded operation. The text differs
                // from "\r\n" too, so the branch could not run again.
                buffer->InsertText(nullptr, 1, 0, "    ", endLine, endChar, 10);
            }
        }
    };
    CCrystalTextBuffer buffer;
    Fill(buffer, {"    x"});
    IndentingView view;
    view.buffer = &buffer;
    buffer.AddView(&view);
    int endLine = 0;
    int endChar = 0;
    // Calls the buffer directly because the hook runs for the view given as the source, and the
    // Insert helper passes null.
    buffer.InsertText(&view, 0, 5, "\r\n", endLine, endChar, 4);
    EXPECT_EQ(Lines(buffer), (QStringList{"    x", "    "}));
    ASSERT_EQ(view.operations.size(), 1u);
    EXPECT_EQ(view.operations[0].first, 4);
    // The first undo removes just the indent and leaves the new empty line; the second removes the
    // line break.
    EXPECT_EQ(Undone(buffer), "    x|");
    EXPECT_EQ(Undone(buffer), "    x");
    buffer.RemoveView(&view);
}

TEST(TextBuffer, ReadOnlyRefusesEditsButTakesLineFlags) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {"abc", "def"});
    buffer.SetReadOnly(true);
    int endLine = 0;
    int endChar = 0;
    EXPECT_FALSE(buffer.InsertText(nullptr, 0, 0, "x", endLine, endChar));
    EXPECT_FALSE(buffer.DeleteText(nullptr, 0, 0, 0, 1));
    EXPECT_FALSE(buffer.ReplaceLineTexts(nullptr, NewTexts({{0, "x"}}), 8));
    EXPECT_EQ(Lines(buffer), (QStringList{"abc", "def"}));
    EXPECT_EQ(buffer.GetUndoRecordCount(), 0);
    EXPECT_FALSE(buffer.IsModified());
    // Flags are markers beside the text, so a buffer that refuses edits still accepts them.
    buffer.SetLineFlag(1, LineFlag::ExecutionPoint, true);
    EXPECT_EQ(buffer.GetLineFlags(1), LineFlag::ExecutionPoint);
}

TEST(TextBuffer, SetLineFlagSingleAndMany) {
    struct Step {
        int line;
        std::uint32_t flag;
        bool set;
        bool single;
        std::vector<std::uint32_t> flags; // of lines 0 to 5 afterwards
        int notified;
    };
    const std::uint32_t e = LineFlag::ExecutionPoint;
    const Step steps[] = {
        {2, e, true, true, {0, 0, e, 0, 0, 0}, 1},      {5, e, true, true, {0, 0, 0, 0, 0, e}, 2},
        {2, e, true, false, {0, 0, e, 0, 0, e}, 1},     {-1, e, false, true, {0, 0, 0, 0, 0, e}, 1},
        {5, e | 1, true, false, {0, 0, 0, 0, 0, e}, 0}, {5, e, true, true, {0, 0, 0, 0, 0, e}, 0},
        {-1, 0x2, false, true, {0, 0, 0, 0, 0, e}, 0},
    };
    CCrystalTextBuffer buffer;
    Fill(buffer, {"", "", "", "", "", ""});
    RecordingView view;
    buffer.AddView(&view);
    for (const Step& step : steps) {
        view.updates.clear();
        buffer.SetLineFlag(step.line, step.flag, step.set, step.single);
        for (int line = 0; line < 6; ++line) {
            EXPECT_EQ(buffer.GetLineFlags(line), step.flags[static_cast<std::size_t>(line)]) << step.line;
        }
        EXPECT_EQ(static_cast<int>(view.updates.size()), step.notified) << step.line;
        for (const auto& update : view.updates) {
            EXPECT_EQ(update.hints, 0x0300u);
        }
    }
    EXPECT_EQ(buffer.GetLineWithFlag(e), 5);
    EXPECT_EQ(buffer.GetLineWithFlag(e | 1), -1);
    buffer.RemoveView(&view);
}

TEST(TextBuffer, BookmarkSearchWraps) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {"", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(buffer.FindNextBookmarkLine(3), -1);
    buffer.SetLineFlag(7, LineFlag::FlagBookmark, true, false);
    // The starting line is tried last, after a full turn, so a lone bookmark is found from its own
    // line in both directions.
    EXPECT_EQ(buffer.FindNextBookmarkLine(7), 7);
    EXPECT_EQ(buffer.FindPrevBookmarkLine(7), 7);
    buffer.SetLineFlag(2, LineFlag::FlagBookmark, true, false);
    struct Case {
        int from;
        int next;
        int previous;
    };
    // With bookmarks on 2 and 7, searching forward from 9 passes the last line and reaches 2, and
    // searching backward from 0 passes the first line and reaches 7.
    for (const Case& c : {Case{7, 2, 2}, Case{2, 7, 7}, Case{0, 2, 7}, Case{5, 7, 2}, Case{9, 2, 7}}) {
        EXPECT_EQ(buffer.FindNextBookmarkLine(c.from), c.next) << c.from;
        EXPECT_EQ(buffer.FindPrevBookmarkLine(c.from), c.previous) << c.from;
    }
}

// Lines of one byte a character and lines of UTF-16 (the euro sign widens its line), empty ones
// among them: every span reads exactly its characters, with the separator between lines.
TEST(TextBuffer, GetTextReadsNarrowAndWideLinesExactly) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {QStringLiteral("caf\u00e9"), QStringLiteral("5 \u20ac"), QString(), QStringLiteral("end")});
    const QString lf = QStringLiteral("\n");
    // The end character is exclusive, and a null separator means CR LF. Starting at character 4 of
    // the four-character first line reads none of it but still gives the separator that follows.
    const struct {
        int startLine, startChar, endLine, endChar;
        const QString* separator;
        QString expected;
    } cases[] = {
        {0, 0, 3, 3, nullptr, QStringLiteral("caf\u00e9\r\n5 \u20ac\r\n\r\nend")},
        {0, 0, 3, 3, &lf, QStringLiteral("caf\u00e9\n5 \u20ac\n\nend")},
        {0, 4, 1, 3, &lf, QStringLiteral("\n5 \u20ac")},
        {1, 2, 3, 0, &lf, QStringLiteral("\u20ac\n\n")},
        {1, 1, 1, 3, &lf, QStringLiteral(" \u20ac")},
        {2, 0, 3, 1, nullptr, QStringLiteral("\r\ne")},
    };
    for (const auto& c : cases) {
        // The text is filled beforehand to show that GetText replaces what it is given rather than
        // appending.
        QString text = QStringLiteral("left over");
        buffer.GetText(c.startLine, c.startChar, c.endLine, c.endChar, text, c.separator);
        EXPECT_EQ(text, c.expected) << c.startLine << "," << c.startChar << " to " << c.endLine << ","
                                    << c.endChar;
    }
}

TEST(TextBuffer, GetTextAndHelpers) {
    CCrystalTextBuffer buffer;
    Fill(buffer, {"abc", "def", "ghi"});
    QString text;
    buffer.GetText(0, 1, 2, 2, text);
    EXPECT_EQ(text, "bc\r\ndef\r\ngh");
    const QString lf = "\n";
    buffer.GetText(0, 1, 1, 0, text, &lf);
    EXPECT_EQ(text, "bc\n");

    QString first = "-";
    QString second = "-";
    CCrystalTextBuffer words;
    Fill(words, {"select * from scott.emp."});
    // Takes the character before the line. Position 24 is the end of the text, just behind the
    // last dot, so the two names before it are split at the dot between them.
    words.GetWordBeforeDot(24, 0, first, second);
    EXPECT_EQ(first, "scott");
    EXPECT_EQ(second, "emp");

    CCrystalTextBuffer one;
    Fill(one, {"only"});
    // A buffer with one line keeps its text and still reports success, while the three-line buffer
    // below is reduced to one empty line.
    EXPECT_TRUE(one.ClearHoleText(nullptr));
    EXPECT_EQ(Lines(one), QStringList{"only"});
    EXPECT_TRUE(buffer.ClearHoleText(nullptr));
    EXPECT_EQ(Lines(buffer), QStringList{""});
}

TEST(TextBuffer, LoadFromStringSplitsGeneratedAndPlainTexts) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // Texts with 0x0E after the LF end each line with that pair, and a last piece without it is
    // not taken over, so "b" is missing in the second case. Plain texts split at LF alone, keep a
    // CR as part of the line, and lose blank space and empty lines at the end, down to one empty
    // line.
    const Case cases[] = {
        {"a\n\x0E"
         "b\n\x0E",
         {"a", "b"}},
        {"a\n\x0E"
         "b",
         {"a"}},
        {"x\ny\n\n", {"x", "y"}},
        {"x\r\ny", {"x\r", "y"}},
        {"  \n ", {""}},
    };
    for (const Case& c : cases) {
        CCrystalTextBuffer buffer;
        buffer.InitNew(0, false);
        RecordingView view;
        buffer.AddView(&view);
        EXPECT_TRUE(buffer.LoadFromString(c.text));
        EXPECT_EQ(Lines(buffer), c.lines) << c.text.toStdString();
        EXPECT_EQ(view.updates.back().hints, 0x1000u);
        EXPECT_FALSE(buffer.IsModified());
        buffer.RemoveView(&view);
    }
}
