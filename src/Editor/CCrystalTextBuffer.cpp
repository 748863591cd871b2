/*
 * Holds the text as a list of lines with flags, changes it, and tells the attached views about
 * each edit. InsertText, DeleteText and ReplaceLineTexts are the recorded edits: they refuse a
 * read-only buffer, open an undo group unless the caller has one open, change the lines, and then
 * add an undo record. The internal functions below them touch the lines and send the views a
 * context that maps old text positions to new ones. InitNew or one of the loaders must come before
 * any edit, and FreeAll takes the buffer back to the uninitialised state.
 */
#include "Editor/CCrystalTextBuffer.h"

#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool IsSingleBit(std::uint32_t flag) {
    // Subtracting 1 flips the lowest set bit and the zeros below it, so the AND is zero for a
    // single bit: 4 & 3 is 0, while 6 & 5 is 4.
    return flag != 0 && (flag & (flag - 1)) == 0;
}

// Splits an inserted text at its line breaks: CR, LF and a zero-width companion. After a CR a
// following LF or 0x0E belongs to the same break, after an LF only a following 0x0E does, so LF
// LF is two breaks and an empty line between them survives.
std::vector<QStringView> SplitAtBreaks(const QString& text) {
    // The pieces are views into the text and are valid only as long as it lives.
    std::vector<QStringView> pieces;
    const qsizetype count = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        pieces.push_back(QStringView(text).mid(start, i - start));
        if (i + 1 < count) {
            const char16_t next = text[i + 1].unicode();
            if (next == 0x0E || (c == u'\r' && next == u'\n')) {
                ++i;
            }
        }
        start = i + 1;
    }
    // The rest after the last break is added even when empty, so there is always at least one
    // piece, and one more than there are breaks. "a", CR, LF gives "a" and an empty piece.
    pieces.push_back(QStringView(text).mid(start));
    return pieces;
}

} // namespace

CCrystalTextBuffer::CCrystalTextBuffer() = default;

CCrystalTextBuffer::~CCrystalTextBuffer() = default;

// Common end of creating and loading: the buffer counts as unmodified and starts with an empty
// undo history.
void CCrystalTextBuffer::Initialised(bool readOnly) {
    m_init = true;
    m_readOnly = readOnly;
    m_modified = false;
    m_undoBuffer.clear();
    m_undoPosition = 0;
    m_syncPosition = 0;
    m_undoGroup = false;
    m_undoBeginGroup = false;
}

bool CCrystalTextBuffer::InitNew(int mode, bool addEmptyLine) {
    Q_ASSERT(!m_init && m_lines.empty() && mode >= 0 && mode <= 2);
    // Without this line the buffer has no lines at all. Text can't be inserted then until
    // InsertLine has added one, because an insertion needs an existing line.
    if (addEmptyLine) {
        m_lines.push_back({});
    }
    Initialised(false);
    m_lineNumbers = false;
    m_crlfMode = mode;
    m_encoding = Encoding::Utf8;
    UpdateViews(nullptr, nullptr, TextUpdate::Reset, -1);
    return true;
}

// Text whose lines end in LF and 0x0E is split at that pair, so a lone LF stays inside its line.
// As the pair ends a line rather than separating two, "a" and "b" with a pair after each give two
// lines and no empty third. The loaders add to m_lines without clearing it, so the buffer should
// be empty beforehand.
bool CCrystalTextBuffer::LoadFromString(const QString& text) {
    static const QString separator = QStringLiteral("\n\x0E");
    if (!text.contains(separator)) {
        return LoadFromStringA(text);
    }
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(separator); end >= 0; end = text.indexOf(separator, start)) {
        m_lines.push_back({LineText(QStringView(text).mid(start, end - start)), 0});
        start = end + separator.size();
    }
    Initialised(false);
    UpdateViews(nullptr, nullptr, TextUpdate::Reset, -1);
    return true;
}

bool CCrystalTextBuffer::LoadFromStringA(const QString& text) {
    qsizetype length = text.size();
    // White space at the end of the text is dropped, line breaks included: "a\nb\n\n" gives the
    // two lines "a" and "b".
    while (length > 0 && text[length - 1].isSpace()) {
        --length;
    }
    const QStringView body = QStringView(text).left(length);
    qsizetype start = 0;
    for (qsizetype end = body.indexOf(u'\n'); end >= 0; end = body.indexOf(u'\n', start)) {
        m_lines.push_back({LineText(body.mid(start, end - start)), 0});
        start = end + 1;
    }
    // Added even if nothing is left, so that an empty text still gives one empty line to edit.
    m_lines.push_back({LineText(body.mid(start)), 0});
    Initialised(false);
    UpdateViews(nullptr, nullptr, TextUpdate::Reset, -1);
    return true;
}

