// The text view's buffer attachment, caret, selection, scrolling, splitter panes, mouse,
// keyboard, clipboard and commands.
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Editor/EditorCommandIds.h"
#include "Editor/MarginImages.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Editor/TextViewArea.h"
#include "Frames/CChildFrame.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <array>
#include <cctype>

namespace {

// Decides what counts as part of a word for word moves, double click and word dragging:
// underscore, ASCII letters and digits, and letters or numbers of other scripts.
bool IsWordChar(char16_t c) {
    // The test against 0x80 must come before isalnum, which is defined only for unsigned char
    // values and EOF. Wider characters are left to QChar.
    return c == u'_' || (c < 0x80 && std::isalnum(static_cast<int>(c)) != 0) || QChar(c).isLetterOrNumber();
}

// Knows ASCII white space only. A no-break space is neither blank nor word character here, so word
// moves treat it like punctuation.
bool IsBlank(char16_t c) {
    return c < 0x80 && std::isspace(static_cast<int>(c)) != 0;
}

// One key binding. The modifiers must match exactly, so Ctrl+Shift+C does not fall back on the row
// for Ctrl+C.
struct KeyRow {
    int key;
    Qt::KeyboardModifiers modifiers;
    int command;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// The view's own keys; the caret keys come in pairs, the selecting one with Shift.
const std::vector<KeyRow>& KeyTable() {
    // Built by the lambda on the first call and kept for the life of the program. CommandOfKey
    // takes the first row that matches, so an earlier row wins over a later one for the same key
    // and modifiers.
    static const std::vector<KeyRow> table = [] {
        namespace C = EditorCommand;
        std::vector<KeyRow> rows = {
            {Qt::Key_Up, Ctrl, C::ScrollUp},
            {Qt::Key_Down, Ctrl, C::ScrollDown},
            {Qt::Key_C, Ctrl, C::Copy},
            {Qt::Key_Insert, Ctrl, C::Copy},
            {Qt::Key_A, Ctrl, C::SelectAll},
            {Qt::Key_V, Ctrl, C::Paste},
            {Qt::Key_Insert, Shift, C::Paste},
            {Qt::Key_X, Ctrl, C::Cut},
            {Qt::Key_Delete, Shift, C::Cut},
            {Qt::Key_Delete, None, C::Delete},
            {Qt::Key_Backspace, None, C::DeleteBack},
            {Qt::Key_Backspace, Shift, C::DeleteBack},
            {Qt::Key_Tab, None, C::Tab},
            {Qt::Key_Backtab, Shift, C::Untab},
            {Qt::Key_Tab, Shift, C::Untab},
            {Qt::Key_Insert, None, C::SwitchOverwrite},
            {Qt::Key_H, Ctrl, C::Replace},
            {Qt::Key_Z, Ctrl, C::Undo},
            {Qt::Key_Backspace, Alt, C::Undo},
            {Qt::Key_Y, Ctrl, C::Redo},
            {Qt::Key_L, Ctrl | Alt, C::LowerCase},
            {Qt::Key_U, Ctrl | Alt, C::UpperCase},
            {Qt::Key_C, Ctrl | Alt, C::Capitalize},
            {Qt::Key_J, Ctrl | Alt, C::Sentencize},
            {Qt::Key_K, Ctrl | Alt, C::SwapCase},
            {Qt::Key_F4, None, C::PlayMacro},
            {Qt::Key_F2, Ctrl, C::ToggleFlagBookmark},
            {Qt::Key_F2, None, C::NextBookmark},
            {Qt::Key_F2, Shift, C::PrevBookmark},
            {Qt::Key_F2, Ctrl | Shift, C::ClearAllBookmarks},
            {Qt::Key_G, Ctrl, C::GotoLine},
            {Qt::Key_F, Ctrl, C::Find},
            {Qt::Key_F3, Alt, C::Find},
            {Qt::Key_F3, None, C::Repeat},
            {Qt::Key_F3, Shift, C::FindPrevious},
            // The SQL editor's: browse, browse the line, stop the running statement, line
            // numbers, generate SQL.
            {Qt::Key_F9, None, SqlEditorCommand::Browse},
            {Qt::Key_F9, Alt, SqlEditorCommand::BrowseLine},
            {Qt::Key_Escape, None, SqlEditorCommand::BrowseBreak},
            {Qt::Key_N, Ctrl | Alt, SqlEditorCommand::LineNumbers},
            {Qt::Key_G, Ctrl | Alt, SqlEditorCommand::GenerateSql},
        };
        // A negative key means the move is made with Ctrl. This works as a flag because Qt's key
        // codes are positive, and std::abs gives the code back.
        const std::array<std::pair<int, int>, 12> moves = {{{Qt::Key_Left, C::CharLeft},
                                                            {Qt::Key_Right, C::CharRight},
                                                            {-Qt::Key_Left, C::WordLeft},
                                                            {-Qt::Key_Right, C::WordRight},
                                                            {Qt::Key_Up, C::LineUp},
                                                            {Qt::Key_Down, C::LineDown},
                                                            {Qt::Key_PageUp, C::PageUp},
                                                            {Qt::Key_PageDown, C::PageDown},
                                                            {Qt::Key_End, C::LineEnd},
                                                            {Qt::Key_Home, C::Home},
                                                            {-Qt::Key_Home, C::TextBegin},
                                                            {-Qt::Key_End, C::TextEnd}}};
        // Each entry becomes two rows. For example, -Key_Left gives Ctrl+Left for WordLeft and
        // Ctrl+Shift+Left for WordLeft + 1. This relies on the selecting command having the id
        // right after the plain one, which OnCommand relies on too.
        for (const auto& [key, command] : moves) {
            const Qt::KeyboardModifiers base = key < 0 ? Ctrl : None;
            rows.push_back({std::abs(key), base, command});
            rows.push_back({std::abs(key), base | Shift, command + 1});
        }
        // Shift turns a digit into a symbol on most keyboards; both name the digit.
        static const char16_t shifted[] = u")!@#$%^&*(";
        // The symbols stand in the order of their digits, starting with 0, and Qt's codes for
        // these keys equal the character codes. Digit 2 is thus bound as both '2' and '@', with
        // Ctrl+Shift giving ToggleBookmark0 + 2 and Alt+Shift giving GoBookmark0 + 2.
        for (int digit = 0; digit <= 9; ++digit) {
            for (int key : {Qt::Key_0 + digit, static_cast<int>(shifted[digit])}) {
                rows.push_back({key, Ctrl | Shift, C::ToggleBookmark0 + digit});
                rows.push_back({key, Alt | Shift, C::GoBookmark0 + digit});
            }
        }
        return rows;
    }();
    return table;
}

} // namespace

// Looks a key up in the table and returns 0 when it has no command, so 0 cannot serve as a command
// id in the table.
int CCrystalTextView::CommandOfKey(int key, Qt::KeyboardModifiers modifiers) {
    // Drops the other modifiers, such as the keypad flag, which would otherwise keep the exact
    // comparison below from matching.
    modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    for (const KeyRow& row : KeyTable()) {
        if (row.key == key && row.modifiers == modifiers) {
            return row.command;
        }
    }
    return 0;
}

// ---- Buffer --------------------------------------------------------------------------------

void CCrystalTextView::AttachToBuffer(CCrystalTextBuffer* buffer) {
    // The old buffer must let go of the view before m_buffer is overwritten, or it would go on
    // notifying a view that no longer shows it.
    if (m_buffer != nullptr) {
        m_buffer->RemoveView(this);
    }
    // A null argument asks LocateTextBuffer for the buffer. If that gives none either, the view is
    // reset and stays unattached.
    m_buffer = buffer != nullptr ? buffer : LocateTextBuffer();
    if (m_buffer != nullptr) {
        m_buffer->AddView(this);
    }
    // The reset comes before the scroll bars, which are set from the top line and column it puts
    // back to zero and from the new buffer's size.
    ResetView();
    RecalcVertScrollBar();
    RecalcHorzScrollBar();
}

void CCrystalTextView::DetachFromBuffer() {
    if (m_buffer != nullptr) {
        m_buffer->RemoveView(this);
        // Cleared before ResetView so that the caret update in there finds no buffer and CaretRect
        // returns an empty rectangle.
        m_buffer = nullptr;
        ResetView();
    }
}

// The setting is handed to the buffer and not kept in the view. Without a buffer the request is
// dropped.
void CCrystalTextView::SetReadOnly(bool readOnly) {
    if (m_buffer != nullptr) {
        m_buffer->SetReadOnly(readOnly);
    }
}

// Returns the view to the start of the text and drops what was cached about the old text. The
// scroll bars are not touched, so a caller that still has text to show recalculates them
// afterwards.
void CCrystalTextView::ResetView() {
    m_topLine = 0;
    m_offsetChar = 0;
    ForgetMetrics();
    m_tabSize = 4;
    // -1 means not known. The longest line is measured again when needed, and the ideal column is
    // taken from the caret at the next vertical move.
    m_maxLineLength = -1;
    m_idealCharPos = -1;
    m_anchor = m_cursorPos = m_selStart = m_selEnd = m_drawSelStart = m_drawSelEnd = QPoint(0, 0);
    m_parseCookies.clear();
    m_cookiesComputed = 0;
    m_longLineBlocks.clear();
    m_actualLengths.clear();
    m_dragSelection = false;
    m_dragSelectTimer.stop();
    m_horzScrollLock = 0;
    m_vertScrollLock = 0;
    m_lastSearch = false;
    m_showInactiveSelection = false;
    m_printHeader = false;
    m_printFooter = true;
    m_flagBookmarkExists = false;
    UpdateCaret();
    Viewport()->update();
}

// Discards the parse state of the lines and repaints. Caret, selection, scroll position and
// measured lengths stay, since the text itself has not changed.
void CCrystalTextView::ResetColouring() {
    m_parseCookies.clear();
    m_cookiesComputed = 0;
    m_longLineBlocks.clear();
    Viewport()->update();
}

// The margin width shifts the x position of all text, so the caret rectangle and the horizontal
// scroll bar have to be worked out again along with the repaint.
void CCrystalTextView::RefreshMargin() {
    m_lineNumberWidth = 0;
    ForgetMetrics();
    UpdateCaret();
    RecalcHorzScrollBar();
    Viewport()->update();
}

// Brings the view in line with a change already made in the buffer. Caches are adjusted first,
// then the lines are repainted, the stored positions moved and the scroll bars updated. The hints
// tell how much of this is needed.
void CCrystalTextView::UpdateView(TextBufferView*, const CUpdateContext* context, unsigned hints, int line) {
    if ((hints & TextUpdate::Reset) != 0) {
        ResetView();
        RecalcVertScrollBar();
        RecalcHorzScrollBar();
        return;
    }
    if ((hints & TextUpdate::FlagsOnly) != 0) {
        // Only the margin marks changed, so caches and positions stay valid. A line of -1 reaches
        // InvalidateLines as "to the bottom" and repaints the whole view.
        InvalidateLines(line, line, true);
        return;
    }
    line = std::max(line, 0);
    int removed = 0;
    int inserted = 0;
    if (const auto* insertion = dynamic_cast<const CCrystalTextBuffer::CInsertContext*>(context)) {
        inserted = insertion->m_end.y() - insertion->m_start.y();
    } else if (const auto* deletion = dynamic_cast<const CCrystalTextBuffer::CDeleteContext*>(context)) {
        removed = deletion->m_end.y() - deletion->m_start.y();
    } else if ((hints & TextUpdate::LineCount) != 0) {
        // The number of lines changed but no context says by how many or where they went, so
        // entries stored by line number can't be shifted and are dropped.
        InvalidateCookiesFrom(line);
        m_longLineBlocks.clear();
        m_actualLengths.clear();
    }

    // The stored lengths must still have the size from before the change. With 100 lines and 2
    // inserted, the buffer now reports 102, and 102 - 2 + 0 matches the 100 entries. With any
    // other size the entries can't be matched to lines.
    const bool lengthsKnown = static_cast<int>(m_actualLengths.size()) == GetLineCount() - inserted + removed;
    // The longest line stays where it was when the changed line and the removed ones were all
    // known to be shorter; the changed and inserted lines are then measured alone.
    bool longestKept =
        lengthsKnown && m_maxLineLength >= 0 && line + removed < static_cast<int>(m_actualLengths.size());
    // Checks the old lengths of the changed line and the removed ones. An unmeasured entry of -1
    // ends the search, and so does a length equal to the maximum, because that line may be the
    // longest one itself.
    for (int old = line; longestKept && old <= line + removed; ++old) {
        const int length = m_actualLengths[static_cast<std::size_t>(old)];
        longestKept = length >= 0 && length < m_maxLineLength;
    }
    if (lengthsKnown) {
        const auto at = static_cast<std::size_t>(line + 1);
        m_actualLengths.erase(at, at + static_cast<std::size_t>(removed));
        m_actualLengths.insert(at, static_cast<std::size_t>(inserted), -1);
        m_actualLengths[static_cast<std::size_t>(line)] = -1;
    } else {
        m_actualLengths.clear();
    }
    FollowCookies(line, removed, inserted);
    FollowLongLineBlocks(line, removed, inserted);

    // When lines were added or removed, all lines below have moved and the repaint runs to the
    // bottom; otherwise one line is enough.
    InvalidateLines(line, (hints & TextUpdate::LineCount) != 0 ? -1 : line, true);
    // Caret, selection and anchor are moved with the text around them, so an edit made through
    // another view of the buffer does not leave them on different text.
    if (context != nullptr) {
        context->RecalcPoint(m_cursorPos);
        context->RecalcPoint(m_selStart);
        context->RecalcPoint(m_selEnd);
        context->RecalcPoint(m_anchor);
        // A drop can change this same buffer while the drag is still running. The bounds of the
        // dragged text have to follow, so that they still mark that text when the drag ends.
        if (m_draggingText) {
            context->RecalcPoint(m_draggedTextBegin);
            context->RecalcPoint(m_draggedTextEnd);
        }
        // The top line goes through the same adjustment as a position in column 0, so the view
        // keeps showing the same lines when others are added or removed above them.
        QPoint top(0, m_topLine);
        context->RecalcPoint(top);
        m_topLine = top.y();
        UpdateCaret();
    }
    // While the lock count is above zero the scroll bar is left alone. The horizontal bar below
    // has its own count.
    if ((hints & TextUpdate::LineCount) != 0 && m_vertScrollLock == 0) {
        RecalcVertScrollBar();
    }
    if ((hints & TextUpdate::LongestLine) != 0) {
        // If the longest line was 80 and an untouched line still has it, a changed line that grew
        // from 20 to 95 is simply compared, giving 95. If the 80-column line itself was changed,
        // the maximum becomes unknown and needs a full measurement.
        if (longestKept) {
            for (int changed = line; changed <= line + inserted; ++changed) {
                m_maxLineLength = std::max(m_maxLineLength, GetLineActualLength(changed));
            }
        } else {
            m_maxLineLength = -1;
        }
        if (m_horzScrollLock == 0) {
            RecalcHorzScrollBar();
        }
    }
}

void CCrystalTextView::OnEditOperation(int, const QString&) {}

// ---- Coordinates ---------------------------------------------------------------------------

bool CCrystalTextView::CheckValidTextPos(QPoint position) const {
    // The x value may equal the line length, which is the caret position behind the last
    // character.
    return GetLineCount() > 0 && m_topLine >= 0 && m_offsetChar >= 0 && position.y() >= 0 &&
           position.y() < GetLineCount() && position.x() >= 0 && position.x() <= GetLineLength(position.y());
}

// Turns a screen column into the nearest character index, the opposite direction to
// CalculateActualOffset. MoveVertically uses it to find the ideal column in the new line.
int CCrystalTextView::ApproxActualOffset(int line, int column) {
    if (column <= 0) {
        return 0;
    }
    const LineText* chars = GetLineChars(line);
    const int length = chars != nullptr ? chars->Length() : 0;
    // Each character is at least one column wide, so equal lengths mean that no tab takes more
    // than one and that column and index are the same.
    if (GetLineActualLength(line) == length) {
        return std::min(column, length);
    }
    int current = 0;
    for (int i = 0; i < length; ++i) {
        // A tab reaches to the next multiple of the tab size: with size 4 it is 4 wide at column 0
        // and 1 wide at column 3.
        current += chars->At(i) == u'\t' && m_tabSize > 0 ? m_tabSize - current % m_tabSize : 1;
        if (current >= column) {
            // Inside a tab the nearer side is chosen. With size 4 and a tab at the start of the
            // line, columns 1 and 2 give index 0 and column 3 gives index 1. For other characters
            // the column reached is the right edge, which gives i + 1.
            return column <= current - m_tabSize / 2 ? i : i + 1;
        }
    }
    return length;
}

QPoint CCrystalTextView::ClientToText(QPoint point) {
    // Points above or below the text are pulled to the first or last line, which lets a drag
    // continue outside the window.
    const int line = std::clamp(point.y() / GetLineHeight() + m_topLine, 0, GetLineCount() - 1);
    // Points in the margin would give columns left of the scroll position or even below zero; the
    // latter are raised to 0.
    const int column = std::max(0, (point.x() - GetMarginWidth()) / GetCharWidth() + m_offsetChar);
    const LineText* chars = GetLineChars(line);
    const int length = chars != nullptr ? chars->Length() : 0;
    if (GetLineActualLength(line) == length) {
        return QPoint(std::min(column, length), line);
    }
    int current = 0;
    for (int i = 0; i < length; ++i) {
        current += chars->At(i) == u'\t' && m_tabSize > 0 ? m_tabSize - current % m_tabSize : 1;
        // Takes the character that covers the column, so all columns of a tab give the tab's own
        // index. Unlike ApproxActualOffset it does not round; callers do that beforehand with
        // AdjustTextPoint.
        if (current > column) {
            return QPoint(i, line);
        }
    }
    return QPoint(length, line);
}

// Gives the top left corner of the character cell. With tab size 4, index 1 behind a leading tab
// is column 4; scrolled by 2 columns, with 8-pixel characters and a 20-pixel margin, x is (4 - 2)
// * 8 + 20 = 36. Positions scrolled out of view give coordinates outside the window.
QPoint CCrystalTextView::TextToClient(QPoint position) {
    return QPoint((CalculateActualOffset(position.y(), position.x()) - m_offsetChar) * GetCharWidth() +
                      GetMarginWidth(),
                  (position.y() - m_topLine) * GetLineHeight());
}

// Moves the point half a character to the right so that ClientToText's rounding down finds the
// nearer gap between characters. With a 20-pixel margin and 8-pixel characters, x = 34 lies in the
// right half of column 1; 34 + 4 gives column 2.
void CCrystalTextView::AdjustTextPoint(QPoint& point) {
    point.rx() += GetCharWidth() / 2;
}

// ---- Caret ---------------------------------------------------------------------------------

QRect CCrystalTextView::CaretRect() {
    // A caret left of the first visible column would be drawn over the margin, so it gets no
    // rectangle. An empty rectangle also stands for a caret hidden, unfocused or without a buffer.
    if (m_focused && !m_cursorHidden && m_buffer != nullptr &&
        CalculateActualOffset(m_cursorPos.y(), m_cursorPos.x()) >= m_offsetChar) {
        return QRect(TextToClient(m_cursorPos), QSize(2, GetLineHeight()));
    }
    return {};
}

// Repaints both the place the caret left and the one it takes. It must run after anything that
// moves the caret or the text under it, or the old caret stays on the screen.
void CCrystalTextView::UpdateCaretRect() {
    const QRect old = m_caretRect;
    m_caretRect = CaretRect();
    if (old != m_caretRect) {
        Viewport()->update(old);
        Viewport()->update(m_caretRect);
    }
}

void CCrystalTextView::UpdateCaret() {
    UpdateCaretRect();
    // Several panes can show the same text, and the position display belongs to the one with the
    // focus. The others just redraw their caret.
    if (m_focused) {
        OnUpdateCurPosIndicator();
    }
}

void CCrystalTextView::ShowCursor() {
    m_cursorHidden = false;
    UpdateCaret();
}

void CCrystalTextView::HideCursor() {
    m_cursorHidden = true;
    UpdateCaret();
}

// Places the caret and takes its column as the ideal one for later vertical moves. Selection,
// anchor and scroll position are left as they are.
void CCrystalTextView::SetCursorPos(QPoint position) {
    m_cursorPos = position;
    m_idealCharPos = CalculateActualOffset(position.y(), position.x());
    UpdateCaret();
}

void CCrystalTextView::SetShowInactiveSelection(bool show) {
    if (show != m_showInactiveSelection) {
        m_showInactiveSelection = show;
        // The selection may run backwards, so its lines are put in order first.
        InvalidateLines(std::min(m_selStart.y(), m_selEnd.y()), std::max(m_selStart.y(), m_selEnd.y()));
    }
}

// ---- Selection -----------------------------------------------------------------------------

void CCrystalTextView::SetSelection(QPoint start, QPoint end) {
    if (start != m_selStart) {
        InvalidateLines(start.y(), end.y());
        InvalidateLines(m_selStart.y(), m_selEnd.y());
    } else if (end != m_selEnd) {
        InvalidateLines(end.y(), m_selEnd.y());
    }
    m_selStart = start;
    m_selEnd = end;
}

// Puts the two ends in text order for painting and tests. The selection itself keeps its
// direction, since its end is usually where the caret is. Code that reads m_drawSelStart or
// m_drawSelEnd calls this first, because SetSelection does not update them.
void CCrystalTextView::PrepareSelBounds() {
    const bool ordered =
        m_selStart.y() < m_selEnd.y() || (m_selStart.y() == m_selEnd.y() && m_selStart.x() <= m_selEnd.x());
    m_drawSelStart = ordered ? m_selStart : m_selEnd;
    m_drawSelEnd = ordered ? m_selEnd : m_selStart;
}

void CCrystalTextView::GetSelection(QPoint& start, QPoint& end) {
    PrepareSelBounds();
    start = m_drawSelStart;
    end = m_drawSelEnd;
}

// The end position is not part of the selection, so an empty selection contains nothing. For a
// selection from (2, 1) to (4, 1), x = 3 is inside and x = 4 is not.
bool CCrystalTextView::IsInsideSelection(QPoint position) {
    PrepareSelBounds();
    const QPoint& first = m_drawSelStart;
    const QPoint& last = m_drawSelEnd;
    if (position.y() < first.y() || position.y() > last.y()) {
        return false;
    }
    if (first.y() == last.y()) {
        return position.x() >= first.x() && position.x() < last.x();
    }
    if (position.y() == first.y()) {
        return position.x() >= first.x();
    }
    if (position.y() == last.y()) {
        return position.x() < last.x();
    }
    return true;
}

void CCrystalTextView::SelectAll() {
    const int last = GetLineCount() - 1;
    // The caret goes to the end of the text without a call to EnsureVisible, so the view does not
    // scroll away from what it shows.
    m_cursorPos = QPoint(GetLineLength(last), last);
    SetSelection(QPoint(0, 0), m_cursorPos);
    UpdateCaret();
}

// Start of the word that ends at or spans the position. If the character before is not a word
// character the position is returned unchanged. In "ab cd", position 2 gives 0 here and 2 from
// WordToRight, so both together select "ab".
QPoint CCrystalTextView::WordToLeft(QPoint position) const {
    const LineText* chars = GetLineChars(position.y());
    int index = position.x();
    while (chars != nullptr && index > 0 && IsWordChar(chars->At(index - 1))) {
        --index;
    }
    return QPoint(index, position.y());
}

QPoint CCrystalTextView::WordToRight(QPoint position) const {
    const LineText* chars = GetLineChars(position.y());
    const int length = GetLineLength(position.y());
    int index = position.x();
    while (chars != nullptr && index < length && IsWordChar(chars->At(index))) {
        ++index;
    }
    return QPoint(index, position.y());
}

// ---- Moving --------------------------------------------------------------------------------

void CCrystalTextView::EndMove(bool select, bool keepIdealColumn) {
    // Vertical moves keep the ideal column, so passing through a short line does not lose it. Any
    // other move sets it anew from the caret.
    if (!keepIdealColumn) {
        m_idealCharPos = CalculateActualOffset(m_cursorPos.y(), m_cursorPos.x());
    }
    EnsureVisible(m_cursorPos);
    UpdateCaret();
    // Without selecting, the anchor follows the caret and the selection set below is empty. When
    // selecting, the anchor stays and the selection stretches from it to the caret.
    if (!select) {
        m_anchor = m_cursorPos;
    }
    SetSelection(m_anchor, m_cursorPos);
}

void CCrystalTextView::MoveLeft(bool select) {
    PrepareSelBounds();
    // With a selection and no Shift, the key only removes the selection and puts the caret at its
    // start, without going one character further.
    if (m_drawSelStart != m_drawSelEnd && !select) {
        m_cursorPos = m_drawSelStart;
    } else if (m_cursorPos.x() == 0) {
        // From the start of a line the caret goes to the end of the line before. At the very start
        // of the text it stays, and EndMove still runs.
        if (m_cursorPos.y() > 0) {
            m_cursorPos = QPoint(GetLineLength(m_cursorPos.y() - 1), m_cursorPos.y() - 1);
        }
    } else {
        m_cursorPos.rx()--;
    }
    EndMove(select);
}

void CCrystalTextView::MoveRight(bool select) {
    PrepareSelBounds();
    // The mirror of MoveLeft: the selection collapses to its end, and from the end of a line the
    // caret goes to the start of the next one.
    if (m_drawSelStart != m_drawSelEnd && !select) {
        m_cursorPos = m_drawSelEnd;
    } else if (m_cursorPos.x() == GetLineLength(m_cursorPos.y())) {
        if (m_cursorPos.y() < GetLineCount() - 1) {
            m_cursorPos = QPoint(0, m_cursorPos.y() + 1);
        }
    } else {
        m_cursorPos.rx()++;
    }
    EndMove(select);
}

void CCrystalTextView::MoveWordLeft(bool select) {
    PrepareSelBounds();
    if (m_drawSelStart != m_drawSelEnd && !select) {
        // MoveLeft collapses the selection to its start; no word is skipped in that case.
        MoveLeft(select);
        return;
    }
    QPoint position = m_cursorPos;
    if (position.x() == 0) {
        if (position.y() == 0) {
            return;
        }
        // From the start of a line the search goes on at the end of the line before, so its last
        // word is reached in one step.
        position = QPoint(GetLineLength(position.y() - 1), position.y() - 1);
    }
    const LineText* chars = GetLineChars(position.y());
    int index = position.x();
    // Blanks are skipped first, then one run of word characters or one run of other signs. In "foo
    // += bar" the caret goes from 10 to 7, then to 4 and then to 0.
    while (chars != nullptr && index > 0 && IsBlank(chars->At(index - 1))) {
        --index;
    }
    if (chars != nullptr && index > 0) {
        if (IsWordChar(chars->At(index - 1))) {
            while (index > 0 && IsWordChar(chars->At(index - 1))) {
                --index;
            }
        } else {
            while (index > 0 && !IsWordChar(chars->At(index - 1)) && !IsBlank(chars->At(index - 1))) {
                --index;
            }
        }
    }
    m_cursorPos = QPoint(index, position.y());
    EndMove(select);
}

void CCrystalTextView::MoveWordRight(bool select) {
    PrepareSelBounds();
    if (m_drawSelStart != m_drawSelEnd && !select) {
        MoveRight(select);
        return;
    }
    QPoint position = m_cursorPos;
    if (position.x() == GetLineLength(position.y())) {
        if (position.y() == GetLineCount() - 1) {
            return;
        }
        position = QPoint(0, position.y() + 1);
    }
    const int length = GetLineLength(position.y());
    // True only when the move has just crossed into an empty line. MoveRight then carries the
    // caret on to the following line if there is one, and the code below does not read a character
    // that isn't there.
    if (position.x() == length) {
        m_cursorPos = position;
        MoveRight(select);
        return;
    }
    const LineText* chars = GetLineChars(position.y());
    int index = position.x();
    // Here the run comes first and the blanks after it, so the caret lands at the start of the
    // next word. In "foo += bar" it goes from 0 to 4, then to 7 and then to 10.
    if (IsWordChar(chars->At(index))) {
        while (index < length && IsWordChar(chars->At(index))) {
            ++index;
        }
    } else {
        while (index < length && !IsWordChar(chars->At(index)) && !IsBlank(chars->At(index))) {
            ++index;
        }
    }
    while (index < length && IsBlank(chars->At(index))) {
        ++index;
    }
    m_cursorPos = QPoint(index, position.y());
    EndMove(select);
}

void CCrystalTextView::MoveUp(bool select) {
    MoveVertically(-1, select);
}

void CCrystalTextView::MoveDown(bool select) {
    MoveVertically(1, select);
}

// One line up or down, keeping the ideal column; a selection first collapses to its end in that
// direction.
void CCrystalTextView::MoveVertically(int direction, bool select) {
    PrepareSelBounds();
    if (m_drawSelStart != m_drawSelEnd && !select) {
        m_cursorPos = direction < 0 ? m_drawSelStart : m_drawSelEnd;
    }
    const int line = m_cursorPos.y() + direction;
    // On the first or last line there is nowhere to go, but EndMove still runs, so a selection is
    // removed and the caret brought into view.
    if (line >= 0 && line < GetLineCount()) {
        if (m_idealCharPos == -1) {
            m_idealCharPos = CalculateActualOffset(m_cursorPos.y(), m_cursorPos.x());
        }
        // In a shorter line the caret goes to its end while the ideal column is kept. From column
        // 30 through a line of 10 characters into one of 40, it stands at 10 and then at 30 again.
        m_cursorPos = QPoint(std::min(ApproxActualOffset(line, m_idealCharPos), GetLineLength(line)), line);
    }
    EndMove(select, true);
}

void CCrystalTextView::MoveHome(bool select) {
    const LineText* chars = GetLineChars(m_cursorPos.y());
    const int length = GetLineLength(m_cursorPos.y());
    int firstText = 0;
    while (chars != nullptr && firstText < length && IsBlank(chars->At(firstText))) {
        ++firstText;
    }
    // Home switches between the first text and the start of the line: in a line indented by 4
    // blanks the caret goes from 7 to 4, then to 0, then to 4 again. In a line of blanks alone it
    // goes to 0.
    m_cursorPos.setX(firstText == length || m_cursorPos.x() == firstText ? 0 : firstText);
    EndMove(select);
}

void CCrystalTextView::MoveEnd(bool select) {
    m_cursorPos.setX(GetLineLength(m_cursorPos.y()));
    EndMove(select);
}

void CCrystalTextView::MovePgUp(bool select) {
    MovePage(-1, select);
}

void CCrystalTextView::MovePgDn(bool select) {
    MovePage(1, select);
}

// The top line and the caret each a screen less one line up or down, within the text.
void CCrystalTextView::MovePage(int direction, bool select) {
    // One line less than the screen leaves a line of overlap. With 30 lines on the screen, top 100
    // and caret 110, Page Down gives top 129 and caret 139, so the caret keeps its place in the
    // window.
    const int step = (GetScreenLines() - 1) * direction;
    const int last = GetLineCount() - 1;
    const int top = std::clamp(m_topLine + step, 0, std::max(last, 0));
    if (top != m_topLine) {
        ScrollToLine(top);
        UpdateSiblingScrollPos(true);
    }
    const int line = std::clamp(m_cursorPos.y() + step, 0, std::max(last, 0));
    // The character index is kept here, not the ideal column, and EndMove then takes the new caret
    // column as the ideal one.
    m_cursorPos = QPoint(std::min(m_cursorPos.x(), GetLineLength(line)), line);
    EndMove(select);
}

void CCrystalTextView::MoveCtrlHome(bool select) {
    m_cursorPos = QPoint(0, 0);
    EndMove(select);
}

void CCrystalTextView::MoveCtrlEnd(bool select) {
    const int last = GetLineCount() - 1;
    m_cursorPos = QPoint(GetLineLength(last), last);
    EndMove(select);
}

// ---- Scrolling -----------------------------------------------------------------------------

void CCrystalTextView::EnsureVisible(QPoint position) {
    int top = m_topLine;
    const int screenLines = GetScreenLines();
    if (position.y() >= top + screenLines) {
        top = position.y() - screenLines + 1;
    }
    if (position.y() < top) {
        top = position.y();
    }
    top = std::clamp(top, 0, std::max(0, GetLineCount() - 1));
    if (top != m_topLine) {
        ScrollToLine(top);
        UpdateSiblingScrollPos(true);
    }
    int offset = m_offsetChar;
    const int column = CalculateActualOffset(position.y(), position.x());
    const int screenChars = GetScreenChars();
    // The caret may stand right behind the last full column, so the view scrolls only when it is
    // beyond that.
    if (column > offset + screenChars) {
        offset = column - screenChars;
    }
    if (column < offset) {
        offset = column;
    }
    offset = std::clamp(offset, 0, std::max(0, GetMaxLineLength() - 1));
    if (offset != m_offsetChar) {
        ScrollToChar(offset);
        // ScrollToChar does not move the caret rectangle as ScrollToLine does, so this has to
        // follow it.
        UpdateCaret();
        UpdateSiblingScrollPos(false);
    }
}

// Does not check the range, so callers limit the line first. It does not tell the sibling panes
// either; the caller does that where wanted, which keeps OnUpdateSibling from setting off an
// endless exchange.
void CCrystalTextView::ScrollToLine(int line, bool trackScrollBar) {
    if (line == m_topLine) {
        return;
    }
    m_topLine = line;
    Viewport()->update();
    UpdateCaretRect();
    // Without this flag the scroll bar is left as it stands.
    if (trackScrollBar) {
        RecalcVertScrollBar(true);
    }
}

// Like ScrollToLine it neither checks the range nor tells the siblings, and the caret update is
// also left to the caller.
void CCrystalTextView::ScrollToChar(int column, bool trackScrollBar) {
    if (column == m_offsetChar) {
        return;
    }
    m_offsetChar = column;
    Viewport()->update();
    if (trackScrollBar) {
        RecalcHorzScrollBar(true);
    }
}

void CCrystalTextView::ScrollUp() {
    if (m_topLine > 0) {
        ScrollToLine(m_topLine - 1);
        UpdateSiblingScrollPos(true);
    }
}

void CCrystalTextView::ScrollDown() {
    // The text can be scrolled until its last line is at the top. The caret keeps its position in
    // the text and may leave the window.
    if (m_topLine < GetLineCount() - 1) {
        ScrollToLine(m_topLine + 1);
        UpdateSiblingScrollPos(true);
    }
}

void CCrystalTextView::ScrollLeft() {
    if (m_offsetChar > 0) {
        ScrollToChar(m_offsetChar - 1);
        UpdateCaret();
    }
}

void CCrystalTextView::ScrollRight() {
    if (m_offsetChar < GetMaxLineLength() - 1) {
        ScrollToChar(m_offsetChar + 1);
        UpdateCaret();
    }
}

void CCrystalTextView::RecalcVertScrollBar(bool positionOnly) {
    if (positionOnly) {
        m_area->SetVerticalPosition(m_topLine);
        return;
    }
    const int screenLines = GetScreenLines();
    const int count = GetLineCount();
    // When all lines fit, the view returns to the top; otherwise the lines above would stay hidden
    // with nothing to scroll.
    if (screenLines >= count && m_topLine > 0) {
        m_topLine = 0;
        Viewport()->update();
        UpdateCaret();
    }
    // The range ends at the last line, not at the last full page, in keeping with ScrollDown.
    m_area->SetVertical(count - 1, screenLines, m_topLine, screenLines < count);
}

void CCrystalTextView::RecalcHorzScrollBar(bool positionOnly) {
    if (positionOnly) {
        m_area->SetHorizontalPosition(m_offsetChar);
        return;
    }
    const int screenChars = GetScreenChars();
    const int longest = GetMaxLineLength();
    // The same rule as for lines: when the longest line fits, the view goes back to column 0.
    if (screenChars >= longest && m_offsetChar > 0) {
        m_offsetChar = 0;
        Viewport()->update();
        UpdateCaret();
    }
    m_area->SetHorizontal(longest - 1, screenChars, m_offsetChar, screenChars < longest);
}

// Requests a repaint of whole lines, in either order. A last line of -1 means down to the bottom
// of the window, and the margin is left out unless withMargin is set.
void CCrystalTextView::InvalidateLines(int first, int last, bool withMargin) {
    const int lineHeight = GetLineHeight();
    const int left = withMargin ? 0 : GetMarginWidth();
    const int width = Viewport()->width();
    if (last == -1) {
        const int top = std::max(0, (first - m_topLine) * lineHeight);
        Viewport()->update(QRect(left, top, width - left, Viewport()->height() - top));
        return;
    }
    if (last < first) {
        std::swap(first, last);
    }
    const int top = (first - m_topLine) * lineHeight;
    const int bottom = (last - m_topLine + 1) * lineHeight;
    if (bottom < 0 || top > Viewport()->height()) {
        return;
    }
    Viewport()->update(QRect(left, top, width - left, bottom - top));
}

// ---- Splitter panes ------------------------------------------------------------------------

bool CCrystalTextView::GetPanePosition(int& row, int& column) const {
    const CChildFrame* frame = nullptr;
    // The view may sit several widgets deep, so the parents are searched upwards to the nearest
    // frame.
    for (QWidget* parent = parentWidget(); parent != nullptr && frame == nullptr;
         parent = parent->parentWidget()) {
        frame = qobject_cast<CChildFrame*>(parent);
    }
    if (frame == nullptr) {
        return false;
    }
    // The caller's row and column serve as loop counters. They hold the view's place only when the
    // result is true.
    for (row = 0; row < frame->GetRowCount(); ++row) {
        for (column = 0; column < CChildFrame::MaxColumns; ++column) {
            if (frame->GetPane(row, column) == this) {
                return true;
            }
        }
    }
    return false;
}

CCrystalTextView* CCrystalTextView::GetSiblingView(int row, int column) const {
    for (QWidget* parent = parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (const auto* frame = qobject_cast<CChildFrame*>(parent)) {
            // Gives null when the pane is empty or holds something other than a text view, so
            // callers have to check.
            return qobject_cast<CCrystalTextView*>(frame->GetPane(row, column));
        }
    }
    return nullptr;
}

// The flag names how the panes lie, not which way the text moved. Panes side by side in a row
// share the top line, so true is passed after a vertical scroll and false, for panes in one
// column, after a horizontal one.
void CCrystalTextView::UpdateSiblingScrollPos(bool horizontal) {
    int row = 0;
    int column = 0;
    if (!GetPanePosition(row, column)) {
        return;
    }
    for (int other = 0; other < (horizontal ? CChildFrame::MaxColumns : CChildFrame::MaxRows); ++other) {
        CCrystalTextView* sibling = horizontal ? GetSiblingView(row, other) : GetSiblingView(other, column);
        if (sibling != nullptr && sibling != this) {
            sibling->OnUpdateSibling(this, horizontal);
        }
    }
}

void CCrystalTextView::OnUpdateSibling(CCrystalTextView* source, bool horizontal) {
    if (source == this || source == nullptr) {
        return;
    }
    if (horizontal) {
        // The position is limited to this view's own text. ScrollToLine and ScrollToChar do not
        // report back to the siblings, so the update ends here.
        ScrollToLine(std::min(source->m_topLine, GetLineCount() - 1));
    } else {
        ScrollToChar(std::min(source->m_offsetChar, std::max(0, GetMaxLineLength() - 1)));
    }
    UpdateCaret();
}

// ---- Mouse ---------------------------------------------------------------------------------

bool CCrystalTextView::MouseButtonsDown() const {
    return (QApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) != 0;
}

// The grab keeps moves and the release coming while the pointer is outside the window, and the
// timer scrolls meanwhile. StopDragSelect undoes both.
void CCrystalTextView::StartDragSelect(bool wordSelection, bool lineSelection) {
    m_wordSelection = wordSelection;
    m_lineSelection = lineSelection;
    m_dragSelection = true;
    m_dragSelectTimer.start();
    Viewport()->grabMouse();
}

void CCrystalTextView::StopDragSelect() {
    // Does nothing when no selection is being dragged, so AreaFocusOut can call it without a
    // check.
    if (m_dragSelection) {
        Viewport()->releaseMouse();
        m_dragSelectTimer.stop();
        m_dragSelection = false;
    }
}

void CCrystalTextView::AreaMousePress(QMouseEvent* event) {
    m_area->setFocus(Qt::MouseFocusReason);
    QPoint point = event->position().toPoint();
    AdjustTextPoint(point);
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    if (event->button() == Qt::RightButton) {
        const QPoint position = ClientToText(point);
        // A right click inside the selection keeps it, so that a menu command can work on it.
        // Elsewhere it moves the caret.
        if (!IsInsideSelection(position)) {
            MoveCaretTo(position);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        AView::mousePressEvent(event);
        return;
    }
    m_lastMousePoint = point;
    // The margin is tested with the raw pointer position. The adjusted point is half a character
    // further right and would miss the margin's last pixels.
    if (event->position().x() < GetMarginWidth()) {
        if (control) {
            SelectAll();
            return;
        }
        const QPoint position = ClientToText(point);
        m_cursorPos = QPoint(0, position.y());
        // With Shift the anchor stays where it was, so the click extends the selection instead of
        // starting a new one.
        if (!shift) {
            m_anchor = m_cursorPos;
        }
        DragSelectTo(point, false);
        StartDragSelect(false, true);
        return;
    }
    const QPoint position = ClientToText(point);
    // A press on selected text can become a drag or remain a click. AreaMouseMove decides for the
    // drag, AreaMouseRelease for the click, and the selection stays until then.
    if (IsInsideSelection(position) && !shift) {
        m_preparingToDrag = true;
        return;
    }
    m_cursorPos = position;
    if (!shift) {
        m_anchor = m_cursorPos;
    }
    DragSelectTo(point, false);
    StartDragSelect(control, false);
}

// The selection while the left button is held: whole lines from the margin, words with Ctrl,
// characters otherwise.
void CCrystalTextView::DragSelectTo(QPoint point, bool final) {
    const QPoint position = ClientToText(point);
    const int last = GetLineCount() - 1;
    // A whole line ends at the start of the next one, so that its line break is selected too. The
    // last line has no next one and ends behind its last character.
    auto lineAfter = [&](int line) {
        return line < last ? QPoint(0, line + 1) : QPoint(GetLineLength(line), line);
    };
    // Half a character is taken off again to undo AdjustTextPoint before comparing with the
    // margin. On release, line mode is kept wherever the point is.
    if (m_lineSelection && (final || point.x() - GetCharWidth() / 2 < GetMarginWidth())) {
        if (position.y() < m_anchor.y()) {
            m_cursorPos = QPoint(0, position.y());
            SetSelection(m_cursorPos, lineAfter(m_anchor.y()));
        } else {
            m_cursorPos = QPoint(0, position.y());
            SetSelection(QPoint(0, m_anchor.y()), lineAfter(position.y()));
        }
        if (!final) {
            EnsureVisible(m_cursorPos);
            UpdateCaret();
            return;
        }
    } else {
        // Leaving the margin during the drag turns line selection into character selection for
        // good; going back does not restore it.
        if (m_lineSelection) {
            Viewport()->setCursor(Qt::IBeamCursor);
            m_lineSelection = false;
            m_wordSelection = false;
        }
        if (m_wordSelection) {
            const bool before =
                position.y() < m_anchor.y() || (position.y() == m_anchor.y() && position.x() < m_anchor.x());
            // Both ends are widened to whole words. In "alpha beta gamma" with the anchor at 8,
            // dragging to 2 selects 0 to 10 and dragging to 12 selects 6 to 16. The caret end is
            // passed last, so the selection keeps its direction.
            const QPoint begin = WordToLeft(before ? position : m_anchor);
            const QPoint end = WordToRight(before ? m_anchor : position);
            m_cursorPos = before ? begin : end;
            SetSelection(before ? end : begin, m_cursorPos);
        } else {
            m_cursorPos = position;
            SetSelection(m_anchor, m_cursorPos);
        }
    }
    EnsureVisible(m_cursorPos);
    UpdateCaret();
}

void CCrystalTextView::AreaMouseMove(QMouseEvent* event) {
    AView::mouseMoveEvent(event);
    QPoint point = event->position().toPoint();
    AdjustTextPoint(point);
    m_lastMousePoint = point;
    if (m_dragSelection) {
        DragSelectTo(point, false);
        return;
    }
    if (m_preparingToDrag && (event->buttons() & Qt::LeftButton) != 0) {
        // Cleared before the drag starts, because StartTextDrag does not return until the drag is
        // over and the release may not arrive here.
        m_preparingToDrag = false;
        StartTextDrag();
        return;
    }
    SetMarginCursor(event->position().toPoint());
}

// Takes the raw pointer position and adjusts a copy for the text test. The arrow over selected
// text shows that it can be dragged.
void CCrystalTextView::SetMarginCursor(const QPoint& point) {
    if (point.x() < GetMarginWidth()) {
        Viewport()->setCursor(MarginImages::MarginCursor());
        return;
    }
    QPoint adjusted = point;
    AdjustTextPoint(adjusted);
    if (IsInsideSelection(ClientToText(adjusted))) {
        Viewport()->setCursor(GetBusy() != 0 ? Qt::BusyCursor : Qt::ArrowCursor);
    } else {
        Viewport()->setCursor(Qt::IBeamCursor);
    }
}

void CCrystalTextView::AreaMouseRelease(QMouseEvent* event) {
    QPoint point = event->position().toPoint();
    AdjustTextPoint(point);
    if (m_dragSelection) {
        DragSelectTo(point, true);
        StopDragSelect();
        return;
    }
    // The button came up without a move, so the press on the selection was a plain click. The
    // selection is removed and the caret placed there.
    if (m_preparingToDrag) {
        m_preparingToDrag = false;
        m_cursorPos = ClientToText(point);
        SetSelection(m_cursorPos, m_cursorPos);
        EnsureVisible(m_cursorPos);
        UpdateCaret();
    }
}

void CCrystalTextView::AreaMouseDoubleClick(QMouseEvent* event) {
    if (m_dragSelection || event->button() != Qt::LeftButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    AdjustTextPoint(point);
    m_preparingToDrag = false;
    m_cursorPos = ClientToText(point);
    m_anchor = m_cursorPos;
    const QPoint begin = WordToLeft(m_cursorPos);
    m_cursorPos = WordToRight(m_cursorPos);
    // The start of the word becomes the anchor. If the button stays down, the drag goes on by
    // words, and DragSelectTo widens this anchor to the whole word again in either direction.
    m_anchor = begin;
    SetSelection(begin, m_cursorPos);
    EnsureVisible(m_cursorPos);
    UpdateCaret();
    StartDragSelect(true, false);
}

void CCrystalTextView::OnDragSelectTimer() {
    // Asks for the current pointer position, because a pointer held still outside the window sends
    // no move events while the text must keep scrolling.
    const QPoint mouse = Viewport()->mapFromGlobal(QCursor::pos());
    const QRect client = Viewport()->rect();
    const int lineHeight = GetLineHeight();
    bool scrolled = false;
    int top = m_topLine;
    if (mouse.y() < client.top()) {
        // One line per tick just outside the window, three when the pointer is more than a line
        // height away.
        top -= mouse.y() < client.top() - lineHeight ? 3 : 1;
    } else if (mouse.y() >= client.bottom()) {
        top += mouse.y() >= client.bottom() + lineHeight ? 3 : 1;
    }
    top = std::clamp(top, 0, GetLineCount() - 1);
    if (top != m_topLine) {
        ScrollToLine(top);
        UpdateSiblingScrollPos(true);
        scrolled = true;
    }
    int offset = m_offsetChar;
    if (mouse.x() < client.left()) {
        --offset;
    } else if (mouse.x() >= client.right()) {
        ++offset;
    }
    offset = std::clamp(offset, 0, std::max(0, GetMaxLineLength() - 1));
    if (offset != m_offsetChar) {
        ScrollToChar(offset);
        UpdateCaret();
        UpdateSiblingScrollPos(false);
        scrolled = true;
    }
    // After a scroll the unmoved pointer lies over different text, so the caret and the end of the
    // selection have to follow. Without a scroll, AreaMouseMove has already dealt with it.
    if (scrolled) {
        QPoint point = mouse;
        AdjustTextPoint(point);
        const QPoint position = ClientToText(point);
        if (position != m_cursorPos) {
            m_cursorPos = position;
            UpdateCaret();
        }
        SetSelection(m_anchor, m_cursorPos);
    }
}

void CCrystalTextView::AreaWheel(QWheelEvent* event) {
    // Two lines per notch of 120 units, however the units arrive.
    m_wheelDelta += event->angleDelta().y();
    // Small amounts add up: three events of 50 make 150, which scrolls once and leaves 30 for
    // later. Negative amounts scroll down. The caret keeps its position in the text.
    while (std::abs(m_wheelDelta) >= 120) {
        const bool down = m_wheelDelta < 0;
        m_wheelDelta += down ? 120 : -120;
        const int top = std::clamp(m_topLine + (down ? 2 : -2), 0, std::max(0, GetLineCount() - 1));
        if (top != m_topLine) {
            ScrollToLine(top);
            UpdateSiblingScrollPos(true);
        }
    }
    event->accept();
}

void CCrystalTextView::AreaFocusIn() {
    m_focused = true;
    // The look of the selection can depend on the focus, so its lines are repainted.
    if (IsSelection()) {
        InvalidateLines(m_selStart.y(), m_selEnd.y());
    }
    UpdateCaret();
}

void CCrystalTextView::AreaFocusOut() {
    // Must be cleared before UpdateCaret, which then finds an empty caret rectangle, wipes the old
    // caret and leaves the position display alone.
    m_focused = false;
    UpdateCaret();
    if (IsSelection()) {
        InvalidateLines(m_selStart.y(), m_selEnd.y());
    }
    // Losing the focus in the middle of a drag would otherwise leave the mouse grabbed and the
    // timer running.
    StopDragSelect();
}

void CCrystalTextView::AreaResize() {
    // Both sizes are marked as unknown before the scroll bars ask for them; otherwise they would
    // be set from the old window size.
    m_screenLines = -1;
    m_screenChars = -1;
    RecalcVertScrollBar();
    RecalcHorzScrollBar();
    UpdateCaret();
}

// ---- Keys ----------------------------------------------------------------------------------

void CCrystalTextView::AreaKeyPress(QKeyEvent* event) {
    const int command = CommandOfKey(event->key(), event->modifiers());
    if (command != 0) {
        CommandState state;
        // Escape stops a running statement; otherwise it goes on to the window around the view
        // (a dialog closes on it).
        if (OnUpdateCommand(command, state) && (state.enabled || event->key() != Qt::Key_Escape)) {
            if (state.enabled) {
                OnCommand(command);
            }
            event->accept();
            return;
        }
    }
    // Enter is handled apart from other text, since its character is not printable and would fail
    // the test below.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnChar(QStringLiteral("\r"));
        event->accept();
        return;
    }
    const QString text = event->text();
    // Keys pressed with Ctrl or Alt that have no command are not typed as text but passed on to
    // the base class.
    if (!text.isEmpty() && text.at(0).isPrint() &&
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        OnChar(text);
        event->accept();
        return;
    }
    AView::keyPressEvent(event);
}

void CCrystalTextView::AreaInputMethod(QInputMethodEvent* event) {
    // Only finished input is entered, possibly several characters at once. Text still being
    // composed is ignored.
    if (!event->commitString().isEmpty()) {
        OnChar(event->commitString());
    }
    event->accept();
}

// ---- Clipboard and dragging ----------------------------------------------------------------

void CCrystalTextView::Copy() {
    if (!IsSelection()) {
        return;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    QString text;
    GetText(start, end, text);
    PutToClipboard(text);
}

bool CCrystalTextView::TextInClipboard() const {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered != nullptr && offered->hasText();
}

bool CCrystalTextView::PutToClipboard(const QString& text) {
    // Empty text leaves the clipboard as it is instead of clearing it.
    if (text.isEmpty()) {
        return false;
    }
    WaitCursor wait;
    // Qt's text uses single line feeds. The replacement is made on a copy, so the caller's text
    // keeps its line ends.
    QGuiApplication::clipboard()->setText(
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
}

// On failure the caller's text is left unchanged. The line ends are passed on as the clipboard
// offers them.
bool CCrystalTextView::GetFromClipboard(QString& text) const {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (offered == nullptr || !offered->hasText()) {
        return false;
    }
    text = offered->text();
    return true;
}

std::unique_ptr<QMimeData> CCrystalTextView::PrepareDragData() {
    if (!IsSelection()) {
        return nullptr;
    }
    // The bounds are stored in members because they are needed after the drag; UpdateView keeps
    // them up to date while m_draggingText is set.
    GetSelection(m_draggedTextBegin, m_draggedTextEnd);
    QString text;
    GetText(m_draggedTextBegin, m_draggedTextEnd, text);
    auto packed = std::make_unique<QMimeData>();
    packed->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return packed;
}

void CCrystalTextView::OnDropSource(int) {}

// Translates between number codes and Qt's drop actions: 1 is copy, 2 is move and 0 means nothing
// was dropped. Copying is offered whatever the mask holds; bit 2 adds moving and makes it the
// default.
int CCrystalTextView::ExecuteDrag(QDrag* drag, int allowedEffects) {
    Qt::DropActions actions = Qt::CopyAction;
    if ((allowedEffects & 2) != 0) {
        actions |= Qt::MoveAction;
    }
    const Qt::DropAction result =
        drag->exec(actions, (allowedEffects & 2) != 0 ? Qt::MoveAction : Qt::CopyAction);
    return result == Qt::MoveAction ? 2 : result == Qt::CopyAction ? 1 : 0;
}

void CCrystalTextView::StartTextDrag() {
    std::unique_ptr<QMimeData> packed = PrepareDragData();
    if (!packed || m_buffer == nullptr) {
        return;
    }
    // The group stays open for the whole drag, so that a drop into this buffer and the work of
    // OnDropSource can be undone in one step.
    m_buffer->BeginUndoGroup();
    m_draggingText = true;
    auto* drag = new QDrag(m_area);
    // The drag takes over the data, hence the release. Qt disposes of the drag object itself once
    // the drag is finished.
    drag->setMimeData(packed.release());
    const int effect = ExecuteDrag(drag, GetDropEffect());
    if (effect != 0) {
        OnDropSource(effect);
    }
    m_draggingText = false;
    // Checked again, because events are handled while the drag runs and the view may have been
    // detached in the meantime.
    if (m_buffer != nullptr) {
        m_buffer->FlushUndoGroup(this);
    }
}

// ---- Commands ------------------------------------------------------------------------------

bool CCrystalTextView::OnCommand(int commandId) {
    namespace C = EditorCommand;
    using Move = void (CCrystalTextView::*)(bool);
    // The order must match the command ids, which come in pairs of plain and selecting. CharLeft +
    // 3 gives index 3 / 2 = 1, MoveRight, and its odd id means selecting. The plain ids therefore
    // have to be even.
    static const std::array<Move, 6> pairsFromLeft = {
        &CCrystalTextView::MoveLeft,      &CCrystalTextView::MoveRight, &CCrystalTextView::MoveWordLeft,
        &CCrystalTextView::MoveWordRight, &CCrystalTextView::MoveUp,    &CCrystalTextView::MoveDown};
    // A second table, since the scroll commands break the run of pairs. End stands before Home
    // here, as the ids demand.
    static const std::array<Move, 6> pairsFromPageUp = {
        &CCrystalTextView::MovePgUp, &CCrystalTextView::MovePgDn,     &CCrystalTextView::MoveEnd,
        &CCrystalTextView::MoveHome, &CCrystalTextView::MoveCtrlHome, &CCrystalTextView::MoveCtrlEnd};
    if (commandId >= C::CharLeft && commandId < C::ScrollUp) {
        (this->*pairsFromLeft[static_cast<std::size_t>((commandId - C::CharLeft) / 2)])((commandId & 1) != 0);
        return true;
    }
    if (commandId >= C::PageUp && commandId <= C::LastMove) {
        (this->*pairsFromPageUp[static_cast<std::size_t>((commandId - C::PageUp) / 2)])((commandId & 1) != 0);
        return true;
    }
    if (commandId >= C::ToggleBookmark0 && commandId <= C::ToggleBookmark0 + 9) {
        OnToggleBookmark(commandId - C::ToggleBookmark0);
        return true;
    }
    if (commandId >= C::GoBookmark0 && commandId <= C::GoBookmark0 + 9) {
        OnGoBookmark(commandId - C::GoBookmark0);
        return true;
    }
    switch (commandId) {
    case C::ScrollUp:
        ScrollUp();
        return true;
    case C::ScrollDown:
        ScrollDown();
        return true;
    case C::Copy:
        Copy();
        return true;
    case C::SelectAll:
        SelectAll();
        return true;
    case C::ClearBookmarks:
        OnClearBookmarks();
        return true;
    case C::ToggleFlagBookmark:
        OnToggleFlagBookmark();
        return true;
    case C::NextBookmark:
        OnNextBookmark();
        return true;
    case C::PrevBookmark:
        OnPrevBookmark();
        return true;
    case C::ClearAllBookmarks:
        OnClearAllBookmarks();
        return true;
    case C::GotoLine:
        OnEditGotoline();
        return true;
    case C::Find:
        OnEditFind();
        return true;
    case C::Repeat:
        OnEditRepeat();
        return true;
    case C::FindPrevious:
        OnEditFindPrevious();
        return true;
    case C::PageSetup:
        OnFilePageSetup();
        return true;
    case C::Print:
        OnFilePrint(false);
        return true;
    case C::PrintDirect:
        OnFilePrint(true);
        return true;
    case C::PrintPreview:
        OnFilePrintPreview();
        return true;
    default:
        // Editing commands from the key table, such as Paste and Undo, are not handled at this
        // level and go on to the base class.
        return AView::OnCommand(commandId);
    }
}

// Tells whether a command is known here and whether it can run now. AreaKeyPress asks this before
// OnCommand, so a command left out of both this and the base class does not react to its key.
bool CCrystalTextView::OnUpdateCommand(int commandId, CommandState& state) {
    namespace C = EditorCommand;
    if ((commandId >= C::CharLeft && commandId <= C::LastMove) ||
        (commandId >= C::ToggleBookmark0 && commandId <= C::ToggleBookmark0 + 9) ||
        (commandId >= C::GoBookmark0 && commandId <= C::GoBookmark0 + 9)) {
        state.enabled = true;
        return true;
    }
    switch (commandId) {
    case C::Copy:
        state.enabled = IsSelection();
        return true;
    case C::NextBookmark:
    case C::PrevBookmark:
    case C::ClearAllBookmarks:
        // These act on existing flag bookmarks and are off while there are none.
        state.enabled = m_flagBookmarkExists;
        return true;
    case C::Repeat:
    case C::FindPrevious:
        // Repeating needs an earlier search to repeat.
        state.enabled = m_lastSearch;
        return true;
    case C::IndicatorPosition:
        state.enabled = true;
        state.text = GetPositionIndicator();
        return true;
    case C::IndicatorCRLF:
        // The text is fetched first because it decides the state: an empty indicator is shown as
        // disabled.
        state.text = GetCRLFIndicator();
        state.enabled = !state.text.isEmpty();
        return true;
    case C::SelectAll:
    case C::ClearBookmarks:
    case C::ToggleFlagBookmark:
    case C::GotoLine:
    case C::Find:
    case C::PageSetup:
    case C::Print:
    case C::PrintDirect:
    case C::PrintPreview:
        state.enabled = true;
        return true;
    default:
        return AView::OnUpdateCommand(commandId, state);
    }
}
