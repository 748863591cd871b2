#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLineEdit;

// The style bits of the spin control, with the values the dialogs give them.
namespace SpinStyle {
inline constexpr int Wrap = 0x1;
inline constexpr int SetBuddyInt = 0x2;
inline constexpr int AlignRight = 0x4;
inline constexpr int AlignLeft = 0x8;
inline constexpr int Horz = 0x40;
} // namespace SpinStyle

// The up-down control beside an edit of the object forms. Each click moves the position by the
// delta, within the range; the arrow that cannot move further is greyed. A number typed into the
// buddy edit moves the position without a step. Every change is offered to the owner first, who
// may refuse it; with the buddy-integer style the new position then goes into the edit as plain
// digits. The edit itself may stay empty. With the wrap style the control wraps round at the
// limits, steps by one and greys nothing.
class ASpinCtrl : public QWidget {
    Q_OBJECT
public:
    // Offered each change: the position before it and the step (0 for a typed number). False
    // refuses it.
    using StepFilter = std::function<bool(int position, int delta)>;
    enum class Arrows { Both = 0, AtUpper = 1, AtLower = 2 };

    explicit ASpinCtrl(QWidget* parent = nullptr, int style = SpinStyle::SetBuddyInt | SpinStyle::AlignRight);
    ~ASpinCtrl() override;

    int GetStyle() const { return m_style; }
    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_buddy; }
    // The range as given; with the lower value second the up arrow moves towards it.
    void SetRange(int lower, int upper);
    int GetLower() const { return m_lower; }
    int GetUpper() const { return m_upper; }
    bool IsRangeReversed() const { return m_rangeReversed; }
    void SetPos(int position);
    int GetPos() const { return m_position; }
    void SetDelta(int delta) { m_delta = delta; }
    int GetDelta() const { return m_delta; }
    // Turns the own look and the greying on or off (the wrap style keeps them off); the old flag.
    bool SetAutoDisable(bool on);
    bool GetAutoDisable() const { return m_autoDisable; }
    Arrows GetArrowState() const { return m_arrows; }
    void SetStepFilter(StepFilter filter) { m_filter = std::move(filter); }
    // Without bounds the control keeps no position of its own: every click goes to the step
    // filter as a change of one (the up arrow's sign as with the default range), whatever the
    // range says, and the owner works out the value.
    void SetUnbounded(bool on);
    bool IsUnbounded() const { return m_unbounded; }

    // One click on the up (or right) arrow, or on the down (or left) one.
    void StepUp() { Step(m_rangeReversed ? -1 : 1); }
    void StepDown() { Step(m_rangeReversed ? 1 : -1); }
    // Whether the half of an arrow is shown greyed.
    bool IsUpGreyed() const;
    bool IsDownGreyed() const;

    QSize sizeHint() const override;

signals:
    void positionChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Reads the style, the range and the position again.
    void Init();
    void Step(int rawDelta);
    // The step: a change of the position, offered to the owner; false when nothing changed.
    bool OnDeltapos(int position, int delta);
    void OnBuddyText(const QString& text);
    QRect UpHalf() const;
    QRect DownHalf() const;
    QRect ArrowArea() const;
    void UpdateArrows();

    int m_style;
    QPointer<QLineEdit> m_buddy;
    QMetaObject::Connection m_buddyConnection;
    bool m_autoDisable = true;
    bool m_rangeReversed = true;
    int m_position = 0;
    int m_lower = 0;
    int m_upper = 100;
    int m_delta = 1;
    Arrows m_arrows = Arrows::Both;
    QRect m_pressedRect;
    int m_repeatDirection = 0;
    QTimer m_repeat;
    StepFilter m_filter;
    bool m_unbounded = false;
};
