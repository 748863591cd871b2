#pragma once

#include "Editor/ColouringParser.h"
#include "Editor/GapArray.h"
#include "Editor/PaintedRows.h"
#include "Editor/ProfilerMargin.h"
#include "Editor/TextBufferView.h"
#include "Frames/AView.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CCrystalTextBuffer;
class LineText;
class QDrag;
class QMimeData;
class QPagedPaintDevice;
class QPainter;
class QPagedPaintDevice;
class TextViewArea;

// The text view of every editor window: the lines of one text buffer with a margin (line-mark
// pictures, line numbers, the profiler's timings), syntax colours, a selection and a caret. It
// never changes the text; the edit view adds the editing commands.
//
// Lines are decoded from the buffer only where they are shown. The parse state at the end of
// each line (its cookie) and each line's length in screen columns are cached per line: the
// cookies form a computed prefix of the text that follows the buffer's changes, so after an
// edit only the lines whose state really changed are parsed again.
class CCrystalTextView : public AView, public TextBufferView {
    Q_OBJECT
    friend class TextViewArea;

public:
    static constexpr int MarginImageWidth = 20;
    static constexpr int MaxTabSize = 64;

    explicit CCrystalTextView(QWidget* parent = nullptr);
    ~CCrystalTextView() override;

    // Buffer.
    void AttachToBuffer(CCrystalTextBuffer* buffer = nullptr);
    void DetachFromBuffer();
    CCrystalTextBuffer* GetTextBuffer() const { return m_buffer; }
    virtual CCrystalTextBuffer* LocateTextBuffer() { return nullptr; }
    void SetReadOnly(bool readOnly);
    virtual void ResetView();
    // The colouring changed (another parser): every line is parsed again when it is shown.
    void ResetColouring();
    // The margin changed (line numbers on or off): its width is measured again.
    void RefreshMargin();

    // Fonts, metrics and options.
    void SetFont(const QFont& font);
    QFont GetFont() const { return m_baseFont; }
    QFont GetFont(bool italic, bool bold);
    int GetTabSize() const { return m_tabSize; }
    void SetTabSize(int tabSize);
    bool GetViewTabs() const { return m_viewTabs; }
    void SetViewTabs(bool viewTabs);
    bool GetSelectionMargin() const { return m_selMargin; }
    void SetSelectionMargin(bool selMargin);
    int GetLineHeight();
    int GetCharWidth();
    int GetScreenLines();
    int GetScreenChars();
    int GetMaxLineLength();
    int GetMarginWidth();
    int CalculateLineMargin();
    void CalculateMaxMargin();
    void CalculateBusyLine(int& first, int& second, int& third) const;
    bool GetProfilerMargin() const { return m_profilerMargin; }
    // Takes the profiler's figures anew (a profiled run has ended).
    void RefreshProfilerMargin();
    // What the margin shows beside the line (zero-based): its total, average and count, or
    // nothing.
    QString ProfilerMarginText(int line);

    // Lines: at least one, empty when the buffer holds none.
    virtual int GetLineCount() const;
    virtual int GetLineLength(int line) const;
    virtual int GetLineActualLength(int line);
    // Null for a line the buffer does not hold, and without a buffer.
    virtual const LineText* GetLineChars(int line) const;
    virtual std::uint32_t GetLineFlags(int line) const;
    virtual void GetText(QPoint start, QPoint end, QString& text) const;
    QString ExpandChars(const LineText& chars, int offset, int count);
    // The same from a known screen column of the first character.
    QString ExpandChars(const LineText& chars, int offset, int count, int column);

