/*
 * Turns typing, commands, clipboard text and drops into InsertText and DeleteText calls on the
 * buffer, tagged with an action such as Typing or Paste, and then places the caret or selection.
 * OnChar and OnCommand are the entries for keys and menus, while the Area handlers pass drag
 * events to the drop target. Edits made of several buffer calls run between BeginUndoGroup and
 * FlushUndoGroup, so that one undo takes them back together. The buffer reports its changes
 * through UpdateView, which also keeps a pushed selection on its text while the replace dialog
 * runs.
 */
#include "Editor/CCrystalEditView.h"

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CEditDropTargetImpl.h"
#include "Editor/CEditReplaceDlg.h"
#include "Editor/EditCase.h"
#include "Editor/EditorCommandIds.h"
#include "Editor/EditorProfile.h"
#include "Editor/TextViewArea.h"
#include "Settings/OptionsDialog/OpenPreferencesDialog.h"
#include "platform/Strings.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

namespace {

// The six white-space characters of C's isspace, which automatic indentation may copy from the
// line above.
bool IsIndentSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

} // namespace

CCrystalEditView::CCrystalEditView(QWidget* parent)
    : CCrystalTextView(parent), m_dropTarget(std::make_unique<CEditDropTargetImpl>(this)) {
    // Both the scroll area and its viewport accept drops, as the viewport is the widget that lies
    // under the mouse.
    GetArea()->setAcceptDrops(true);
    GetArea()->viewport()->setAcceptDrops(true);
}

// Defined here because the header only declares CEditDropTargetImpl, and the unique_ptr needs the
// complete type to delete it.
CCrystalEditView::~CCrystalEditView() = default;

// Asked before the steps that would disturb caret, selection or clipboard. The buffer's InsertText
// and DeleteText check the read-only state again themselves. A view without a buffer isn't
// editable, so callers that got true may use the buffer without a null check.
bool CCrystalEditView::QueryEditable() {
    return GetTextBuffer() != nullptr && !GetTextBuffer()->GetReadOnly();
}

// Goes back to insert mode with automatic indentation, then lets the base class reset its own
// state.
void CCrystalEditView::ResetView() {
    m_autoIndent = true;
    m_overwriteMode = false;
    CCrystalTextView::ResetView();
}

void CCrystalEditView::UpdateView(TextBufferView* source, const CUpdateContext* context, unsigned hints,
                                  int line) {
    CCrystalTextView::UpdateView(source, context, hints, line);
    // The saved ends are positions in the text as it was before this change, so the context must
    // be applied once for every change. An update without a context, such as a line flag, moves no
    // text and leaves them alone.
    if (m_selectionPushed && context != nullptr) {
        context->RecalcPoint(m_savedSelStart);
        context->RecalcPoint(m_savedSelEnd);
    }
}

// There is one saved selection, not a stack: a second push overwrites the first.
void CCrystalEditView::PushSelection() {
    GetSelection(m_savedSelStart, m_savedSelEnd);
    m_selectionPushed = true;
}

// Does nothing without a push before it, so OnEditReplace can call it whether or not there was a
// selection.
void CCrystalEditView::PopSelection() {
    if (m_selectionPushed) {
        SetSelection(m_savedSelStart, m_savedSelEnd);
        m_selectionPushed = false;
    }
}

// Inserts at the caret and moves the caret behind the new text. It doesn't touch the selection's
// text, so callers that replace a selection delete it first. When the buffer refuses, the caret
// stays where it is. The buffer must not be null.
void CCrystalEditView::InsertAtCaret(const QString& text, int action) {
    int endLine = 0;
    int endChar = 0;
    const QPoint caret = GetCursorPos();
    if (GetTextBuffer()->InsertText(this, caret.y(), caret.x(), text, endLine, endChar, action)) {
        MoveCaretTo(QPoint(endChar, endLine));
    }
}

// ---- Typing --------------------------------------------------------------------------------

void CCrystalEditView::OnChar(const QString& text) {
    // Keys are dropped while a mouse button is held, so the text can't change in the middle of a
    // selection or drag by mouse.
    if (MouseButtonsDown()) {
        return;
    }
    // One event may bring several characters; they are typed one after the other, and each opens
    // and flushes an undo group of its own.
    for (const QChar character : text) {
        TypeCharacter(character.unicode());
    }
}