void CCrystalTextBuffer::SetCRLFMode(int mode) {
    Q_ASSERT(mode >= 0 && mode <= 2);
    m_crlfMode = mode;
}

// Drops the text, its history and the loaded bytes. The views aren't told, and InitNew accepts the
// buffer again afterwards.
void CCrystalTextBuffer::FreeAll() {
    m_lines.clear();
    m_undoBuffer.clear();
    m_loadedBytes.clear();
    m_undoPosition = 0;
    m_syncPosition = 0;
    m_init = false;
}

// Copies the range up to, but not including, endChar on endLine. The start must not lie behind the
// end. Lines are joined by the separator, or by CR LF if it is null.
void CCrystalTextBuffer::GetText(int startLine, int startChar, int endLine, int endChar, QString& text,
                                 const QString* separator) const {
    static const QString crlf = QStringLiteral("\r\n");
    const QString& sep = separator != nullptr ? *separator : crlf;
    text.clear();
    if (startLine == endLine) {
        text = m_lines[startLine].text.Mid(startChar, endChar - startChar);
        return;
    }
    // Sized exactly and filled from the lines' own characters: no text per line, no shrinking copy.
    const LineText& first = m_lines[startLine].text;
    const LineText& last = m_lines[endLine].text;
    // From (1, 0) to (2, 2) in the lines "abc", "de" and "fgh" with CR LF, this gives 2 + 2 + 2 *
    // 2 = 8, and the loop adds 2 for the middle line: 10 characters.
    qsizetype size = (first.Length() - startChar) + endChar + qsizetype(endLine - startLine) * sep.size();
    for (int line = startLine + 1; line < endLine; ++line) {
        size += m_lines[line].text.Length();
    }
    text.reserve(size);
    first.AppendTo(text, startChar, first.Length() - startChar);
    for (int line = startLine + 1; line < endLine; ++line) {
        text += sep;
        m_lines[line].text.AppendTo(text, 0, m_lines[line].text.Length());
    }
    text += sep;
    last.AppendTo(text, 0, endChar);
}

int CCrystalTextBuffer::FindLineWithFlag(std::uint32_t flag) const {
    for (int line = 0; line < GetLineCount(); ++line) {
        if ((m_lines[line].flags & flag) != 0) {
            return line;
        }
    }
    return -1;
}

int CCrystalTextBuffer::GetLineWithFlag(std::uint32_t flag) const {
    // A combination of flags, or none, is answered with -1 and isn't searched for.
    return IsSingleBit(flag) ? FindLineWithFlag(flag) : -1;
}

void CCrystalTextBuffer::SetLineFlag(int line, std::uint32_t flag, bool set, bool single) {
    if (!IsSingleBit(flag)) {
        return;
    }
    // Line -1 means the first line that holds the flag, and is for clearing only. If no line holds
    // it, there is nothing to do.
    if (line == -1) {
        Q_ASSERT(!set);
        line = FindLineWithFlag(flag);
        if (line == -1) {
            return;
        }
        single = false;
    }
    const std::uint32_t old = m_lines[line].flags;
    const std::uint32_t flags = set ? (old | flag) : (old & ~flag);
    // Without a change the views aren't told.
    if (flags == old) {
        return;
    }
    // A flag that may stand on one line only is first taken from its previous holder. The search
    // can't find the target line itself, since the test above has shown that its flag isn't set
    // yet.
    if (single && set) {
        const int previous = FindLineWithFlag(flag);
        if (previous >= 0) {
            m_lines[previous].flags &= ~flag;
            UpdateViews(nullptr, nullptr, TextUpdate::LineFlags, previous);
        }
    }
    m_lines[line].flags = flags;
    UpdateViews(nullptr, nullptr, TextUpdate::LineFlags, line);
}

int CCrystalTextBuffer::FindNextBookmarkLine(int currentLine) const {
    const int count = GetLineCount();
    const auto has = [this](int line) { return (m_lines[line].flags & LineFlag::FlagBookmark) != 0; };
    // A bookmark on the current line is stepped over, so that repeated calls move on.
    int line = has(currentLine) ? currentLine + 1 : currentLine;
    for (; line < count; ++line) {
        if (has(line)) {
            return line;
        }
    }
    // Wraps around to the first line. The second pass runs over all lines, so if the current line
    // has the only bookmark, it is returned itself; -1 means that there is none.
    for (line = 0; line < count; ++line) {
        if (has(line)) {
            return line;
        }
    }
    return -1;
}