    // Colours.
    virtual QColor GetColor(int colourIndex) const;
    // An invalid colour stands for none.
    virtual void GetLineColors(int line, QColor& background, QColor& text, bool& drawWhitespace) const;
    virtual bool GetItalic(int colourIndex) const;
    virtual bool GetBold(int colourIndex) const;
    std::uint32_t GetParseCookie(int line);
    // The base view colours nothing. With blocks and a stop index, colouring may end at the stop;
    // with a start index the blocks may begin no later than there (see ParseColouredLine).
    virtual std::uint32_t ParseLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt = -1,
                                    int colourFrom = 0);
    // What ParseLine colours by: views of one text whose keys are equal parse every line alike and
    // share the states they find while following a change. Null, the base view's answer, shares
    // nothing.
    virtual const void* ColouringKey() const { return nullptr; }

    // Drawing (line -1 stands for the space below the last line).
    // The line's part of the text area as the picture of that row.
    virtual void DrawSingleLine(RowPicture& picture, const QRect& rect, int line);
    virtual void DrawMargin(QPainter& painter, const QRect& rect, int line);

    // Caret and selection.
    QPoint GetCursorPos() const { return m_cursorPos; }
    void SetCursorPos(QPoint position);
    void SetAnchor(QPoint position) { m_anchor = position; }
    QPoint GetAnchor() const { return m_anchor; }
    void SetSelection(QPoint start, QPoint end);
    void GetSelection(QPoint& start, QPoint& end);
    bool IsSelection() const { return m_selStart != m_selEnd; }
    bool IsInsideSelection(QPoint position);
    void PrepareSelBounds();
    void SelectAll();
    bool CheckValidTextPos(QPoint position) const;
    QPoint ClientToText(QPoint point);
    QPoint TextToClient(QPoint position);
    int CalculateActualOffset(int line, int index);
    int ApproxActualOffset(int line, int column);
    void UpdateCaret();
    void ShowCursor();
    void HideCursor();
    QPoint WordToLeft(QPoint position) const;
    QPoint WordToRight(QPoint position) const;
    void SetShowInactiveSelection(bool show);
    bool GetShowInactiveSelection() const { return m_showInactiveSelection; }
    bool HasFocusFlag() const { return m_focused; }

    // Moving.
    void MoveLeft(bool select);
    void MoveRight(bool select);
    void MoveWordLeft(bool select);
    void MoveWordRight(bool select);
    void MoveUp(bool select);
    void MoveDown(bool select);
    void MoveHome(bool select);
    void MoveEnd(bool select);
    void MovePgUp(bool select);
    void MovePgDn(bool select);
    void MoveCtrlHome(bool select);
    void MoveCtrlEnd(bool select);

    // Scrolling.
    int GetTopLine() const { return m_topLine; }
    int GetOffsetChar() const { return m_offsetChar; }
    void EnsureVisible(QPoint position);
    void ScrollToLine(int line, bool trackScrollBar = true);
    void ScrollToChar(int column, bool trackScrollBar = true);
    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();
    void RecalcVertScrollBar(bool positionOnly = false);
    void RecalcHorzScrollBar(bool positionOnly = false);
    void InvalidateLines(int first, int last, bool withMargin = false);
    virtual void UpdateSiblingScrollPos(bool horizontal);
    virtual void OnUpdateSibling(CCrystalTextView* source, bool horizontal);
    // The text view in that pane of the view's splitter frame, or null.
    CCrystalTextView* GetSiblingView(int row, int column) const;
    // The view's pane in its splitter frame; false outside one.
    bool GetPanePosition(int& row, int& column) const;

    // Clipboard and dragging.
    void Copy();
    virtual bool TextInClipboard() const;
    virtual bool PutToClipboard(const QString& text);
    virtual bool GetFromClipboard(QString& text) const;
    // The selected text as plain text (LF breaks), or null; remembers the dragged range.
    virtual std::unique_ptr<QMimeData> PrepareDragData();
    // Copy 1, move 2.
    virtual int GetDropEffect() { return 1; }
    virtual void OnDropSource(int effect);
    bool IsDraggingText() const { return m_draggingText; }
    bool GetDisableDragAndDrop() const { return false; }

    // Bookmarks, going to lines and searching.
    int GoToLine(int line);
    void GoToPosition(int& line, int& column);
    bool FindText(const QString& text, QPoint start, std::uint32_t flags, bool wrap, QPoint& found);
    bool FindTextInBlock(const QString& text, QPoint start, QPoint blockBegin, QPoint blockEnd,
                         std::uint32_t flags, bool wrap, QPoint& found);
    bool HighlightText(QPoint position, int length);
    void SetGotoLineValue(int line) { m_gotoLine = line; }
    int GetGotoLineValue() const { return m_gotoLine; }
    bool GetLastSearch(QString& text, std::uint32_t& flags) const;
    void SetLastSearch(const QString& text, std::uint32_t flags);

    // Printing: the lines as pages of the printer, with the footer "Page %d/%d".
    virtual void GetPrintHeaderText(int page, QString& text);
    virtual void GetPrintFooterText(int page, QString& text);
    virtual void PrintHeader(QPainter& painter, int page);
    virtual void PrintFooter(QPainter& painter, int page);
    // Prints every page; false when the printer could not be started.
    bool PrintDocument(QPagedPaintDevice& printer);
    int GetPrintPageCount() const { return static_cast<int>(m_pages.size()); }

    // The buffer's notifications.
    void UpdateView(TextBufferView* source, const CUpdateContext* context, unsigned hints, int line) override;
    void OnEditOperation(int action, const QString& text) override;

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    void OnInitialUpdate() override;

    // The status text of the caret ("Ln %d, Col %d") and of the buffer's line breaks.
    QString GetPositionIndicator() const;
    QString GetCRLFIndicator() const;

    // The key table of the view: the command of a key, or 0.
    static int CommandOfKey(int key, Qt::KeyboardModifiers modifiers);

    TextViewArea* GetArea() const { return m_area; }
    QWidget* Viewport() const;