void CCrystalEditView::TypeCharacter(char16_t character) {
    CCrystalTextBuffer* buffer = GetTextBuffer();
    if (buffer == nullptr) {
        return;
    }
    if (character == u'\r') {
        const QPoint caret = GetCursorPos();
        // In overwrite mode Enter only walks to the start of the next line and changes nothing. On
        // the last line there is no next line, so it inserts a break as in insert mode.
        if (m_overwriteMode && caret.y() < GetLineCount() - 1) {
            MoveCaretTo(QPoint(0, caret.y() + 1));
            return;
        }
        // The group joins the deleted selection and the line break into one undo step. It must be
        // flushed on the read-only path too, which is why the editable check sits inside.
        buffer->BeginUndoGroup(false);
        if (QueryEditable()) {
            DeleteCurrentSelection();
            InsertAtCaret(QStringLiteral("\r\n"), EditAction::Typing);
        }
        buffer->FlushUndoGroup(this);
        return;
    }
    // Control characters other than the carriage return handled above are ignored here; Tab,
    // Delete and Backspace arrive as commands.
    if (character < 32 || !QueryEditable()) {
        return;
    }
    buffer->BeginUndoGroup(character != u' ');
    // A selection is replaced in either mode. Without one, overwrite mode removes the single
    // character at the caret, but at the end of the line there is nothing to overwrite and the
    // character is just added.
    if (IsSelection()) {
        DeleteCurrentSelection();
    } else if (const QPoint caret = GetCursorPos(); m_overwriteMode && caret.x() < GetLineLength(caret.y())) {
        buffer->DeleteText(this, caret.y(), caret.x(), caret.y(), caret.x() + 1, EditAction::Typing);
    }
    InsertAtCaret(QString(QChar(character)), EditAction::Typing);
    buffer->FlushUndoGroup(this);
}

// A line break typed in insert mode takes the leading white space of the line before it.
void CCrystalEditView::OnEditOperation(int action, const QString& text) {
    // The action test also turns away the insertion made below, which is tagged AutoIndent, so
    // indenting can't set off another round of indenting. The text test leaves out ordinary
    // characters typed with the same action.
    if (!m_autoIndent || action != EditAction::Typing || text != QStringLiteral("\r\n") || m_overwriteMode) {
        return;
    }
    // Relies on the caret standing on the new line already. InsertAtCaret moves it there before
    // TypeCharacter flushes the undo group.
    const QPoint caret = GetCursorPos();
    if (caret.y() == 0) {
        return;
    }
    const LineText* previous = GetLineChars(caret.y() - 1);
    int length = 0;
    // For a previous line of four spaces and "abc" the count stops at 4, and those four characters
    // are copied as they are, tabs included.
    while (previous != nullptr && length < previous->Length() && IsIndentSpace(previous->At(length))) {
        ++length;
    }
    if (length == 0) {
        return;
    }
    int endLine = 0;
    int endChar = 0;
    if (GetTextBuffer()->InsertText(nullptr, caret.y(), caret.x(), previous->Mid(0, length), endLine, endChar,
                                    EditAction::AutoIndent)) {
        MoveCaretTo(QPoint(endChar, endLine));
    }
}

// ---- Deleting ------------------------------------------------------------------------------