int CCrystalTextBuffer::FindPrevBookmarkLine(int currentLine) const {
    const auto has = [this](int line) { return (m_lines[line].flags & LineFlag::FlagBookmark) != 0; };
    // The mirror image of FindNextBookmarkLine: upwards from the current line, then once more from
    // the last line.
    int line = has(currentLine) ? currentLine - 1 : currentLine;
    for (; line >= 0; --line) {
        if (has(line)) {
            return line;
        }
    }
    for (line = GetLineCount() - 1; line >= 0; --line) {
        if (has(line)) {
            return line;
        }
    }
    return -1;
}

void CCrystalTextBuffer::AddView(TextBufferView* view) {
    m_views.push_back(view);
}

void CCrystalTextBuffer::RemoveView(TextBufferView* view) {
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    Q_ASSERT(it != m_views.end());
    if (it != m_views.end()) {
        m_views.erase(it);
    }
}

void CCrystalTextBuffer::UpdateViews(TextBufferView* source, const CUpdateContext* context, unsigned hints,
                                     int line) {
    // A view may detach itself while it is told; walk a copy.
    const std::vector<TextBufferView*> views = m_views;
    m_lineStates.Open();
    for (TextBufferView* view : views) {
        view->UpdateView(source, context, hints, line);
    }
    m_lineStates.Close();
}

void CCrystalTextBuffer::CInsertContext::RecalcPoint(QPoint& point) const {
    if (point.y() < m_start.y()) {
        return;
    }
    // Lines below the insertion move down by the number of lines added and keep their column.
    if (point.y() > m_start.y()) {
        point.ry() += m_end.y() - m_start.y();
        return;
    }
    // A point exactly at the insertion stays in front of the new text.
    if (point.x() <= m_start.x()) {
        return;
    }
    // A point behind the insertion keeps its distance to the end of the new text. If text inserted
    // at (3, 2) ends at (2, 3), the point (5, 2) moves to (2 + 5 - 3, 3) = (4, 3).
    point = QPoint(m_end.x() + point.x() - m_start.x(), m_end.y());
}

void CCrystalTextBuffer::CDeleteContext::RecalcPoint(QPoint& point) const {
    if (point.y() < m_start.y()) {
        return;
    }
    if (point.y() > m_end.y()) {
        point.ry() -= m_end.y() - m_start.y();
        return;
    }
    // Text behind the deleted range closes up to its start: after deleting (4, 1) to (2, 3), the
    // point (6, 3) becomes (8, 1). This test must come before the one for the start line, or a
    // point behind a deletion within one line would be held at the start instead of shifted.
    if (point.y() == m_end.y() && point.x() >= m_end.x()) {
        point = QPoint(m_start.x() + point.x() - m_end.x(), m_start.y());
        return;
    }
    if (point.y() == m_start.y()) {
        point.rx() = std::min(point.x(), m_start.x());
        return;
    }
    // What is left lies inside the deleted range, on a middle line or before the end on the last
    // one, and falls to the start.
    point = m_start;
}

// Whole lines keep their numbers, so only the column can become too large. It is limited by the
// line's present length, so the new texts must be in place before this runs.
void CCrystalTextBuffer::CLineTextsContext::RecalcPoint(QPoint& point) const {
    if (point.y() >= m_firstLine && point.y() <= m_lastLine) {
        point.rx() = std::min(point.x(), m_buffer.GetLineLength(point.y()));
    }
}

// Exchanges the texts of the given lines with those in the list, which afterwards holds the old
// ones; the same call with that list therefore restores them. The list must not be empty and must
// be sorted by line, as its first and last entries give the range told to the views.
QPoint CCrystalTextBuffer::SwapLineTexts(TextBufferView* source, std::vector<SLineTextSwap>& lines) {
    for (SLineTextSwap& swap : lines) {
        std::swap(m_lines[swap.line].text, swap.text);
    }
    const int first = lines.front().line;
    const int last = lines.back().line;
    // Told as a change of the lines from the first on, so that the views measure them anew.
    const CLineTextsContext context(*this, first, last);
    UpdateViews(source, &context, TextUpdate::Lines, first);
    if (!m_modified) {
        SetModified(true);
    }
    return {GetLineLength(last), last};
}

