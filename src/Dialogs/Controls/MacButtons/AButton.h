#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;

// The style bits that steer how a drawn button looks, with the values the dialogs give them.
namespace ButtonStyle {
inline constexpr int LeftText = 0x20;
inline constexpr int Left = 0x100;
inline constexpr int Right = 0x200;
inline constexpr int Center = 0x300;
inline constexpr int Top = 0x400;
inline constexpr int Bottom = 0x800;
inline constexpr int VCenter = 0xC00;
inline constexpr int PushLike = 0x1000;
inline constexpr int Flat = 0x8000;
} // namespace ButtonStyle

// The base of the program's drawn buttons: a push button here, check box, radio button and
// more button in the derived classes. It paints itself off screen in colours derived from the
// palette (again whenever the palette changes). Check boxes and radio buttons keep their check
// state in the object: owners set and read it with SetCheck and GetCheck, and hear of a click
// through clicked().
class AButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { Push = 0, CheckBox = 1, Radio = 2, More = 3 };
    enum class ImageEffect { None = 0, Raised = 1, Sunken = 2 };

    explicit AButton(QWidget* parent = nullptr);

    Kind GetKind() const { return m_kind; }
    // The style bits of ButtonStyle.
    void SetButtonStyle(int bits);
    int GetButtonStyle() const { return m_style; }
    bool HasStyle(int bit) const { return (m_style & bit) == bit; }

    // 0 unchecked, 1 checked, 2 indeterminate; a push button keeps none.
    void SetCheck(int state);
    int GetCheck() const { return m_check; }
    void SetBold(int bold);
    int GetBold() const { return m_bold; }
    void SetImageEffect(ImageEffect effect);
    // An image in place of the text; setting one clears the other.
    void SetIcon(const QIcon& icon);
    void SetBitmap(const QPixmap& bitmap);
    int IsPressed() const { return m_pressed; }

    // The clamping shifts of each channel.
    static QColor LightenColor(const QColor& color, int amount);
    static QColor DarkenColor(const QColor& color, int amount);

    struct Colors {
        QColor highlight, light, face, mid, shadow, darkShadow, midDark;
    };
    const Colors& GetColors() const { return m_colors; }

    QSize sizeHint() const override;

protected:
    AButton(Kind kind, QWidget* parent);

    // Derives the seven colours from the palette.
    virtual void MakeColors();
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Check boxes and radio buttons press, track and release themselves; a push button and the
    // more button leave it to the standard button.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // What a release inside a check box or radio button does to its state; the owner is told
    // afterwards.
    virtual void OnReleased() {}
    // The face, shape, image or text, focus mark and glyph of kinds 0 to 2.
    void DrawButton(QPainter& painter);
    // 12 pixels high: 14 wide for a check box, 12 for a radio button.
    QRect GetCheckRect() const;
    void RedrawCheck();
    void SetPressed(int pressed);
    // The window colour of the flat looks and the frame colour of the 3D ones.
    QColor WindowColor() const;
    QColor FrameColor() const;

    Colors m_colors;
    // Check boxes only: 0 draws a tick, 1 a cross.
    int m_checkStyle = 0;

private:
    void DrawStandardButton(QPainter& painter) const;
    void DrawPushLikeButton(QPainter& painter) const;
    void DrawPressedBevel(QPainter& painter, bool checkedNotPressed) const;
    void DrawUnpressedBevel(QPainter& painter, bool checkedNotPressed) const;
    QRect DrawButtonText(QPainter& painter) const;
    QRect DrawImage(QPainter& painter) const;
    QRect PlaceContent(QSize size, bool image) const;
    void DrawCheckBox(QPainter& painter, const QRect& glyph) const;
    void DrawRadioButton(QPainter& painter, const QRect& glyph) const;
    QFont CaptionFont() const;
    bool OwnHandling() const { return m_kind == Kind::CheckBox || m_kind == Kind::Radio; }
    void Release();

    Kind m_kind;
    int m_style = 0;
    int m_bold = 0;
    ImageEffect m_effect = ImageEffect::None;
    QIcon m_icon;
    QPixmap m_bitmap;
    QSize m_imageSize;
    int m_pressed = 0;
    int m_check = 0;
};