bool CCrystalEditView::DeleteCurrentSelection() {
    // The result tells whether there was a selection, not whether the buffer accepted the
    // deletion.
    if (!IsSelection()) {
        return false;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    // The caret goes to the start first, a position that the deletion leaves in place.
    // ReplaceSelection and InsertAtCaret then read it as the place for the new text.
    MoveCaretTo(start);
    GetTextBuffer()->DeleteText(this, start.y(), start.x(), end.y(), end.x(), EditAction::DeleteSelection);
    return true;
}

void CCrystalEditView::OnEditDelete() {
    if (!QueryEditable()) {
        return;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    if (start == end) {
        start = end = GetCursorPos();
        if (end.x() < GetLineLength(end.y())) {
            end.rx()++;
        } else if (end.y() < GetLineCount() - 1) {
            end = QPoint(0, end.y() + 1);
        } else {
            return;
        }
    }
    MoveCaretTo(start);
    GetTextBuffer()->DeleteText(this, start.y(), start.x(), end.y(), end.x(), EditAction::Delete);
}

void CCrystalEditView::OnEditDeleteBack() {
    // A selection is deleted just as by Delete, and is recorded under that action rather than
    // Backspace.
    if (IsSelection()) {
        OnEditDelete();
        return;
    }
    if (!QueryEditable()) {
        return;
    }
    const QPoint end = GetCursorPos();
    QPoint start = end;
    if (end.x() > 0) {
        start.rx()--;
    } else if (end.y() > 0 && !m_disableBSAtSOL) {
        start = QPoint(GetLineLength(end.y() - 1), end.y() - 1);
    } else {
        return;
    }
    MoveCaretTo(start);
    GetTextBuffer()->DeleteText(this, start.y(), start.x(), end.y(), end.x(), EditAction::Backspace);
}

// ---- Tabs ----------------------------------------------------------------------------------

// Whole lines: the start to its line's start; an end at a line's start leaves that line out,
// any other end goes to the next line's start (the end of the last line).
void CCrystalEditView::WidenSelectionToLines(QPoint& start, QPoint& end) {
    // On return start and end hold the widened range, which is also the view's selection. With ten
    // lines, (3, 2) to (5, 4) becomes (0, 2) to (0, 5), while (3, 2) to (0, 4) becomes (0, 2) to
    // (0, 4).
    GetSelection(start, end);
    start.setX(0);
    if (end.x() != 0) {
        end = end.y() < GetLineCount() - 1 ? QPoint(0, end.y() + 1) : QPoint(GetLineLength(end.y()), end.y());
    }
    SetAnchor(start);
    SetSelection(start, end);
    SetCursorPos(end);
    EnsureVisible(end);
}

void CCrystalEditView::OnEditTab() {
    if (!QueryEditable()) {
        return;
    }
    CCrystalTextBuffer* buffer = GetTextBuffer();
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    // A selection over several lines indents them; one within a single line is replaced by a tab
    // further down.
    if (start.y() != end.y()) {
        WidenSelectionToLines(start, end);
        const int lastLine = end.x() == 0 ? end.y() - 1 : end.y();
        buffer->BeginUndoGroup(false);
        // The lock is held over the loop and the horizontal scroll bar is worked out once after
        // it. Increment and decrement must stay paired, with no return between them.
        ++m_horzScrollLock;
        for (int line = start.y(); line <= lastLine; ++line) {
            int endLine = 0;
            int endChar = 0;
            buffer->InsertText(this, line, 0, QStringLiteral("\t"), endLine, endChar, EditAction::Indent);
        }
        --m_horzScrollLock;
        RecalcHorzScrollBar();
        buffer->FlushUndoGroup(this);
        return;
    }
    const QPoint caret = GetCursorPos();
    const int length = GetLineLength(caret.y());
    if (m_overwriteMode && caret.x() < length) {
        // At least 1, as the remainder below would otherwise divide by zero.
        const int tabSize = std::max(GetTabSize(), 1);
        const int column = CalculateActualOffset(caret.y(), caret.x());
        const LineText* chars = GetLineChars(caret.y());
        int index = caret.x();
        // In overwrite mode Tab moves the caret to the next tab stop without changing the text.
        // With a tab size of 4 and column 5 it passes 4 - 1 = 3 characters. A tab character
        // reaches the stop by itself, so the walk ends behind it; the end of the line ends it as
        // well.
        for (int step = tabSize - column % tabSize; step > 0 && index < length; --step) {
            if (chars->At(index++) == u'\t') {
                break;
            }
        }
        MoveCaretTo(QPoint(index, caret.y()));
        return;
    }
    // Replacing a selection by the tab is one undo step.
    buffer->BeginUndoGroup(false);
    DeleteCurrentSelection();
    InsertAtCaret(QStringLiteral("\t"), EditAction::Typing);
    buffer->FlushUndoGroup(this);
}

void CCrystalEditView::OnEditUntab() {
    if (!QueryEditable()) {
        return;
    }
    CCrystalTextBuffer* buffer = GetTextBuffer();
    const int tabSize = std::max(GetTabSize(), 1);
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    if (start.y() != end.y()) {
        buffer->BeginUndoGroup(false);
        WidenSelectionToLines(start, end);
        const int lastLine = end.x() == 0 ? end.y() - 1 : end.y();
        ++m_horzScrollLock;
        for (int line = start.y(); line <= lastLine; ++line) {
            const LineText* chars = GetLineChars(line);
            const int length = chars->Length();
            int remove = 0;
            // Takes up to one tab size of leading spaces, or fewer spaces and the tab character
            // that completes the stop. With a size of 4, six spaces lose four, and two spaces
            // followed by a tab lose all three characters. A line without indentation isn't
            // touched, which also keeps empty ranges away from DeleteText.
            while (remove < length && remove < tabSize && chars->At(remove) == u' ') {
                ++remove;
            }
            if (remove < tabSize && remove < length && chars->At(remove) == u'\t') {
                ++remove;
            }
            if (remove > 0) {
                buffer->DeleteText(this, line, 0, line, remove, EditAction::Indent);
            }
        }
        --m_horzScrollLock;
        RecalcHorzScrollBar();
        buffer->FlushUndoGroup(this);
        return;
    }
    const QPoint caret = GetCursorPos();
    if (caret.x() == 0) {
        return;
    }
    const int column = CalculateActualOffset(caret.y(), caret.x());
    // Without a selection over several lines, Shift+Tab only moves the caret back to the previous
    // tab stop. With a size of 4, column 6 goes to 4, and column 8, being a stop itself, also goes
    // to 4.
    int target = column / tabSize * tabSize;
    if (target == column && target > 0) {
        target -= tabSize;
    }
    const LineText* chars = GetLineChars(caret.y());
    int index = 0;
    // Turns the target column back into a character index by walking from the line's start, with a
    // tab counting up to its next stop. As the target is a multiple of the tab size, a tab can
    // reach it but not jump past it.
    for (int current = 0; index < caret.x() && current < target; ++index) {
        current += chars->At(index) == u'\t' ? tabSize - current % tabSize : 1;
    }
    MoveCaretTo(QPoint(index, caret.y()));
}

// ---- Clipboard and replacing ---------------------------------------------------------------

void CCrystalEditView::Cut() {
    if (!QueryEditable() || !IsSelection()) {
        return;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    QString text;
    GetText(start, end, text);
    // The text has to be on the clipboard before it is deleted from the buffer.
    PutToClipboard(text);
    MoveCaretTo(start);
    GetTextBuffer()->DeleteText(this, start.y(), start.x(), end.y(), end.x(), EditAction::Cut);
}

void CCrystalEditView::Paste(const QString* text) {
    if (!QueryEditable()) {
        return;
    }
    CCrystalTextBuffer* buffer = GetTextBuffer();
    // Deleting the selection and inserting the text form one undo step. A null text means the
    // clipboard; a caller's own text leaves the clipboard alone.
    buffer->BeginUndoGroup(false);
    DeleteCurrentSelection();
    QString pasted;
    if (text != nullptr) {
        pasted = *text;
    } else {
        GetFromClipboard(pasted);
    }
    // An empty text would add an undo record without a change.
    if (!pasted.isEmpty()) {
        InsertAtCaret(pasted, EditAction::Paste);
    }
    buffer->FlushUndoGroup(this);
}

bool CCrystalEditView::ReplaceSelection(const QString& text) {
    if (!IsSelection()) {
        return false;
    }
    DeleteCurrentSelection();
    // The deletion has left the caret at the start of the old selection. The new text goes in
    // there and ends up selected, with anchor and caret set to match and the caret at its end.
    const QPoint start = GetCursorPos();
    int endLine = 0;
    int endChar = 0;
    GetTextBuffer()->InsertText(this, start.y(), start.x(), text, endLine, endChar, EditAction::Replace);
    const QPoint end(endChar, endLine);
    SetAnchor(end);
    SetSelection(start, end);
    SetCursorPos(end);
    EnsureVisible(end);
    return true;
}

// ---- Undo and case -------------------------------------------------------------------------

void CCrystalEditView::OnEditUndo() {
    QPoint caret;
    // The buffer hands back where the caret belongs after the step; it is moved only if the step
    // succeeded.
    if (GetTextBuffer() != nullptr && GetTextBuffer()->CanUndo() && GetTextBuffer()->Undo(caret)) {
        MoveCaretTo(caret);
    }
}

void CCrystalEditView::OnEditRedo() {
    QPoint caret;
    if (GetTextBuffer() != nullptr && GetTextBuffer()->CanRedo() && GetTextBuffer()->Redo(caret)) {
        MoveCaretTo(caret);
    }
}

QString CCrystalEditView::UndoCaption(bool redo) const {
    const CCrystalTextBuffer* buffer = GetTextBuffer();
    const bool can = buffer != nullptr && (redo ? buffer->CanRedo() : buffer->CanUndo());
    if (!can) {
        // With nothing to undo or redo, the caption is a text that takes no description. Otherwise
        // the description of the pending action is filled into a different text.
        return Strings::load(redo ? 8618 : 8617);
    }
    QString description;
    if (redo) {
        buffer->GetRedoDescription(description);
    } else {
        buffer->GetUndoDescription(description);
    }
    return Strings::fill(Strings::load(redo ? 8616 : 8615), {description});
}

void CCrystalEditView::OnChangeCase(int action) {
    if (!IsSelection()) {
        return;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    QString text;
    GetText(start, end, text);
    // Converted before the deletion, from a copy of the selected text.
    const QString converted = EditCase::Convert(text, action);
    CCrystalTextBuffer* buffer = GetTextBuffer();
    // The deletion and the insertion carry the same case action and share a group, so the menu
    // names the command and one undo restores the old text.
    buffer->BeginUndoGroup(false);
    buffer->DeleteText(this, start.y(), start.x(), end.y(), end.x(), action);
    int endLine = 0;
    int endChar = 0;
    buffer->InsertText(this, start.y(), start.x(), converted, endLine, endChar, action);
    // Selects the range by the coordinates read before the change, with the caret at its start, so
    // that another case command can follow at once.
    SetAnchor(start);
    SetSelection(start, end);
    SetCursorPos(start);
    EnsureVisible(start);
    buffer->FlushUndoGroup(this);
}

// ---- Commands ------------------------------------------------------------------------------

// The options and texts come from the profile and go back to it however the dialog ends; a
// selection limits the search and is kept, following the text, until the dialog is done.
void CCrystalEditView::OnEditReplace() {
    if (!QueryEditable()) {
        return;
    }
    const QString section = QStringLiteral("CrystalEdit\\Replace");
    CEditReplaceDlg dialog(this, this);
    dialog.m_bMatchCase = EditorProfile::GetInt(section, QStringLiteral("MatchCase"), 0) != 0;
    dialog.m_bWholeWord = EditorProfile::GetInt(section, QStringLiteral("WholeWord"), 0) != 0;
    dialog.m_sText = EditorProfile::GetString(section, QStringLiteral("FindWhat"));
    dialog.m_sNewText = EditorProfile::GetString(section, QStringLiteral("ReplaceWith"));
    if (IsSelection()) {
        // The view's own copy of the selection follows the changes through UpdateView. The dialog
        // gets the two ends separately as the block to search and starts at the block's beginning.
        PushSelection();
        GetSelection(dialog.m_ptBlockBegin, dialog.m_ptBlockEnd);
        dialog.m_nScope = 0;
        dialog.m_ptCurrentPos = dialog.m_ptBlockBegin;
        dialog.m_bEnableScopeSelection = true;
    } else {
        dialog.m_nScope = 1;
        dialog.m_ptCurrentPos = GetCursorPos();
        dialog.m_bEnableScopeSelection = false;
    }
    // The dialog has the focus while it runs, so the view is told to show its selection even when
    // inactive.
    SetShowInactiveSelection(true);
    dialog.exec();
    SetShowInactiveSelection(false);
    // Must come after the dialog has ended, when the saved ends have taken in all its
    // replacements.
    PopSelection();
    EditorProfile::WriteInt(section, QStringLiteral("MatchCase"), dialog.m_bMatchCase ? 1 : 0);
    EditorProfile::WriteInt(section, QStringLiteral("WholeWord"), dialog.m_bWholeWord ? 1 : 0);
    EditorProfile::WriteString(section, QStringLiteral("FindWhat"), dialog.m_sText);
    EditorProfile::WriteString(section, QStringLiteral("ReplaceWith"), dialog.m_sNewText);
}

bool CCrystalEditView::OnCommand(int commandId) {
    namespace C = EditorCommand;
    switch (commandId) {
    case C::Paste:
        Paste();
        return true;
    case C::Cut:
        Cut();
        return true;
    case C::Delete:
        OnEditDelete();
        return true;
    case C::DeleteBack:
        OnEditDeleteBack();
        return true;
    case C::Tab:
        OnEditTab();
        return true;
    case C::Untab:
        OnEditUntab();
        return true;
    case C::SwitchOverwrite:
        m_overwriteMode = !m_overwriteMode;
        return true;
    case C::Replace:
        OnEditReplace();
        return true;
    case C::Undo:
        OnEditUndo();
        return true;
    case C::Redo:
        OnEditRedo();
        return true;
    case C::Preferences:
        OpenPreferencesDialog(this);
        return true;
    case C::LowerCase:
        OnChangeCase(EditAction::LowerCase);
        return true;
    case C::UpperCase:
        OnChangeCase(EditAction::UpperCase);
        return true;
    case C::Capitalize:
        OnChangeCase(EditAction::Capitalize);
        return true;
    case C::Sentencize:
        OnChangeCase(EditAction::Sentencize);
        return true;
    case C::SwapCase:
        OnChangeCase(EditAction::InvertCase);
        return true;
    default:
        return CCrystalTextView::OnCommand(commandId);
    }
}

// Fills in how a menu item or status indicator looks at the moment; commands not listed go to the
// base class.
bool CCrystalEditView::OnUpdateCommand(int commandId, CommandState& state) {
    namespace C = EditorCommand;
    switch (commandId) {
    case C::Paste:
        state.enabled = TextInClipboard();
        return true;
    case C::Cut:
    case C::LowerCase:
    case C::UpperCase:
    case C::Capitalize:
    case C::Sentencize:
    case C::SwapCase:
        state.enabled = IsSelection();
        return true;
    // Enabled even in a read-only text, because the editing handlers behind these commands ask
    // QueryEditable themselves.
    case C::Delete:
    case C::DeleteBack:
    case C::Tab:
    case C::Untab:
    case C::Replace:
    case C::Preferences:
        state.enabled = true;
        return true;
    case C::SwitchOverwrite:
        state.enabled = true;
        state.checked = m_overwriteMode;
        return true;
    case C::Undo:
    case C::Redo: {
        const CCrystalTextBuffer* buffer = GetTextBuffer();
        const bool redo = commandId == C::Redo;
        state.enabled = buffer != nullptr && (redo ? buffer->CanRedo() : buffer->CanUndo());
        // The caption is set on each update, since the pending action changes with every edit.
        state.text = UndoCaption(redo);
        return true;
    }
    // The indicators use the enabled state to say whether their mode is on.
    case C::IndicatorReadOnly:
        state.enabled = GetTextBuffer() != nullptr && GetTextBuffer()->GetReadOnly();
        return true;
    case C::IndicatorOverwrite:
        state.enabled = m_overwriteMode;
        state.text = QStringLiteral("OVR");
        return true;
    case C::IndicatorColumn:
        state.enabled = false;
        return true;
    default:
        return CCrystalTextView::OnUpdateCommand(commandId, state);
    }
}

// ---- Drag and drop -------------------------------------------------------------------------

void CCrystalEditView::OnDropSource(int effect) {
    // Effect 2 is a move, so the dragged text is removed from its source; after a copy it stays.
    if (IsDraggingText() && effect == 2) {
        GetTextBuffer()->DeleteText(this, m_draggedTextBegin.y(), m_draggedTextBegin.x(),
                                    m_draggedTextEnd.y(), m_draggedTextEnd.x(), EditAction::DragAndDrop);
    }
}

void CCrystalEditView::ShowDropIndicator(QPoint point) {
    // The first call of a drag hides the real caret and remembers its position. Later calls must
    // not save it again, so the flag guards this until HideDropIndicator puts the caret back.
    if (!m_dropCaretShown) {
        HideCursor();
        m_savedCaretPos = GetCursorPos();
        m_dropCaretShown = true;
    }
    const QPoint old = m_dropPos;
    m_dropPos = ClientToText(point);
    // The line the indicator leaves is repainted to erase it, and the line it now stands on is
    // repainted to draw it.
    if (old != m_dropPos) {
        InvalidateLines(old.y(), old.y());
    }
    InvalidateLines(m_dropPos.y(), m_dropPos.y());
}

void CCrystalEditView::HideDropIndicator() {
    if (m_dropCaretShown) {
        InvalidateLines(m_dropPos.y(), m_dropPos.y());
        SetCursorPos(m_savedCaretPos);
        ShowCursor();
        m_dropCaretShown = false;
    }
}

void CCrystalEditView::PaintArea(QPainter& painter, const QRect& rect) {
    CCrystalTextView::PaintArea(painter, rect);
    // Painted after the text so that it lies on top. A position scrolled out to the left is
    // skipped, as it would otherwise land on the margin.
    if (m_dropCaretShown && CalculateActualOffset(m_dropPos.y(), m_dropPos.x()) >= GetOffsetChar()) {
        painter.fillRect(QRect(TextToClient(m_dropPos), QSize(2, GetLineHeight())), Qt::gray);
    }
}

bool CCrystalEditView::DoDropText(const QMimeData* dropped, QPoint point) {
    if (dropped == nullptr || !dropped->hasText()) {
        return false;
    }
    const QPoint position = ClientToText(point);
    // Text dropped into its own selection isn't inserted; only the caret moves. The false result
    // tells the caller that nothing was inserted.
    if (IsDraggingText() && IsInsideSelection(position)) {
        MoveCaretTo(position);
        return false;
    }
    int endLine = 0;
    int endChar = 0;
    if (!GetTextBuffer()->InsertText(this, position.y(), position.x(), dropped->text(), endLine, endChar,
                                     EditAction::DragAndDrop)) {
        return false;
    }
    // The dropped text is left selected with the caret at its end.
    const QPoint end(endChar, endLine);
    SetAnchor(position);
    SetSelection(position, end);
    SetCursorPos(end);
    EnsureVisible(end);
    return true;
}

void CCrystalEditView::DoDragScroll(QPoint point) {
    constexpr int border = 5;
    const QRect client = Viewport()->rect();
    void (CCrystalTextView::*step)() = nullptr;
    // The first edge that matches wins, so in a corner the vertical scroll goes before the
    // horizontal one. In an area 100 pixels high, y from 0 to 4 scrolls up and y from 94 scrolls
    // down. The left border begins to the right of the margin.
    if (point.y() < client.top() + border) {
        step = &CCrystalTextView::ScrollUp;
    } else if (point.y() >= client.bottom() - border) {
        step = &CCrystalTextView::ScrollDown;
    } else if (point.x() < client.left() + GetMarginWidth() + border) {
        step = &CCrystalTextView::ScrollLeft;
    } else if (point.x() >= client.right() - border) {
        step = &CCrystalTextView::ScrollRight;
    }
    if (step == nullptr) {
        return;
    }
    // The indicator belongs to a text position, which moves on the screen when scrolling. It is
    // taken away first, the area is repainted at once, and then it is shown at the same mouse
    // point, which now lies over other text.
    HideDropIndicator();
    (this->*step)();
    Viewport()->repaint();
    ShowDropIndicator(point);
}

void CCrystalEditView::AreaDragEnter(QDragEnterEvent* event) {
    m_dropTarget->OnDragEnter(event);
}

void CCrystalEditView::AreaDragMove(QDragMoveEvent* event) {
    m_dropTarget->OnDragOver(event);
    // Scrolling comes after the drag-over step and uses the same mouse point.
    m_dropTarget->OnDragScroll(event->position().toPoint());
}

void CCrystalEditView::AreaDragLeave() {
    m_dropTarget->OnDragLeave();
}

void CCrystalEditView::AreaDrop(QDropEvent* event) {
    m_dropTarget->OnDrop(event);
}
