// The text view's layout, colours, drawing, bookmarks, searching and printing; the caret,
// selection, scrolling and mouse are in CCrystalTextView2.cpp.
#include "Editor/CCrystalTextView.h"

#include "Editor/AGotoLineDlg.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CFindTextDlg.h"
#include "Editor/EditorCommandIds.h"
#include "Editor/EditorHost.h"
#include "Editor/EditorProfile.h"
#include "Editor/MarginImages.h"
#include "Editor/TextSearch.h"
#include "Editor/TextViewArea.h"
#include "Frames/AViewContainer.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/gui/PrintModule.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

QString PageSetupSection() {
    return QStringLiteral("CrystalEdit\\PageSetup");
}

QString FindSection() {
    return QStringLiteral("CrystalEdit\\Find");
}

// Gives back a fixed-pitch font. The family name FixedSys is turned away even when it would
// resolve to a fixed-pitch font, and any other family passes only if QFontInfo finds the font
// really used to be fixed pitch.
QFont FixedFont(const QFont& wanted) {
    if (wanted.family() != QStringLiteral("FixedSys") && QFontInfo(wanted).fixedPitch()) {
        return wanted;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The replacement keeps the wanted size, in points or in pixels, whichever the font was given.
    // A point size asked for under the name FixedSys is dropped, so the system font then keeps its
    // own size.
    if (wanted.pointSizeF() > 0 && wanted.family() != QStringLiteral("FixedSys")) {
        font.setPointSizeF(wanted.pointSizeF());
    } else if (wanted.pixelSize() > 0) {
        font.setPixelSize(wanted.pixelSize());
    }
    return font;
}

// A colour option holds a decimal number with red in the low byte.
QColor OptionColour(int option, const QColor& fallback) {
    APreferences* preferences = AppContext::GetPreferences();
    if (preferences == nullptr) {
        return fallback;
    }
    bool ok = false;
    // Text that is not a whole decimal number, an empty option included, leaves ok false and gives
    // the fallback. For example 255 is pure red, 65280 pure green and 8388608 (0x800000) a blue of
    // 128.
    const unsigned value = preferences->GetDialogOptions()[option].trimmed().toUInt(&ok);
    if (!ok) {
        return fallback;
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// Without preferences the option reads as an empty string, so a caller comparing it with "1" takes
// it as switched off.
QString DialogOption(int option) {
    APreferences* preferences = AppContext::GetPreferences();
    return preferences != nullptr ? preferences->GetDialogOptions()[option] : QString();
}

} // namespace

CCrystalTextView::CCrystalTextView(QWidget* parent) : AView(parent) {
    m_area = new TextViewArea(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area);
    // Focus given to the view goes on to the area, which is the widget that shows the text.
    setFocusProxy(m_area);
    m_dragSelectTimer.setInterval(100);
    connect(&m_dragSelectTimer, &QTimer::timeout, this, &CCrystalTextView::OnDragSelectTimer);
    // FixedFont replaces this name by the system's fixed font, so a base font exists before
    // ResetView runs and before anything asks for metrics.
    m_baseFont = FixedFont(QFont(QStringLiteral("FixedSys")));
    ResetView();

    // Only the editors of stored units and triggers show profiler figures; their openers say so.
    HandOverState* state = HandOverState::Application();
    m_profilerAllowed = state != nullptr && state->GetBigMarginAllowed() != 0;
    // The permission is used up here: it counts for this one view, and the next view gets profiler
    // figures only if its opener grants them again.
    if (state != nullptr) {
        state->SetBigMarginAllowed(0);
    }
    m_marginFont = QFont(QStringLiteral("Arial"));
    m_marginFont.setPixelSize(12);
}

CCrystalTextView::~CCrystalTextView() {
    // The area goes first: losing the focus as the window goes would call back into this view.
    delete m_area;
    m_area = nullptr;
    // The buffer knows its views by pointer, so this one has to sign off before its memory goes.
    if (m_buffer != nullptr) {
        m_buffer->RemoveView(this);
    }
}

QWidget* CCrystalTextView::Viewport() const {
    return m_area->viewport();
}

void CCrystalTextView::OnInitialUpdate() {
    // Taken before the base call, because a container found after that call could no longer tell
    // the first update from a later one. Later updates stop below and leave buffer and scroll
    // position alone.
    const bool first = GetContainer() == nullptr;
    AView::OnInitialUpdate();
    if (!first) {
        return;
    }
    if (m_buffer == nullptr) {
        AttachToBuffer(nullptr);
    }
    // A pane below takes the first column of the pane above, a pane to the right the top line of
    // the pane to its left.
    int row = 0;
    int column = 0;
    if (!GetPanePosition(row, column)) {
        return;
    }
    // Sibling (0, column) is the top pane of the same column, so the test for row > 0 keeps the
    // top pane from being aligned to itself. The test for column > 0 below does the same for the
    // leftmost pane.
    if (CCrystalTextView* above = GetSiblingView(0, column); row > 0 && above != nullptr) {
        OnUpdateSibling(above, false);
    }
    if (CCrystalTextView* left = GetSiblingView(row, 0); column > 0 && left != nullptr) {
        OnUpdateSibling(left, true);
    }
}

// ---- Fonts and metrics -------------------------------------------------------------------

void CCrystalTextView::ForgetMetrics() {
    // A value of -1 means not measured. The getters below measure again when next asked, and
    // GetFont builds its four faces anew, so this has to run whenever the base font changes.
    m_lineHeight = -1;
    m_charWidth = -1;
    m_screenLines = -1;
    m_screenChars = -1;
    for (bool& made : m_fontMade) {
        made = false;
    }
}

void CCrystalTextView::SetFont(const QFont& font) {
    m_baseFont = FixedFont(font);
    // The old measurements go before the scroll bars and the caret are worked out, so that
    // whatever asks for cell sizes from here on measures the new font.
    ForgetMetrics();
    RecalcVertScrollBar();
    RecalcHorzScrollBar();
    UpdateCaret();
    Viewport()->update();
}

QFont CCrystalTextView::GetFont(bool italic, bool bold) {
    // The slot is a two-bit number: bold counts 1 and italic 2, so bold italic is slot 3.
    // DrawLinePiece and PaintArea number the faces in the same way, and the three have to stay in
    // step.
    const int slot = (italic ? 2 : 0) + (bold ? 1 : 0);
    if (!m_fontMade[slot]) {
        QFont font = m_baseFont;
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        font.setItalic(italic);
        // Text in cells of one width needs no ligatures or kerning; without shaping it draws
        // faster.
        font.setStyleStrategy(
            static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::PreferNoShaping));
        // Every face writes into cells of whole pixels: a glyph advance of 7.2 pixels in cells of
        // 7 would push each piece's end under the next piece's background.
        font.setLetterSpacing(QFont::AbsoluteSpacing,
                              GetCharWidth() - QFontMetricsF(font).horizontalAdvance(QLatin1Char('X')));
        m_fonts[slot] = font;
        m_fontMade[slot] = true;
        // The ascent is filled in here and nowhere else in the drawing code. DrawText reads it
        // directly to place the baseline, so GetFont must have run for a face before text is
        // written in it.
        m_fontAscents[slot] = QFontMetrics(font).ascent();
    }
    return m_fonts[slot];
}

int CCrystalTextView::GetLineHeight() {
    // One measurement yields both the row height and the cell width, from the regular face, so
    // bold and italic text share the same grid. Both are kept at 1 or more because other methods
    // divide by them.
    if (m_lineHeight < 0) {
        QFont regular = m_baseFont;
        regular.setWeight(QFont::Normal);
        regular.setItalic(false);
        const QFontMetrics metrics(regular);
        m_lineHeight = std::max(metrics.height(), 1);
        m_charWidth = std::max(metrics.horizontalAdvance(QLatin1Char('X')), 1);
    }
    return m_lineHeight;
}

int CCrystalTextView::GetCharWidth() {
    if (m_charWidth < 0) {
        GetLineHeight();
    }
    return m_charWidth;
}

void CCrystalTextView::SetTabSize(int tabSize) {
    // A size of 0 is accepted and means that tabs are not expanded: a tab then counts as one cell.
    if (tabSize < 0 || tabSize > MaxTabSize || tabSize == m_tabSize) {
        return;
    }
    m_tabSize = tabSize;
    // The width of a line with tabs depends on the tab size, so the cached widths and the longest
    // width derived from them are dropped before the scroll bar is recalculated.
    m_actualLengths.assign(m_actualLengths.size(), -1);
    m_maxLineLength = -1;
    RecalcHorzScrollBar();
    Viewport()->update();
    UpdateCaret();
}

void CCrystalTextView::SetViewTabs(bool viewTabs) {
    if (viewTabs != m_viewTabs) {
        m_viewTabs = viewTabs;
        Viewport()->update();
    }
}

void CCrystalTextView::SetSelectionMargin(bool selMargin) {
    if (selMargin != m_selMargin) {
        m_selMargin = selMargin;
        // The margin takes its width from the text, so the number of characters that fit has to be
        // counted again before the scroll bar uses it.
        m_screenChars = -1;
        Viewport()->update();
        RecalcHorzScrollBar();
    }
}

int CCrystalTextView::GetScreenLines() {
    if (m_screenLines < 0) {
        // Counts whole rows: a viewport of 105 pixels with rows of 20 holds 5. The row cut off at
        // the bottom is not counted here, though PaintArea still draws it.
        m_screenLines = Viewport()->height() / GetLineHeight();
    }
    return m_screenLines;
}

int CCrystalTextView::GetScreenChars() {
    if (m_screenChars < 0) {
        // The margin can be wider than a very narrow viewport, and the difference would then be
        // negative, hence the lower limit of 0.
        m_screenChars = std::max(0, (Viewport()->width() - GetMarginWidth()) / GetCharWidth());
    }
    return m_screenChars;
}

int CCrystalTextView::GetMaxLineLength() {
    // Finding the longest line measures all lines once and is then cached. The result is in screen
    // cells with tabs expanded, not in characters.
    if (m_maxLineLength < 0) {
        m_maxLineLength = 0;
        const int count = GetLineCount();
        for (int line = 0; line < count; ++line) {
            m_maxLineLength = std::max(m_maxLineLength, GetLineActualLength(line));
        }
    }
    return m_maxLineLength;
}

// ---- Lines ---------------------------------------------------------------------------------

// The view always shows at least one line, empty when its buffer holds none (a buffer freed and
// not yet filled again): every position the view clamps to its lines is then a line, and the
// line accessors answer an empty line for one the buffer does not hold.
int CCrystalTextView::GetLineCount() const {
    return m_buffer != nullptr ? std::max(1, m_buffer->GetLineCount()) : 1;
}

bool CCrystalTextView::HoldsLine(int line) const {
    return m_buffer != nullptr && line >= 0 && line < m_buffer->GetLineCount();
}

int CCrystalTextView::GetLineLength(int line) const {
    return HoldsLine(line) ? m_buffer->GetLineLength(line) : 0;
}

// The pointer leads into the buffer's own text and is null for a line it does not hold. Callers
// test it before use and should not keep it across a change of the text.
const LineText* CCrystalTextView::GetLineChars(int line) const {
    return HoldsLine(line) ? &m_buffer->GetLineChars(line) : nullptr;
}

std::uint32_t CCrystalTextView::GetLineFlags(int line) const {
    return HoldsLine(line) ? m_buffer->GetLineFlags(line) : 0;
}

void CCrystalTextView::GetText(QPoint start, QPoint end, QString& text) const {
    if (m_buffer == nullptr) {
        text.clear();
        return;
    }
    // A position holds the character index in x and the line in y, while the buffer takes the line
    // first, so the coordinates change places here.
    m_buffer->GetText(start.y(), start.x(), end.y(), end.x(), text);
}

// Gives the width of a line in screen cells. The line must lie between 0 and GetLineCount() - 1,
// as it is used as an index without a check.
int CCrystalTextView::GetLineActualLength(int line) {
    const int count = GetLineCount();
    // A cache whose size does not match the line count belongs to another state of the text, so
    // all its entries are marked unknown.
    if (static_cast<int>(m_actualLengths.size()) != count) {
        m_actualLengths.assign(static_cast<std::size_t>(count), -1);
    }
    int& cached = m_actualLengths[static_cast<std::size_t>(line)];
    if (cached >= 0) {
        return cached;
    }
    const LineText* chars = GetLineChars(line);
    const int length = chars != nullptr ? chars->Length() : 0;
    const bool hasTab =
        chars != nullptr && length > 0 &&
        (chars->IsWide()
             ? std::find(chars->Units(), chars->Units() + length, u'\t') != chars->Units() + length
             : std::memchr(chars->Bytes(), '\t', static_cast<std::size_t>(length)) != nullptr);
    // Without a tab the width is the character count, which spares the walk below. The search
    // looks at bytes or at 16-bit units, depending on how the line is stored.
    if (!hasTab || m_tabSize == 0) {
        cached = length;
        return cached;
    }
    int column = 0;
    for (int i = 0; i < length; ++i) {
        // A tab reaches to the next multiple of the tab size. With size 4, "ab", a tab and "c"
        // give 2, then 2 more cells to column 4, then 1: a width of 5 for 4 characters.
        column += chars->At(i) == u'\t' ? m_tabSize - column % m_tabSize : 1;
    }
    cached = column;
    return cached;
}

// Turns a character index into a screen column. An index past the end counts as the end, and a
// negative index or an unheld line gives column 0.
int CCrystalTextView::CalculateActualOffset(int line, int index) {
    const LineText* chars = GetLineChars(line);
    if (chars == nullptr || index <= 0) {
        return 0;
    }
    index = std::min(index, chars->Length());
    // Equal width and length mean that no character takes more than one cell, so index and column
    // agree along the whole line. This spares the walk for lines without tabs.
    if (GetLineActualLength(line) == chars->Length() || m_tabSize == 0) {
        return index;
    }
    int column = 0;
    for (int i = 0; i < index; ++i) {
        column += chars->At(i) == u'\t' ? m_tabSize - column % m_tabSize : 1;
    }
    return column;
}

QString CCrystalTextView::ExpandChars(const LineText& chars, int offset, int count) {
    int column = 0;
    // Finds the column where the piece starts, since the width of a tab in it depends on that
    // column. With tab size 0 nothing is expanded, so the column does not matter and the walk is
    // left out.
    for (int i = 0; i < offset && m_tabSize > 0; ++i) {
        column += chars.At(i) == u'\t' ? m_tabSize - column % m_tabSize : 1;
    }
    return ExpandChars(chars, offset, count, column);
}

// The result has one character for each screen cell, which lets DrawText use its size as a width
// and cut it by cells. The column passed in must be the true screen column of the offset, or tabs
// come out too wide or too narrow.
QString CCrystalTextView::ExpandChars(const LineText& chars, int offset, int count, int column) {
    QString text;
    if (count <= 0) {
        return text;
    }
    const bool anyTab = m_tabSize > 0;
    text.reserve(count);
    for (int i = offset; i < offset + count; ++i) {
        const char16_t c = chars.At(i);
        if (c == u'\t' && anyTab) {
            // At column 5 with tab size 4 the tab fills 3 cells, up to column 8. When tabs are
            // shown, the first cell takes the mark and the other two stay blank.
            const int cells = m_tabSize - column % m_tabSize;
            for (int cell = 0; cell < cells; ++cell) {
                text.append(m_viewTabs && cell == 0 ? QChar(0x00BB) : QChar(u' '));
            }
            column += cells;
        } else {
            text.append(c == u' ' && m_viewTabs ? QChar(0x2022) : QChar(c));
            ++column;
        }
    }
    return text;
}

// ---- Colours and parsing -------------------------------------------------------------------

QColor CCrystalTextView::GetColor(int colourIndex) const {
    const QPalette& colours = palette();
    // Background, normal text and margin follow the widget's palette, the selection is fixed white
    // on black, and the syntax colours are read from the options at each call, so a changed option
    // shows at the next paint. Indexes without a case of their own take the colour for strings.
    switch (colourIndex) {
    case ColourIndex::WhiteSpace:
    case ColourIndex::Background:
        return colours.color(QPalette::Base);
    case ColourIndex::NormalText:
        return colours.color(QPalette::Text);
    case ColourIndex::Margin:
        return colours.color(QPalette::Button);
    case ColourIndex::SelectionBackground:
        return QColor(0, 0, 0);
    case ColourIndex::SelectionText:
        return QColor(255, 255, 255);
    case ColourIndex::Keyword:
        return OptionColour(Option::Keywords, Qt::blue);
    case ColourIndex::Comment:
        return OptionColour(Option::Comments, QColor(0, 128, 0));
    case ColourIndex::Number:
        return OptionColour(Option::Numbers, QColor(255, 0, 0));
    case ColourIndex::Operator:
        return OptionColour(Option::Operators, QColor(0, 0, 0));
    case ColourIndex::Preprocessor:
        return OptionColour(Option::Preprocessors, QColor(128, 128, 128));
    default:
        return OptionColour(Option::Strings, QColor(128, 0, 0));
    }
}

void CCrystalTextView::GetLineColors(int line, QColor& background, QColor& text, bool& drawWhitespace) const {
    if ((GetLineFlags(line) & LineFlag::ExecutionPoint) != 0) {
        background = QColor(0, 128, 0);
        text = QColor(255, 255, 255);
        // This makes DrawSingleLine carry the line's background on to the right edge, instead of
        // stopping behind the last character.
        drawWhitespace = true;
        return;
    }
    // Invalid colours mean that the line has none of its own: DrawSingleLine then puts in the
    // normal background, and DrawLinePiece uses the colour of each block.
    background = QColor();
    text = QColor();
    drawWhitespace = false;
}

bool CCrystalTextView::GetItalic(int) const {
    return false;
}

bool CCrystalTextView::GetBold(int) const {
    return false;
}

// This parser makes no blocks and ends in state 0, so with it a line is drawn wholly in the normal
// text colour and all parse cookies are 0.
std::uint32_t CCrystalTextView::ParseLine(std::uint32_t, int, ColourBlocks*, int, int) {
    return 0;
}

// Returns the parser state at the end of a line. Line -1 is allowed and gives the start state 0,
// so callers can ask for line - 1 without a special case for the first line. Any other line has to
// be below GetLineCount().
std::uint32_t CCrystalTextView::GetParseCookie(int line) {
    if (line < 0) {
        return 0;
    }
    const auto count = static_cast<std::size_t>(GetLineCount());
    // After a change of the line count the computed prefix may not reach past the new end, or
    // entries that no longer exist would count as known.
    if (m_parseCookies.size() != count) {
        m_parseCookies.resize(count, 0);
        m_cookiesComputed = std::min(m_cookiesComputed, static_cast<int>(count));
    }
    // The first m_cookiesComputed entries are valid. Each line needs the state its predecessor
    // ended in, so the gap is filled from the top down, and asking for a line far below parses all
    // unknown lines above it.
    while (m_cookiesComputed <= line) {
        const int next = m_cookiesComputed;
        const std::uint32_t before = next > 0 ? m_parseCookies[static_cast<std::size_t>(next - 1)] : 0;
        m_parseCookies[static_cast<std::size_t>(next)] = ParseLine(before, next, nullptr);
        ++m_cookiesComputed;
    }
    return m_parseCookies[static_cast<std::size_t>(line)];
}

void CCrystalTextView::InvalidateCookiesFrom(int line) {
    // Only ever shortens the known prefix: a line beyond it changes nothing. The lines are parsed
    // again when GetParseCookie next needs them.
    m_cookiesComputed = std::clamp(line, 0, m_cookiesComputed);
}

// Each entry holds the state at the end of its line. After a change from the line on, the
// entries of removed lines go and inserted lines get entries of their own in front of the changed
// line's, so the last changed line keeps the state that the changed text ended in before. The
// changed lines are then parsed again until one ends in that state, after which the old entries
// hold: typing inside a line that ends as it did parses that line alone. A change that alters
// the state of very many lines (an opened block comment) only shortens the computed prefix.
void CCrystalTextView::FollowCookies(int line, int removedLines, int insertedLines) {
    constexpr int reparseLimit = 4096;
    // From the end of the known prefix on there is no state to correct, and GetParseCookie will
    // parse those lines when asked.
    if (line >= m_cookiesComputed) {
        return;
    }
    const auto at = static_cast<std::size_t>(line);
    if (removedLines > 0) {
        m_parseCookies.erase(at,
                             std::min(at + static_cast<std::size_t>(removedLines), m_parseCookies.size()));
        if (line + removedLines >= m_cookiesComputed) {
            m_cookiesComputed = line; // the state the removed text ended in was not known
            return;
        }
        m_cookiesComputed -= removedLines;
    }
    if (insertedLines > 0) {
        // Going on from that example, 2 inserted lines get entries 4 and 5, and the old state
        // moves to entry 6, which is the last changed line. The zeros are placeholders until the
        // loop below fills them.
        m_parseCookies.insert(at, static_cast<std::size_t>(insertedLines), 0);
        m_cookiesComputed += insertedLines;
    }
    const int known = m_cookiesComputed;
    const int lastChanged = line + insertedLines;
    for (int current = line, parsed = 0; current < known; ++current, ++parsed) {
        const std::uint32_t before = current > 0 ? m_parseCookies[static_cast<std::size_t>(current - 1)] : 0;
        const std::uint32_t cookie = FollowedState(before, current);
        std::uint32_t& cached = m_parseCookies[static_cast<std::size_t>(current)];
        // Before the last changed line an entry may be a placeholder, so a match there proves
        // nothing. From that line on a match means that everything below starts in the same state
        // as before, and the rest can stay.
        if (current >= lastChanged && cookie == cached) {
            return;
        }
        cached = cookie;
        // Bounds the work done for one edit. The entries up to here are correct, so the prefix is
        // cut behind them and the remaining lines wait until they are asked for.
        if (parsed >= reparseLimit) {
            m_cookiesComputed = current + 1;
            return;
        }
    }
}

// Results are noted in the buffer under the parser, the line and its starting state, so a view
// with the same parser can take over a state that has been worked out already. Without a buffer or
// a colouring key the line is simply parsed.
std::uint32_t CCrystalTextView::FollowedState(std::uint32_t before, int line) {
    const void* parser = ColouringKey();
    std::uint32_t after = 0;
    if (m_buffer == nullptr || parser == nullptr) {
        return ParseLine(before, line, nullptr);
    }
    LineStateNotes& notes = m_buffer->GetLineStateNotes();
    if (!notes.Find(parser, line, before, after)) {
        after = ParseLine(before, line, nullptr);
        notes.Note(parser, line, before, after);
    }
    return after;
}

// ---- Drawing -------------------------------------------------------------------------------

void CCrystalTextView::DrawText(RowPicture& picture, int face, const QColor& colour, const QColor& background,
                                QPoint& origin, const QRect& rect, const LineText& chars, int offset,
                                int count) {
    // An empty piece leaves the origin where it is, so DrawLinePiece can pass its three parts
    // without checking which of them are empty.
    if (count <= 0) {
        return;
    }
    // The origin tells the screen column, so the characters before the piece need no walk.
    const int column = (origin.x() - rect.left()) / GetCharWidth() + m_offsetChar;
    const QString text = ExpandChars(chars, offset, count, column);
    // One character stands for one cell in the expanded text, so its size gives the width with
    // tabs included.
    const int width = static_cast<int>(text.size()) * GetCharWidth();
    if (origin.x() < rect.right() && origin.x() + width > rect.left()) {
        // Only the cells inside the rectangle are written.
        const int skip = std::max(0, (rect.left() - origin.x()) / GetCharWidth());
        // With cells of 8 pixels, a rectangle from 30 to 109 and an origin at 14, skip is 2 and
        // fit is 95 / 8 + 1 - 2 = 10, exactly the ten cells the rectangle holds.
        const int fit = (rect.right() - origin.x()) / GetCharWidth() + 1 - skip;
        // DrawSingleLine has already filled the row with m_lineFill, so a piece with that same
        // background needs no fill of its own.
        if (background != m_lineFill) {
            picture.Fill(QRect(origin.x() + skip * GetCharWidth(), rect.top(),
                               std::min(fit, static_cast<int>(text.size()) - skip) * GetCharWidth(),
                               rect.height()),
                         background);
        }
        picture.Write(QPoint(origin.x() + skip * GetCharWidth(), rect.top() + m_fontAscents[face]), face,
                      colour, text.mid(skip, fit));
    }
    // The origin moves by the full width even if nothing or just a part was written. The next
    // piece gets both its place and its tab column from it.
    origin.rx() += width;
}

void CCrystalTextView::DrawLinePiece(RowPicture& picture, const QColor& background, QPoint& origin,
                                     const QRect& rect, const LineText& chars, int offset, int count,
                                     int colourIndex, const QColor& lineText, int line) {
    if (count <= 0) {
        return;
    }
    const int face = (GetItalic(colourIndex) ? 2 : 0) + (GetBold(colourIndex) ? 1 : 0);
    const QColor textColour = lineText.isValid() ? lineText : GetColor(colourIndex);
    // Both bounds start at the end of the piece. If no selection touches it, the first DrawText
    // call below draws the whole piece and the other two draw nothing.
    int selBegin = offset + count;
    int selEnd = offset + count;
    if (m_focused || m_showInactiveSelection) {
        // Brings m_drawSelStart and m_drawSelEnd up to date before they are compared, so the
        // bounds used are those of the current selection.
        PrepareSelBounds();
        if (m_drawSelStart.y() <= line && line <= m_drawSelEnd.y() && m_drawSelStart != m_drawSelEnd) {
            // A line between the first and the last selected one is selected from 0 to its length.
            selBegin = m_drawSelStart.y() < line ? 0 : m_drawSelStart.x();
            selEnd = m_drawSelEnd.y() > line ? GetLineLength(line) : m_drawSelEnd.x();
            // Cuts the selection down to this piece. For characters 10 to 19 and a selection from
            // 15 to 30 the bounds become 15 and 20: five characters are drawn normally, five
            // selected and none after them. Clamping the end against the begin keeps the middle
            // count from going negative.
            selBegin = std::clamp(selBegin, offset, offset + count);
            selEnd = std::clamp(selEnd, selBegin, offset + count);
        }
    }
    DrawText(picture, face, textColour, background, origin, rect, chars, offset, selBegin - offset);
    if (selEnd > selBegin) {
        DrawText(picture, face, GetColor(ColourIndex::SelectionText),
                 GetColor(ColourIndex::SelectionBackground), origin, rect, chars, selBegin,
                 selEnd - selBegin);
    }
    DrawText(picture, face, textColour, background, origin, rect, chars, selEnd, offset + count - selEnd);
}

// A short line is coloured up to the stop at every paint. A long line keeps its blocks, as far
// as they were needed, until it changes or the state it starts in does: scrolling it sideways
// or painting it again then parses nothing, and going further right parses at least twice as
// far as before. Far into a long line (the end of a dumped INSERT), the blocks begin a little
// before the first shown character: the part of the line before it is only followed for its
// state, so typing there costs a fast pass over the line, not colouring all of it.
const ColourBlocks& CCrystalTextView::LineBlocks(int line, int length, int firstIndex, int stopIndex,
                                                 ColourBlocks& shortBlocks) {
    constexpr int longLine = 4096;
    constexpr std::size_t keptLines = 256;
    // The line starts in the state its predecessor ended in. If that state is not known yet, this
    // call parses the lines above first.
    const std::uint32_t before = GetParseCookie(line - 1);
    auto colour = [&](ColourBlocks& blocks, int from, int stop) {
        const bool wholeLine = stop >= length;
        const std::uint32_t cookie = ParseLine(before, line, &blocks, wholeLine ? -1 : stop, from);
        // The state is that of the line's end only if the whole line was parsed. When the line is
        // the next one in the known prefix, the state is stored at once, which saves
        // GetParseCookie a second parse of it.
        if (wholeLine && line == m_cookiesComputed &&
            static_cast<std::size_t>(line) < m_parseCookies.size()) {
            m_parseCookies[static_cast<std::size_t>(line)] = cookie;
            ++m_cookiesComputed;
        }
    };
    // Short lines go into the caller's own blocks and leave nothing in the map.
    if (length < longLine) {
        colour(shortBlocks, 0, stopIndex);
        return shortBlocks;
    }
    LongLineBlocks& kept = m_longLineBlocks[line];
    // Kept blocks can be used if the line still starts in the same state and they begin at or
    // before the first shown character. An edit of the line itself is dealt with by
    // FollowLongLineBlocks, which drops its entry.
    const bool valid = kept.cookie == before && !kept.blocks.empty() && kept.colouredFrom <= firstIndex;
    if (!valid || kept.parsedTo < stopIndex) {
        const int reach = kept.parsedTo - kept.colouredFrom;
        // The start is rounded down to a multiple of 4096 and lies at least 4096 characters before
        // the first shown one, unless the line begins sooner. For index 10000 it is 4096, and the
        // first stop is 4096 + 8192 = 12288.
        int from = std::max(0, firstIndex - longLine) / longLine * longLine;
        int stop = from + 2 * longLine;
        // Continuing that example, the reach is 8192. If the window moves right but stays within
        // 16384 characters of the start, the start is kept and the new stop is 4096 + 16384 =
        // 20480.
        if (valid && firstIndex - kept.colouredFrom <= 2 * reach) {
            from = kept.colouredFrom; // further right, near enough to colour on from the same start
            stop = from + 2 * reach;
        }
        // The stop covers what the window needs, even if that lies beyond the planned reach, but
        // does not pass the end of the line.
        stop = std::min(length, std::max(stopIndex, stop));
        kept.blocks.clear();
        kept.cookie = before;
        kept.colouredFrom = from;
        kept.parsedTo = stop;
        colour(kept.blocks, from, stop);
    }
    if (m_longLineBlocks.size() > keptLines) {
        // The line farthest from the window goes.
        auto farthest = std::max_element(
            m_longLineBlocks.begin(), m_longLineBlocks.end(), [this](const auto& a, const auto& b) {
                return std::abs(a.first - m_topLine) < std::abs(b.first - m_topLine);
            });
        // The line just asked for must stay, as its blocks are returned below. If it is itself the
        // farthest, nothing is removed and the map stays over the limit for now.
        if (farthest->first != line) {
            m_longLineBlocks.erase(farthest);
        }
    }
    // The reference leads into the map, so it has to be used up before another call can erase the
    // entry.
    return m_longLineBlocks[line].blocks;
}

// Removed lines lose their kept blocks, the changed line too, and the lines below move along.
void CCrystalTextView::FollowLongLineBlocks(int line, int removedLines, int insertedLines) {
    std::map<int, LongLineBlocks> moved;
    for (auto& [index, kept] : m_longLineBlocks) {
        if (index < line) {
            moved.emplace(index, std::move(kept));
        } else if (index > line + removedLines) {
            moved.emplace(index - removedLines + insertedLines, std::move(kept));
        }
    }
    m_longLineBlocks = std::move(moved);
}

void CCrystalTextView::DrawSingleLine(RowPicture& picture, const QRect& rect, int line) {
    // The picture is begun before any return, so a blank row also replaces what the picture held
    // for the row before.
    picture.Begin(rect);
    if (line < 0) {
        picture.Fill(rect, GetColor(ColourIndex::WhiteSpace));
        return;
    }
    QColor background;
    QColor textColour;
    bool drawWhitespace = false;
    GetLineColors(line, background, textColour, drawWhitespace);
    if (!background.isValid()) {
        background = GetColor(ColourIndex::Background);
    }
    // The colour behind the end of the text. An ordinary line uses the white space colour there,
    // and a line that asks for it, such as the execution point, goes on in its own background.
    const QColor rest = drawWhitespace ? background : GetColor(ColourIndex::WhiteSpace);
    const bool showSelection = m_focused || m_showInactiveSelection;
    const int length = GetLineLength(line);
    const LineText* chars = GetLineChars(line);
    QRect free = rect;
    if (length == 0 || chars == nullptr) {
        // An empty line has no characters to show as selected, so one selected cell stands for it
        // when the selection covers the line.
        if (showSelection && IsInsideSelection(QPoint(0, line))) {
            picture.Fill(QRect(free.left(), free.top(), GetCharWidth(), free.height()),
                         GetColor(ColourIndex::SelectionBackground));
            free.setLeft(free.left() + GetCharWidth());
        }
        picture.Fill(free, rest);
        return;
    }

    // Only the characters from the first visible column to the right edge are parsed and drawn.
    const int firstColumn = m_offsetChar;
    // One column more than fits, so that a cell cut by the right edge is drawn too.
    const int lastColumn = m_offsetChar + rect.width() / GetCharWidth() + 1;
    const bool plain = GetLineActualLength(line) == length;
    // Turns screen columns into character indexes. With tabs the two differ, so the window begins
    // one character early and a tab that starts left of the edge still has its visible cells
    // drawn.
    const int firstIndex =
        plain ? std::min(firstColumn, length) : std::max(0, ApproxActualOffset(line, firstColumn) - 1);
    const int stopIndex =
        plain ? std::min(lastColumn + 1, length) : std::min(ApproxActualOffset(line, lastColumn) + 1, length);

    ColourBlocks shortBlocks;
    const ColourBlocks& blocks = LineBlocks(line, length, firstIndex, stopIndex, shortBlocks);

    picture.Fill(rect, rest);
    // Set after the fill and before the first piece: DrawText compares against it to decide
    // whether a piece needs its own background.
    m_lineFill = rest;
    // The first character may start left of the rectangle. At column 8, with the view scrolled to
    // column 10, the origin lies two cells outside, and DrawText skips those cells.
    QPoint origin(rect.left() + (CalculateActualOffset(line, firstIndex) - m_offsetChar) * GetCharWidth(),
                  rect.top());
    int position = firstIndex;
    int colour = ColourIndex::NormalText;
    // The blocks that end before the first shown character are passed over at once.
    std::size_t first = static_cast<std::size_t>(
        std::upper_bound(blocks.begin(), blocks.end(), firstIndex,
                         [](int index, const TEXTBLOCK& block) { return index < block.m_nCharPos; }) -
        blocks.begin());
    // The last block at or before the first shown character gives the starting colour. This relies
    // on the blocks being sorted by position, as the binary search does.
    if (first > 0) {
        colour = blocks[first - 1].m_nColorIndex;
    }
    // The loop goes one step past the last block, for the text behind it. With blocks at 0 and 6
    // and a window from 2 to 20, the first block's colour covers 2 to 5 and the second's 6 to 19.
    for (std::size_t i = first; i <= blocks.size() && position < stopIndex; ++i) {
        const int end = i < blocks.size() ? std::min(blocks[i].m_nCharPos, stopIndex) : stopIndex;
        if (end > position) {
            DrawLinePiece(picture, background, origin, rect, *chars, position, end - position, colour,
                          textColour, line);
            position = end;
        }
        if (i < blocks.size()) {
            colour = blocks[i].m_nColorIndex;
        }
    }
    // One more selected cell stands for the line end when the selection runs on past it. It is
    // drawn only if the drawn part reaches the end of the line.
    if (stopIndex >= length && showSelection && IsInsideSelection(QPoint(length, line))) {
        const int left = std::max(rect.left(), origin.x());
        picture.Fill(QRect(left, rect.top(), GetCharWidth(), rect.height()),
                     GetColor(ColourIndex::SelectionBackground));
    }
}

void CCrystalTextView::DrawMargin(QPainter& painter, const QRect& rect, int line) {
    if (!m_selMargin) {
        painter.fillRect(rect, GetColor(ColourIndex::Background));
        return;
    }
    painter.fillRect(rect, GetColor(ColourIndex::Margin));
    const int textTop = rect.top() + (rect.height() - MarginImages::Size) / 2;
    if (line >= 0) {
        // Rows below the last line come in as -1 and get neither an image nor a line number, just
        // the margin's background.
        const int image = MarginImages::ImageOfFlags(GetLineFlags(line));
        if (image != MarginImages::None) {
            painter.drawPixmap(rect.left() + 2, textTop, MarginImages::Image(image));
        }
    }
    painter.setFont(m_marginFont);
    painter.setPen(Qt::black);
    const QRect textRow(rect.left() + 22, rect.top(), rect.width(), rect.height());
    CCrystalTextBuffer* located = LocateTextBuffer();
    if (located != nullptr && located->GetLinenumbers() && line >= 0) {
        // The line number moves right by the width of the profiler figures when those are shown,
        // so the two columns stay side by side.
        const int left = m_profilerMargin ? m_profileMarginWidth : 0;
        painter.drawText(textRow.translated(left, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(line + 1));
    }
    if (!m_profilerMargin) {
        return;
    }
    // The busy lines are marked once after each load of the figures, when the margin is first
    // drawn. The flag is set before the call, so drawing the margin again in the meantime would
    // not start the marking a second time.
    if (!m_busyLinesMarked && m_buffer != nullptr) {
        m_busyLinesMarked = true;
        MarkBusyLines();
    }
    if (const QString timing = ProfilerMarginText(line); !timing.isEmpty()) {
        // At its baseline, centred in the row as the line number is: the point form lays out one
        // line without the rectangle form's line breaking, which a long unit pays on every page.
        const QFontMetrics metrics(m_marginFont);
        const int baseline = textRow.top() + (textRow.height() + metrics.ascent() - metrics.descent()) / 2;
        painter.drawText(QPoint(textRow.left(), baseline), timing);
    }
}

QString CCrystalTextView::ProfilerMarginText(int line) {
    // The figures are loaded at first use. This has to come before m_profilerMargin is read, as
    // loading is what sets it.
    if (!m_profilerLoaded) {
        LoadProfilerMargin();
    }
    // The timings count lines from 1 and the view from 0, hence the + 1. A line without a timing
    // gives an empty text, and DrawMargin then draws nothing.
    const LineTiming* timing = m_profilerMargin ? m_profilerTimings.Find(line + 1) : nullptr;
    if (timing == nullptr) {
        return {};
    }
    return ProfilerMargin::Text(*timing, DialogOption(Option::ProfileInMilliseconds) == QStringLiteral("1"));
}

void CCrystalTextView::MarkBusyLines() {
    // The bookmarks 1 to 3 go to the three busiest lines, taken from where an earlier profile put
    // them.
    int busiest[3];
    // Fills in line numbers counted from 1, busiest first. A number below 1 leaves its place
    // unmarked.
    CalculateBusyLine(busiest[0], busiest[1], busiest[2]);
    for (int i = 0; i < 3; ++i) {
        // The busiest line, i = 0, gets bookmark 1 and the third busiest bookmark 3. Bookmark 0 is
        // not touched.
        const std::uint32_t bookmark = LineFlag::Bookmark0 << (i + 1);
        // The text may have become shorter since the last marking, so the old line is checked
        // against the present count before its flag is cleared.
        if (m_busyLines[i] >= 0 && m_busyLines[i] < m_buffer->GetLineCount()) {
            m_buffer->SetLineFlag(m_busyLines[i], bookmark, false);
        }
        m_busyLines[i] = -1;
        const int marked = busiest[i] - 1;
        if (busiest[i] >= 1 && marked < m_buffer->GetLineCount()) {
            m_buffer->SetLineFlag(marked, bookmark, true);
            m_busyLines[i] = marked;
        }
    }
}

// The key is made of the container's schema, object and type. Without a container it is empty.
QString CCrystalTextView::ProfileUnitKey() {
    const AViewContainer* container = GetContainer();
    return container != nullptr ? ProfilerMargin::UnitKey(container->GetSchema(), container->GetObjectA(),
                                                          container->GetType())
                                : QString();
}

void CCrystalTextView::RefreshProfilerMargin() {
    // Nothing is loaded here. The flags make the next measuring or drawing of the margin load the
    // figures, measure their width and mark the busy lines again.
    m_profilerLoaded = false;
    m_profileMarginWidth = 0;
    m_busyLinesMarked = false;
    m_screenChars = -1;
    Viewport()->update();
    UpdateCaret();
}

void CCrystalTextView::LoadProfilerMargin() {
    m_profilerLoaded = true;
    EditorHost* host = EditorHost::Instance();
    // The host is used below only if this is true, which includes the host being there. Otherwise
    // an empty list is loaded, which also clears the figures of an earlier load.
    const bool shown = m_profilerAllowed && host != nullptr && host->GetProfilerState();
    m_profilerMargin = m_profilerTimings.Load(shown ? host->GetProfilerTimings(ProfileUnitKey())
                                                    : std::vector<LineTiming>());
}

int CCrystalTextView::GetMarginWidth() {
    if (!m_selMargin) {
        // Without the selection margin a strip of one pixel remains, which DrawMargin fills with
        // the text background.
        return 1;
    }
    int width = MarginImageWidth;
    if (!m_profilerLoaded) {
        LoadProfilerMargin();
    }
    if (m_profilerMargin) {
        // 0 means not measured yet; RefreshProfilerMargin puts it back to 0 so that new figures
        // are measured.
        if (m_profileMarginWidth == 0) {
            CalculateMaxMargin();
        }
        width += m_profileMarginWidth;
    }
    CCrystalTextBuffer* located = LocateTextBuffer();
    if (located != nullptr && located->GetLinenumbers()) {
        width += CalculateLineMargin();
    }
    return width;
}

int CCrystalTextView::CalculateLineMarginWidth() {
    // Measures the highest line number in the font the margin is drawn in, with 5 pixels to spare.
    return QFontMetrics(m_marginFont).horizontalAdvance(QString::number(GetLineCount())) + 5;
}

int CCrystalTextView::CalculateLineMargin() {
    const int width = CalculateLineMarginWidth();
    // Going from 9 to 10 lines, for example, adds a digit and moves the text to the right, so the
    // view is painted again and the caret placed anew. The new width is stored first, so measuring
    // again with the same count asks for no further paint.
    if (width > m_lineNumberWidth) {
        m_lineNumberWidth = width;
        m_screenChars = -1;
        Viewport()->update();
        UpdateCaret();
    }
    return width;
}

void CCrystalTextView::CalculateMaxMargin() {
    // Measured in the font the figures are drawn in, whole: half a text in another font let the
    // figures run into the code.
    m_profileMarginWidth = m_profilerTimings.WidestText(m_marginFont) + 8;
}

void CCrystalTextView::CalculateBusyLine(int& first, int& second, int& third) const {
    m_profilerTimings.Busiest(first, second, third);
}

void CCrystalTextView::PaintArea(QPainter& painter, const QRect& rect) {
    const int lineHeight = GetLineHeight();
    const int width = Viewport()->width();
    const int margin = GetMarginWidth();
    const int lineCount = GetLineCount();
    // Painting begins at a whole row even if the rectangle starts inside one: with rows of 20
    // pixels, a top of 45 gives row 2, drawn from y = 40.
    const int firstRow = std::max(0, rect.top() / lineHeight);
    const int endY = std::min(rect.bottom() + 1, Viewport()->height());
    // All four faces are built before m_fonts is handed over, and their ascents are then ready for
    // DrawText.
    for (int slot = 0; slot < RowPicture::Faces; ++slot) {
        GetFont((slot & 2) != 0, (slot & 1) != 0);
    }
    m_paintedRows.Fit(painter, *Viewport(), lineHeight, m_fonts);
    for (int row = firstRow, y = firstRow * lineHeight; y < endY; ++row, y += lineHeight) {
        // Rows past the end of the text get line -1, which both DrawSingleLine and DrawMargin draw
        // as blank.
        const int line = m_topLine + row < lineCount ? m_topLine + row : -1;
        DrawSingleLine(m_rowPicture, QRect(margin, y, width - margin, lineHeight), line);
        m_paintedRows.Draw(painter, row, m_rowPicture);
    }
    // The end row is rounded up, so a row that is partly visible is shown as well: an end at 105
    // with rows of 20 gives 124 / 20 = 6.
    m_paintedRows.Show(painter, firstRow, (endY + lineHeight - 1) / lineHeight);
    // The margin is drawn over what the image holds there, and never into the text.
    painter.save();
    painter.setClipRect(QRect(0, 0, margin, Viewport()->height()), Qt::IntersectClip);
    for (int row = firstRow, y = firstRow * lineHeight; y < endY; ++row, y += lineHeight) {
        DrawMargin(painter, QRect(0, y, margin, lineHeight),
                   m_topLine + row < lineCount ? m_topLine + row : -1);
    }
    painter.restore();
    // The margin may have changed its width since the caret was placed.
    m_caretRect = CaretRect();
    // The caret is painted last, over text and margin, and only if it lies in the part being
    // painted.
    if (!m_caretRect.isNull() && rect.intersects(m_caretRect)) {
        painter.fillRect(m_caretRect, GetColor(ColourIndex::NormalText));
    }
}

// ---- Bookmarks -----------------------------------------------------------------------------

void CCrystalTextView::MoveCaretTo(QPoint position) {
    // The anchor moves along with the caret and the selection collapses to the same point, so a
    // selection extended later starts from here. The view scrolls last, once the caret has its new
    // place.
    m_anchor = position;
    SetSelection(position, position);
    SetCursorPos(position);
    EnsureVisible(position);
}

void CCrystalTextView::OnToggleBookmark(int number) {
    if (m_buffer == nullptr) {
        return;
    }
    // The ten numbered bookmarks are neighbouring bits, so the flag comes from a shift by the
    // number, 0 to 9. The present state of the caret line decides whether it is set or cleared.
    const std::uint32_t flag = LineFlag::Bookmark0 << number;
    const int line = m_cursorPos.y();
    m_buffer->SetLineFlag(line, flag, (m_buffer->GetLineFlags(line) & flag) == 0);
}

void CCrystalTextView::OnGoBookmark(int number) {
    if (m_buffer == nullptr) {
        return;
    }
    const int line = m_buffer->GetLineWithFlag(LineFlag::Bookmark0 << number);
    if (line >= 0) {
        MoveCaretTo(QPoint(0, line));
    }
}

void CCrystalTextView::OnClearBookmarks() {
    if (m_buffer == nullptr) {
        return;
    }
    for (int number = 0; number <= 9; ++number) {
        const int line = m_buffer->GetLineWithFlag(LineFlag::Bookmark0 << number);
        if (line >= 0) {
            m_buffer->SetLineFlag(line, LineFlag::Bookmark0 << number, false);
        }
    }
}

void CCrystalTextView::OnToggleFlagBookmark() {
    if (m_buffer == nullptr) {
        return;
    }
    const int line = m_cursorPos.y();
    const bool set = (m_buffer->GetLineFlags(line) & LineFlag::FlagBookmark) == 0;
    m_buffer->SetLineFlag(line, LineFlag::FlagBookmark, set, false);
    // Other lines may still hold a flag bookmark after this one is cleared, so the buffer is
    // searched instead of taking over the new state of the caret line.
    m_flagBookmarkExists = m_buffer->FindLineWithFlag(LineFlag::FlagBookmark) >= 0;
}

void CCrystalTextView::OnNextBookmark() {
    if (m_buffer != nullptr) {
        const int line = m_buffer->FindNextBookmarkLine(m_cursorPos.y());
        if (line >= 0) {
            MoveCaretTo(QPoint(0, line));
        }
    }
}

void CCrystalTextView::OnPrevBookmark() {
    if (m_buffer != nullptr) {
        const int line = m_buffer->FindPrevBookmarkLine(m_cursorPos.y());
        if (line >= 0) {
            MoveCaretTo(QPoint(0, line));
        }
    }
}

void CCrystalTextView::OnClearAllBookmarks() {
    if (m_buffer != nullptr) {
        // Many lines can carry this flag, unlike the numbered bookmarks, which are looked up once
        // per number. Each pass clears the line it found, and the search starts over until it
        // finds none.
        for (int line = m_buffer->FindLineWithFlag(LineFlag::FlagBookmark); line >= 0;
             line = m_buffer->FindLineWithFlag(LineFlag::FlagBookmark)) {
            m_buffer->SetLineFlag(line, LineFlag::FlagBookmark, false, false);
        }
    }
    m_flagBookmarkExists = false;
}

// ---- Going to lines and searching ----------------------------------------------------------

int CCrystalTextView::GoToLine(int line) {
    // Lines count from 0 here. A negative line is handed back and the caret stays; a line past the
    // end goes to the last one. The return value is the line reached.
    if (line < 0) {
        return line;
    }
    line = std::min(line, GetLineCount() - 1);
    MoveCaretTo(QPoint(0, line));
    return line;
}

void CCrystalTextView::GoToPosition(int& line, int& column) {
    line = std::min(line, GetLineCount() - 1);
    // A column outside the line becomes 0, and the position right behind the last character counts
    // as outside: in a line of 10 characters, column 10 gives 0. Both arguments are changed for
    // the caller too.
    if (line >= 0 && (column < 0 || column >= GetLineLength(line))) {
        column = 0;
    }
    if (line >= 0 && column >= 0 && CheckValidTextPos(QPoint(column, line))) {
        MoveCaretTo(QPoint(column, line));
    }
}

bool CCrystalTextView::FindText(const QString& text, QPoint start, std::uint32_t flags, bool wrap,
                                QPoint& found) {
    // The block runs from the first character to the end of the last line. GetLineCount is at
    // least 1, so there is a last line even without a buffer.
    const int last = GetLineCount() - 1;
    return FindTextInBlock(text, start, QPoint(0, 0), QPoint(GetLineLength(last), last), flags, wrap, found);
}

bool CCrystalTextView::FindTextInBlock(const QString& text, QPoint start, QPoint blockBegin, QPoint blockEnd,
                                       std::uint32_t flags, bool wrap, QPoint& found) {
    if (m_buffer == nullptr) {
        return false;
    }
    return FindInBuffer(*m_buffer, text, start, blockBegin, blockEnd, flags, wrap, found);
}

bool CCrystalTextView::HighlightText(QPoint position, int length) {
    // The caret and the anchor go to the end of the match, so a repeated downward search starts
    // behind it. The match has to lie within one line, as the length is added to the column alone.
    m_cursorPos = QPoint(position.x() + length, position.y());
    m_anchor = m_cursorPos;
    SetSelection(position, m_cursorPos);
    UpdateCaret();
    EnsureVisible(m_cursorPos);
    return true;
}

bool CCrystalTextView::GetLastSearch(QString& text, std::uint32_t& flags) const {
    text = m_lastFindWhat;
    flags = m_lastFindFlags;
    return m_lastSearch;
}

void CCrystalTextView::SetLastSearch(const QString& text, std::uint32_t flags) {
    m_lastSearch = true;
    m_lastFindWhat = text;
    m_lastFindFlags = flags;
    // The two options and the text are stored for later views. The direction stays with this view,
    // and a dialog started from the stored values searches downwards.
    EditorProfile::WriteInt(FindSection(), QStringLiteral("MatchCase"),
                            (flags & SearchFlag::MatchCase) != 0 ? 1 : 0);
    EditorProfile::WriteInt(FindSection(), QStringLiteral("WholeWord"),
                            (flags & SearchFlag::WholeWord) != 0 ? 1 : 0);
    EditorProfile::WriteString(FindSection(), QStringLiteral("FindWhat"), text);
}

// An upward search starts at the selection's start (the caret without one), so pressed again it
// goes on upwards instead of finding the text it just found.
void CCrystalTextView::OnEditRepeat() {
    if (!m_lastSearch) {
        return;
    }
    QPoint start = m_cursorPos;
    if ((m_lastFindFlags & SearchFlag::Up) != 0) {
        QPoint end;
        GetSelection(start, end);
    }
    QPoint found;
    // The search wraps around, so a failure means that the text was not found from either side of
    // the starting point.
    if (FindText(m_lastFindWhat, start, m_lastFindFlags, true, found)) {
        HighlightText(found, static_cast<int>(m_lastFindWhat.size()));
    } else {
        MessageBox::showMessage(Strings::fill(Strings::load(8606), {m_lastFindWhat}));
    }
}

void CCrystalTextView::OnEditFindPrevious() {
    const std::uint32_t saved = m_lastFindFlags;
    // The direction is turned round for one repeat and then put back. After an upward search this
    // command therefore goes down, and pressing it again does the same instead of switching back
    // and forth.
    m_lastFindFlags ^= SearchFlag::Up;
    OnEditRepeat();
    m_lastFindFlags = saved;
}

// The dialog starts with the last search of this view, else with the stored options; a selection
// within one line proposes itself. However the dialog ends, its text and options become the
// view's last search.
void CCrystalTextView::OnEditFind() {
    CFindTextDlg dialog(this, this);
    if (m_lastSearch) {
        dialog.m_bMatchCase = (m_lastFindFlags & SearchFlag::MatchCase) != 0;
        dialog.m_bWholeWord = (m_lastFindFlags & SearchFlag::WholeWord) != 0;
        // The dialog counts 0 as up and 1 as down.
        dialog.m_nDirection = (m_lastFindFlags & SearchFlag::Up) != 0 ? 0 : 1;
        dialog.m_sText = m_lastFindWhat;
    } else {
        dialog.m_bMatchCase = EditorProfile::GetInt(FindSection(), QStringLiteral("MatchCase"), 0) != 0;
        dialog.m_bWholeWord = EditorProfile::GetInt(FindSection(), QStringLiteral("WholeWord"), 0) != 0;
        dialog.m_nDirection = 1;
        dialog.m_sText = EditorProfile::GetString(FindSection(), QStringLiteral("FindWhat"));
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    if (start != end && start.y() == end.y()) {
        // Replaces the text set above, so a selection within one line wins over the last search
        // and over the stored text.
        GetText(start, end, dialog.m_sText);
    }
    dialog.m_ptCurrentPos = m_cursorPos;
    // The dialog takes the focus, and an unfocused view hides its selection. This keeps the found
    // text visible as long as the dialog is open.
    SetShowInactiveSelection(true);
    dialog.exec();
    SetShowInactiveSelection(false);
    SetLastSearch(dialog.m_sText, dialog.GetFlags());
}

void CCrystalTextView::OnEditGotoline() {
    AGotoLineDlg dialog(this, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The dialog was given this view, and the line to go to is read from m_gotoLine only once
        // the dialog has been accepted.
        GoToLine(m_gotoLine);
    }
}

// ---- Indicators ----------------------------------------------------------------------------

QString CCrystalTextView::GetPositionIndicator() const {
    // Line and column are shown counted from 1. The column counts characters, so a tab adds 1 here
    // however many cells it fills.
    return QStringLiteral("Ln %1, Col %2").arg(m_cursorPos.y() + 1).arg(m_cursorPos.x() + 1);
}

QString CCrystalTextView::GetCRLFIndicator() const {
    if (m_buffer == nullptr) {
        return {};
    }
    switch (m_buffer->GetCRLFMode()) {
    case 0:
        return QStringLiteral("DOS");
    case 1:
        return QStringLiteral("MAC");
    case 2:
        return QStringLiteral("UNIX");
    default:
        return {};
    }
}

void CCrystalTextView::OnUpdateCurPosIndicator() {
    if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
        host->SetCaretPosition(
            QStringLiteral("Ln %1, Pos %2").arg(m_cursorPos.y() + 1).arg(m_cursorPos.x() + 1));
    }
}

// ---- Printing ------------------------------------------------------------------------------

void CCrystalTextView::GetPrintHeaderText(int, QString& text) {
    text.clear();
}

void CCrystalTextView::GetPrintFooterText(int page, QString& text) {
    // The total comes from m_pages, which holds entries only from RecalcPageLayouts until the end
    // of PrintDocument.
    text = QStringLiteral("Page %1/%2").arg(page).arg(m_pages.size());
}

void CCrystalTextView::PrintHeader(QPainter& painter, int page) {
    QString text;
    GetPrintHeaderText(page, text);
    // The header stands one line high directly above the print area, which means inside the top
    // margin.
    painter.drawText(QRect(m_printArea.left(), m_printArea.top() - m_printLineHeight, m_printArea.width(),
                           m_printLineHeight),
                     Qt::AlignCenter | Qt::TextSingleLine, text);
}

void CCrystalTextView::PrintFooter(QPainter& painter, int page) {
    QString text;
    GetPrintFooterText(page, text);
    // This band of one and a half lines is the space that RecalcPageLayouts takes off the print
    // area when a footer is printed. The text sits at its bottom, leaving half a line free above.
    // Both places must use the same height.
    const int band = m_printLineHeight + m_printLineHeight / 2;
    painter.drawText(QRect(m_printArea.left(), m_printArea.bottom() + 1, m_printArea.width(), band),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
}

int CCrystalTextView::PrintLineHeight(QPainter& painter, int line) const {
    const LineText* chars = GetLineChars(line);
    // An empty line still takes up one line of paper, so blank lines keep their space.
    if (chars == nullptr || chars->Length() == 0) {
        return m_printLineHeight;
    }
    auto* self = const_cast<CCrystalTextView*>(this);
    const QString text = self->ExpandChars(*chars, 0, chars->Length());
    // The flags and the width have to match those of the drawText call in PrintDocument. If they
    // differed, lines would wrap differently from what was measured and run into the next one.
    return painter
        .boundingRect(QRect(0, 0, m_printArea.width(), 1 << 20), Qt::TextWordWrap | Qt::TextWrapAnywhere,
                      text)
        .height();
}

void CCrystalTextView::RecalcPageLayouts(QPainter& painter, const QRect& pageRect) {
    // Measured for the painter's device and set before the line heights and the footer band, which
    // depend on it. The painter must already have the print font.
    m_printLineHeight = QFontMetrics(painter.font(), painter.device()).height();
    const QPaintDevice* device = painter.device();
    // The stored margins are hundredths of a millimetre, and 2540 of them make an inch. The
    // default of 1000 is 10 mm, which at 600 dots per inch gives 1000 * 600 / 2540 = 236.
    auto toDevice = [](int hundredths, int dpi) { return hundredths * dpi / 2540; };
    const int left = toDevice(EditorProfile::GetInt(PageSetupSection(), QStringLiteral("LeftMargin"), 1000),
                              device->logicalDpiX());
    const int right = toDevice(EditorProfile::GetInt(PageSetupSection(), QStringLiteral("RightMargin"), 1000),
                               device->logicalDpiX());
    const int top = toDevice(EditorProfile::GetInt(PageSetupSection(), QStringLiteral("TopMargin"), 1000),
                             device->logicalDpiY());
    const int bottom =
        toDevice(EditorProfile::GetInt(PageSetupSection(), QStringLiteral("BottomMargin"), 1000),
                 device->logicalDpiY());
    m_printArea = pageRect.normalized().adjusted(left, top, -right, -bottom);
    if (m_printFooter) {
        m_printArea.setBottom(m_printArea.bottom() - (m_printLineHeight + m_printLineHeight / 2));
    }
    m_pages.assign(1, 0);
    int y = m_printArea.top() + PrintLineHeight(painter, 0);
    for (int line = 1; line < GetLineCount(); ++line) {
        const int height = PrintLineHeight(painter, line);
        // QRect::bottom() is the last pixel inside the area, hence the + 1: a line that ends
        // exactly at the edge still fits. Lines are not divided between pages, so one that does
        // not fit starts the next page whole.
        if (y + height > m_printArea.bottom() + 1) {
            m_pages.push_back(line);
            y = m_printArea.top();
        }
        y += height;
    }
}

bool CCrystalTextView::PrintDocument(QPagedPaintDevice& printer) {
    PrintModule::Calls().setFullPage(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // Printed text is half the physical size of the screen text.
    QFont font = GetFont(false, false);
    // The screen's cells do not apply on paper.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() / 2);
    } else {
        // A pixel size is converted between the two resolutions and halved: 16 pixels on a 96 dpi
        // screen become 16 * 600 / 192 = 50 on a 600 dpi printer.
        font.setPixelSize(std::max(1, font.pixelSize() * printer.logicalDpiY() / (logicalDpiY() * 2)));
    }
    m_printFont = font;
    painter.setFont(m_printFont);
    // All pages are laid out before the first is drawn, as the footer names the total. The print
    // font has to be set on the painter before this.
    RecalcPageLayouts(painter, QRect(QPoint(0, 0), QSize(printer.width(), printer.height())));
    const int pageCount = static_cast<int>(m_pages.size());
    for (int page = 1; page <= pageCount; ++page) {
        // Opening the painter has already started the first page, so a new one is asked for from
        // the second page on.
        if (page > 1) {
            printer.newPage();
        }
        // Font and pen are set for each page, so a change made while the previous page was drawn
        // does not carry over.
        painter.setFont(m_printFont);
        painter.setPen(Qt::black);
        if (m_printHeader) {
            PrintHeader(painter, page);
        }
        if (m_printFooter) {
            PrintFooter(painter, page);
        }
        const int end = page < pageCount ? m_pages[static_cast<std::size_t>(page)] : GetLineCount();
        int y = m_printArea.top();
        for (int line = m_pages[static_cast<std::size_t>(page - 1)]; line < end; ++line) {
            const int height = PrintLineHeight(painter, line);
            const LineText* chars = GetLineChars(line);
            if (chars != nullptr && chars->Length() > 0) {
                painter.drawText(QRect(m_printArea.left(), y, m_printArea.width(), height),
                                 Qt::TextWordWrap | Qt::TextWrapAnywhere,
                                 ExpandChars(*chars, 0, chars->Length()));
            }
            y += height;
        }
    }
    painter.end();
    // The layout fits this printer and font alone, so it is dropped and the next print works out
    // its own.
    m_pages.clear();
    m_printLineHeight = 0;
    return true;
}

void CCrystalTextView::OnFilePageSetup() {
    const QString section = PageSetupSection();
    auto read = [&](const char* entry) {
        // Margins are stored in hundredths of a millimetre and handed to the dialog in
        // millimetres: 1000 becomes 10.0. Writing turns this round and rounds to the nearest
        // hundredth, so 12.7 is stored as 1270.
        return EditorProfile::GetInt(section, QString::fromLatin1(entry), 1000) / 100.0;
    };
    const std::optional<QMarginsF> chosen = PrintModule::Calls().pageSetup(
        this, QMarginsF(read("LeftMargin"), read("TopMargin"), read("RightMargin"), read("BottomMargin")));
    // No result means that nothing was chosen, and the stored margins stay as they are.
    if (!chosen) {
        return;
    }
    const QMarginsF margins = *chosen;
    auto write = [&](const char* entry, double millimetres) {
        EditorProfile::WriteInt(section, QString::fromLatin1(entry),
                                static_cast<int>(millimetres * 100 + 0.5));
    };
    write("LeftMargin", margins.left());
    write("RightMargin", margins.right());
    write("TopMargin", margins.top());
    write("BottomMargin", margins.bottom());
}

void CCrystalTextView::OnFilePrint(bool direct) {
    // The callback holds a plain pointer to this view, so the view has to live until the print
    // module has finished with it.
    PrintModule::Calls().print(this, false, !direct,
                               [this](QPagedPaintDevice& printer) { PrintDocument(printer); });
}

void CCrystalTextView::OnFilePrintPreview() {
    // Preview and print both go through PrintDocument, so the pages are laid out by the same code
    // in both cases.
    PrintModule::Calls().preview(this, false, [this](QPagedPaintDevice& printer) { PrintDocument(printer); });
}
