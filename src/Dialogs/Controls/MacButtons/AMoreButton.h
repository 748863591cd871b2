#pragma once

#include "Dialogs/Controls/MacButtons/AButton.h"

#include <QTimer>

// The disclosure button: a triangle that points right while the more part is hidden and down
// while it shows, with an optional caption before or after it. A click toggles the state; for a
// moment (50 ms) the triangle points half way.
class AMoreButton : public AButton {
    Q_OBJECT
public:
    static constexpr int ToggleMs = 50;
    // Text first, or the triangle first.
    enum TextAlign { TextFirst = 0, TextAfter = 1 };

    explicit AMoreButton(QWidget* parent = nullptr);
    explicit AMoreButton(const QString& text, QWidget* parent = nullptr);

    void SetColor(const QColor& face);
    void SetTextAlign(int align);
    int GetMoreShown() const { return m_moreShown; }
    int IsJustToggled() const { return m_justToggled; }
    // Where the triangle's bounding box starts.
    QPoint TriangleAnchor() const;

    QSize sizeHint() const override;

protected:
    void MakeColors() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawTriangle(QPainter& painter, QPoint anchor) const;

    QColor m_face;
    int m_justToggled = 0;
    int m_textAlign = TextFirst;
    int m_moreShown = 0;
    int m_mouseDown = 0;
    QTimer m_toggleTimer;
};
