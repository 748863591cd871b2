#pragma once

#include "Editor/CCrystalTextView.h"

#include <memory>

class CEditDropTargetImpl;

// The text view through which the user changes the text: typing in insert and overwrite mode,
// Enter with automatic indentation, Delete and Backspace, Tab and Shift+Tab on the caret or on
// whole lines, cut and paste, undo and redo with the action in the menu text, the case commands,
// replacing and dropping dragged text. Every change goes through the buffer, which refuses all
// of them while it is read-only.
class CCrystalEditView : public CCrystalTextView {
    Q_OBJECT
    friend class CEditDropTargetImpl;

public:
    explicit CCrystalEditView(QWidget* parent = nullptr);
    ~CCrystalEditView() override;

    virtual bool QueryEditable();
    void Paste(const QString* text = nullptr);
    void Cut();
    bool DeleteCurrentSelection();
    bool ReplaceSelection(const QString& text);
    void OnEditDelete();
    void SetDisableBSAtSOL(bool disable) { m_disableBSAtSOL = disable; }
    bool GetOverwriteMode() const { return m_overwriteMode; }
    bool GetAutoIndent() const { return m_autoIndent; }

    void ResetView() override;
    void UpdateView(TextBufferView* source, const CUpdateContext* context, unsigned hints, int line) override;
    void OnEditOperation(int action, const QString& text) override;
    int GetDropEffect() override { return 3; }
    void OnDropSource(int effect) override;

    // The selection that the replace dialog keeps while the buffer changes.
    void PushSelection();
    void PopSelection();

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Drag and drop: the drop caret, dropping and scrolling near the edges.
    void ShowDropIndicator(QPoint point);
    void HideDropIndicator();
    bool DoDropText(const QMimeData* dropped, QPoint point);
    void DoDragScroll(QPoint point);
    bool IsDropCaretShown() const { return m_dropCaretShown; }

protected:
    void OnChar(const QString& text) override;
    void PaintArea(QPainter& painter, const QRect& rect) override;
    void AreaDragEnter(QDragEnterEvent* event) override;
    void AreaDragMove(QDragMoveEvent* event) override;
    void AreaDragLeave() override;
    void AreaDrop(QDropEvent* event) override;
    virtual void OnEditReplace();

private:
    void TypeCharacter(char16_t character);
    void OnEditDeleteBack();
    void OnEditTab();
    void OnEditUntab();
    void OnEditUndo();
    void OnEditRedo();
    void OnChangeCase(int action);
    void WidenSelectionToLines(QPoint& start, QPoint& end);
    void InsertAtCaret(const QString& text, int action);
    QString UndoCaption(bool redo) const;

    bool m_overwriteMode = false;
    bool m_dropCaretShown = false;
    QPoint m_savedCaretPos;
    QPoint m_dropPos;
    bool m_selectionPushed = false;
    QPoint m_savedSelStart;
    QPoint m_savedSelEnd;
    bool m_autoIndent = true;
    bool m_disableBSAtSOL = false;
    std::unique_ptr<CEditDropTargetImpl> m_dropTarget;
};
