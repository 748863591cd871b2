#pragma once

#include <QAbstractScrollArea>

class CCrystalTextView;
class QScrollBar;

// The client area of a text view: its viewport shows the visible rows, its scroll bars run over
// lines (0 to line count - 1, a page the screen lines) and screen columns. Every event goes to
// the view, which keeps all state; the area passes the mouse and the busy cursor on to it.
class TextViewArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextViewArea(CCrystalTextView* view);

    // Sets a scroll bar without the change scrolling the view again.
    void SetVertical(int maximum, int page, int position, bool enabled);
    void SetHorizontal(int maximum, int page, int position, bool enabled);
    void SetVerticalPosition(int position);
    void SetHorizontalPosition(int position);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void OnVerticalAction(int action);
    void OnHorizontalAction(int action);
    void OnScrollAction(QScrollBar* bar, int action, bool vertical);

    CCrystalTextView* m_view;
    bool m_settingBars = false;
};