protected:
    // Whether the buffer holds the line.
    bool HoldsLine(int line) const;

    // The unit whose figures the margin shows: "owner.name,namespace" of the view's container.
    virtual QString ProfileUnitKey();
    // The event handlers of the text area; a derived view adds to them.
    virtual void PaintArea(QPainter& painter, const QRect& rect);
    virtual void AreaKeyPress(QKeyEvent* event);
    virtual void AreaInputMethod(QInputMethodEvent* event);
    virtual void AreaMousePress(QMouseEvent* event);
    virtual void AreaMouseMove(QMouseEvent* event);
    virtual void AreaMouseRelease(QMouseEvent* event);
    virtual void AreaMouseDoubleClick(QMouseEvent* event);
    virtual void AreaWheel(QWheelEvent* event);
    virtual void AreaFocusIn();
    virtual void AreaFocusOut();
    virtual void AreaResize();
    virtual void AreaDragEnter(QDragEnterEvent*) {}
    virtual void AreaDragMove(QDragMoveEvent*) {}
    virtual void AreaDragLeave() {}
    virtual void AreaDrop(QDropEvent*) {}
    // The typed text of a key that no command took; the base view ignores it.
    virtual void OnChar(const QString&) {}

    void OnEditRepeat();
    void OnEditFindPrevious();
    void OnToggleBookmark(int number);
    void OnGoBookmark(int number);
    void OnClearBookmarks();
    void OnToggleFlagBookmark();
    void OnNextBookmark();
    void OnPrevBookmark();
    void OnClearAllBookmarks();
    void OnFilePageSetup();
    void OnFilePrint(bool direct);
    void OnFilePrintPreview();
    void OnUpdateCurPosIndicator();
    // Finds, asking with the find and go-to-line dialogs; set by the dialogs' code.
    virtual void OnEditFind();
    virtual void OnEditGotoline();

    // Runs a drag of the selected text; answers the effect the drop took (0 none, 1 copy, 2 move).
    virtual int ExecuteDrag(QDrag* drag, int allowedEffects);
    // Packs the selection and drags it, as one undo group of the buffer.
    void StartTextDrag();
    // Moves the caret to the point with an empty selection and makes it visible.
    void MoveCaretTo(QPoint position);
    bool MouseButtonsDown() const;
    int m_horzScrollLock = 0;
    int m_vertScrollLock = 0;
    QPoint m_draggedTextBegin;
    QPoint m_draggedTextEnd;