bool CCrystalTextBuffer::ReplaceLineTexts(TextBufferView* source, std::vector<SLineTextSwap> lines,
                                          int action) {
    Q_ASSERT(m_init && std::is_sorted(lines.begin(), lines.end(),
                                      [](const auto& a, const auto& b) { return a.line < b.line; }));
    if (m_readOnly || lines.empty()) {
        return false;
    }
    const bool ownGroup = !m_undoGroup;
    if (ownGroup) {
        BeginUndoGroup();
    }
    const QPoint end = SwapLineTexts(source, lines);
    AddUndoRecord(false, QPoint(0, lines.front().line), end, QString(), action);
    // The record takes over the list after the swap, when it holds the texts from before the
    // change. Its own text stays empty, and the flag marks it as one that exchanges lines.
    SUndoRecord& record = m_undoBuffer.back();
    record.m_flags |= SUndoRecord::LineTexts;
    record.m_lineTexts = std::move(lines);
    if (ownGroup) {
        FlushUndoGroup(source);
    }
    return true;
}

bool CCrystalTextBuffer::InternalInsertText(TextBufferView* source, int line, int pos, const QString& text,
                                            int& endLine, int& endChar) {
    // The pieces point into text, which outlives this call.
    return InsertPieces(source, line, pos, SplitAtBreaks(text), endLine, endChar);
}

bool CCrystalTextBuffer::InsertPieces(TextBufferView* source, int line, int pos,
                                      const std::vector<QStringView>& pieces, int& endLine, int& endChar) {
    Q_ASSERT(m_init && line >= 0 && line < GetLineCount() && pos >= 0 && pos <= GetLineLength(line));
    if (m_readOnly) {
        return false;
    }
    LineText& first = m_lines[line].text;
    if (pieces.size() == 1) {
        // Without a break only this line changes, and the end lies behind the inserted characters
        // on the same line.
        first.Insert(pos, pieces.front());
        endLine = line;
        endChar = pos + static_cast<int>(pieces.front().size());
    } else {
        // The part behind the insertion is cut off and later put behind the last piece. Inserting
        // "X", "Y" and "Z" at position 2 of "abcd" gives "abX", "Y" and "Zcd", with the end at
        // column 1, two lines further down.
        LineText rest = first.TakeFrom(pos);
        first.Append(pieces.front());
        std::vector<SLineInfo> added;
        added.reserve(pieces.size() - 1);
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            added.push_back({LineText(pieces[i]), 0});
        }
        rest.Insert(0, pieces.back());
        added.push_back({std::move(rest), 0});
        endLine = line + static_cast<int>(added.size());
        endChar = static_cast<int>(pieces.back().size());
        // All new lines go in with a single insertion, so the lines below are moved once. The
        // reference to the first line isn't used after this, as the insertion may move it.
        m_lines.insert(line + 1, std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
    }
    const CInsertContext context(QPoint(pos, line), QPoint(endChar, endLine));
    // Line numbers below stay valid with the InLine hint; Lines is sent when lines were added.
    UpdateViews(source, &context, pieces.size() > 1 ? TextUpdate::Lines : TextUpdate::InLine, line);
    if (!m_modified) {
        SetModified(true);
    }
    return true;
}

// The range must not be empty, and its start must lie before its end.
bool CCrystalTextBuffer::InternalDeleteText(TextBufferView* source, int startLine, int startChar, int endLine,
                                            int endChar) {
    Q_ASSERT(m_init && startLine >= 0 && endLine < GetLineCount() &&
             (startLine < endLine || (startLine == endLine && startChar < endChar)));
    if (m_readOnly) {
        return false;
    }
    LineText& first = m_lines[startLine].text;
    if (startLine == endLine) {
        first.Remove(startChar, endChar - startChar);
    } else {
        const LineText& last = m_lines[endLine].text;
        // A copy, taken before the erase removes the last line of the range.
        const QString rest = last.Mid(endChar, last.Length() - endChar);
        // Removes the lines after the first up to and including endLine, together with their
        // flags. The first line stays and keeps its own.
        m_lines.erase(startLine + 1, endLine + 1);
        // Fetched again because erasing may move the lines.
        LineText& start = m_lines[startLine].text;
        start.Truncate(startChar);
        start.Append(rest);
    }
    const CDeleteContext context(QPoint(startChar, startLine), QPoint(endChar, endLine));
    UpdateViews(source, &context, startLine == endLine ? TextUpdate::InLine : TextUpdate::Lines, startLine);
    if (!m_modified) {
        SetModified(true);
    }
    return true;
}

