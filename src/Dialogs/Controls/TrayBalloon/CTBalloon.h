#pragma once

#include "Dialogs/Controls/TrayBalloon/CGradient.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QTimer;

// A small topmost hint that rises out of the bottom edge of the screen's work area near its
// right corner, shows a text over a gradient for its lifetime, sinks back and deletes itself.
// It never takes the focus. Balloons shown at the same time stand 10 pixels apart.
class CTBalloon : public QWidget {
    Q_OBJECT

public:
    static constexpr int TickMilliseconds = 20;
    static constexpr int StepPixels = 5;

    // Made on the heap; the balloon deletes itself once it has sunk.
    CTBalloon(int width, int height);
    ~CTBalloon() override;

    void SetText(const QString& text) { m_text = text; }
    void SetLifeTime(unsigned seconds) { m_lifeTime = seconds * 1000; }
    // Creates the window at zero height and starts rising; false when it could not be made.
    bool CreateAndShow();

    // One animation step (the timer's tick).
    void Step();
    // The balloons on screen.
    static int Count() { return s_count; }
    // The window rectangle as the animation has it: its top moves, the other edges stay.
    QRect WindowRect() const { return m_rect; }
    bool IsRising() const { return m_rising; }
    // True when the current height holds the text, which is drawn only then.
    bool TextFits() const;
    // The animation's timer, so that a test can step the balloon by hand.
    QTimer* AnimationTimer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;

    QRect m_rect;
    QRect m_workArea;
    int m_width;
    int m_height;
    unsigned m_shown = 0;
    unsigned m_lifeTime = 3000;
    bool m_rising = true;
    QString m_text;
    CGradient m_gradient;
    QTimer* m_timer = nullptr;
    bool m_counted = false;

    static int s_count;
};