private:
    void EndMove(bool select, bool keepIdealColumn = false);
    void MoveVertically(int direction, bool select);
    void MovePage(int direction, bool select);
    void AdjustTextPoint(QPoint& point);
    void DragSelectTo(QPoint point, bool final);
    void StopDragSelect();
    void StartDragSelect(bool wordSelection, bool lineSelection);
    void OnDragSelectTimer();
    void SetMarginCursor(const QPoint& point);
    void InvalidateCookiesFrom(int line);
    const ColourBlocks& LineBlocks(int line, int length, int firstIndex, int stopIndex,
                                   ColourBlocks& shortBlocks);
    void FollowLongLineBlocks(int line, int removedLines, int insertedLines);
    void FollowCookies(int line, int removedLines, int insertedLines);
    // The state the line ends in, from another view's note of the change being followed or parsed.
    std::uint32_t FollowedState(std::uint32_t before, int line);
    void ForgetMetrics();
    void RecalcPageLayouts(QPainter& painter, const QRect& pageRect);
    int PrintLineHeight(QPainter& painter, int line) const;
    void LoadProfilerMargin();
    void MarkBusyLines();
    int CalculateLineMarginWidth();
    QRect CaretRect();
    void UpdateCaretRect();
    void DrawLinePiece(RowPicture& picture, const QColor& background, QPoint& origin, const QRect& rect,
                       const LineText& chars, int offset, int count, int colourIndex, const QColor& lineText,
                       int line);
    void DrawText(RowPicture& picture, int face, const QColor& colour, const QColor& background,
                  QPoint& origin, const QRect& rect, const LineText& chars, int offset, int count);

    TextViewArea* m_area = nullptr;
    CCrystalTextBuffer* m_buffer = nullptr;

    QFont m_baseFont;
    QFont m_fonts[4];
    bool m_fontMade[4] = {};
    int m_fontAscents[4] = {}; // made with the fonts
    QColor m_lineFill;         // what the line being drawn was filled with
    PaintedRows m_paintedRows;
    RowPicture m_rowPicture; // the row being drawn
    QFont m_marginFont;
    int m_lineHeight = -1;
    int m_charWidth = -1;
    int m_tabSize = 4;
    bool m_viewTabs = false;
    bool m_selMargin = true;
    int m_screenLines = -1;
    int m_screenChars = -1;
    int m_maxLineLength = -1;
    // The cookies of the lines before m_cookiesComputed are known.
    GapArray<std::uint32_t> m_parseCookies;
    int m_cookiesComputed = 0;
    GapArray<int> m_actualLengths;
    struct LongLineBlocks {
        std::uint32_t cookie = 0; // the state the line starts in
        int colouredFrom = 0;     // the start the blocks were made for
        int parsedTo = 0;         // the stop the blocks were made for
        ColourBlocks blocks;
    };
    std::map<int, LongLineBlocks> m_longLineBlocks;
    bool m_focused = false;
    bool m_showInactiveSelection = false;
    bool m_profilerAllowed = false;
    bool m_profilerLoaded = false;
    bool m_profilerMargin = false;
    ProfilerMargin m_profilerTimings;
    int m_profileMarginWidth = 0;
    bool m_busyLinesMarked = false;
    int m_busyLines[3] = {-1, -1, -1};
    int m_lineNumberWidth = 0;

    QPoint m_cursorPos;
    QPoint m_anchor;
    QPoint m_selStart;
    QPoint m_selEnd;
    QPoint m_drawSelStart;
    QPoint m_drawSelEnd;
    int m_idealCharPos = -1;
    int m_topLine = 0;
    int m_offsetChar = 0;
    bool m_cursorHidden = false;
    QRect m_caretRect;

    bool m_preparingToDrag = false;
    bool m_draggingText = false;
    bool m_dragSelection = false;
    bool m_wordSelection = false;
    bool m_lineSelection = false;
    QTimer m_dragSelectTimer;
    QPoint m_lastMousePoint;
    int m_wheelDelta = 0; // angle units not yet scrolled

    bool m_flagBookmarkExists = false;
    bool m_lastSearch = false;
    QString m_lastFindWhat;
    std::uint32_t m_lastFindFlags = 0;
    int m_gotoLine = -1;

    std::vector<int> m_pages; // the first line of each page
    QFont m_printFont;
    int m_printLineHeight = 0;
    QRect m_printArea;
    bool m_printHeader = false;
    bool m_printFooter = true;
};