bool CCrystalTextBuffer::InsertText(TextBufferView* source, int line, int pos, const QString& text,
                                    int& endLine, int& endChar, int action) {
    if (m_readOnly) {
        return false;
    }
    // A caller that has a group open keeps it, and this edit becomes a part of it. Otherwise the
    // edit forms a group by itself and is closed here.
    const bool ownGroup = !m_undoGroup;
    if (ownGroup) {
        BeginUndoGroup();
    }
    InternalInsertText(source, line, pos, text, endLine, endChar);
    // Added after the insertion, which works out the end position that the record needs.
    AddUndoRecord(true, QPoint(pos, line), QPoint(endChar, endLine), text, action);
    if (ownGroup) {
        FlushUndoGroup(source);
    }
    return true;
}

bool CCrystalTextBuffer::DeleteText(TextBufferView* source, int startLine, int startChar, int endLine,
                                    int endChar, int action) {
    if (m_readOnly) {
        return false;
    }
    const bool ownGroup = !m_undoGroup;
    if (ownGroup) {
        BeginUndoGroup();
    }
    QString text;
    // The text and the line lengths have to be read before the deletion takes them away.
    GetText(startLine, startChar, endLine, endChar, text);
    std::vector<int> lengths;
    if (startLine != endLine) {
        // One length for each line touched, counting only the deleted part of the first and last.
        // Deleting (1, 0) to (2, 2) from "abc", "de" and "fgh" gives 2, 2 and 2. A deletion within
        // one line leaves the list empty.
        lengths.push_back(GetLineLength(startLine) - startChar);
        for (int line = startLine + 1; line < endLine; ++line) {
            lengths.push_back(GetLineLength(line));
        }
        lengths.push_back(endChar);
    }
    InternalDeleteText(source, startLine, startChar, endLine, endChar);
    AddUndoRecord(false, QPoint(startChar, startLine), QPoint(endChar, endLine), text, action,
                  std::move(lengths));
    if (ownGroup) {
        FlushUndoGroup(source);
    }
    return true;
}

// Position -1 adds the line at the end. Like AppendLine, this works on the lines directly: no undo
// record, no read-only check, no change of the modified state and no message to the views.
void CCrystalTextBuffer::InsertLine(const QString& text, int position) {
    SLineInfo line{LineText(text), 0};
    if (position == -1) {
        m_lines.push_back(std::move(line));
    } else {
        m_lines.insert(position, std::move(line));
    }
}

void CCrystalTextBuffer::AppendLine(int line, const QString& text) {
    m_lines[line].text.Append(text);
}

bool CCrystalTextBuffer::ClearHoleText(TextBufferView* source) {
    const int last = GetLineCount() - 1;
    if (last == 0) {
        return true;
    }
    // From the start of the first line to the end of the last, as one recorded deletion that
    // leaves a single empty line.
    return DeleteText(source, 0, 0, last, GetLineLength(last), EditAction::Unknown);
}

void CCrystalTextBuffer::GetWordBeforeDot(int pos, int line, QString& first, QString& second) const {
    const LineText& text = m_lines[line].text;
    // pos is the position behind the dot, so the dot is at pos - 1. If nothing precedes it, or the
    // position lies outside the line, both results stay as the caller set them.
    const int last = pos - 2; // the character before the dot
    if (last < 0 || last >= text.Length()) {
        return;
    }
    int start = last;
    // Only a space ends the word. In "from abc.de." with pos 12, last is 10 and the walk stops at
    // 4, so the word is "abc.de", which gives "abc" and "de".
    while (start >= 0 && text.At(start) != u' ') {
        --start;
    }
    const QString word = text.Mid(start + 1, last - start);
    if (word.isEmpty()) {
        return;
    }
    const qsizetype dot = word.indexOf(u'.');
    first = dot < 0 ? word : word.left(dot);
    // A word without a dot inside has a first part only, and the second is emptied so that no
    // earlier value remains.
    if (dot < 0) {
        second.clear();
        return;
    }
    qsizetype end = dot + 1;
    // The second part ends at the next dot, so "a.b.c" gives "a" and "b", and the rest is left
    // out.
    while (end < word.size() && word[end] != u'.' && word[end] != u' ') {
        ++end;
    }
    second = word.mid(dot + 1, end - dot - 1);
}
