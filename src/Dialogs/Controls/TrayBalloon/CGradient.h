#pragma once

#include <QColor>
#include <QRect>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QPainter;

// One band of a computed gradient: a colour over a number of pixels.
struct CGradElement {
    QRgb color;
    int length;
};
using CGradElements = std::vector<CGradElement>;

// A linear gradient through any number of colours, each step between two neighbouring colours
// given a share of the length. The bands are computed without a device, so the computation can
// be checked on its own; DrawLinearGradient fills them.
class CGradient {
public:
    enum Direction { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };
    // The colour limit of a device that has none.
    static constexpr unsigned NoColorLimit = UINT_MAX;

    CGradient() = default;
    virtual ~CGradient();
    CGradient(const CGradient&) = default;
    CGradient& operator=(const CGradient&) = default;

    // Paints positions start to end (-1: the whole length) along the direction, the gradient
    // rotated by shift. A device of fewer than 8 bits per pixel gets the first colour.
    virtual void DrawLinearGradient(QPainter& painter, const QRect& rect, int start = 0, int end = -1,
                                    int shift = 0) const;
    // The bands of positions start to end of the gradient of that length rotated by shift.
    virtual void CalcShiftedGradient(CGradElements& bands, int shift, int length, int start, int end,
                                     unsigned mostColors) const;
    // The bands of positions start to end of the multi-colour gradient of that length.
    virtual void CalcMultiGradient(CGradElements& bands, int length, int start, int end,
                                   unsigned mostColors) const;
    // The bands of positions start to end of the two-colour gradient of that length.
    virtual void CalcGradient(CGradElements& bands, QRgb first, QRgb second, int length, int start, int end,
                              unsigned mostColors) const;

    void SetDirection(int direction) { m_direction = direction; }
    int GetDirection() const { return m_direction; }
    // At least two colours, each step the same share.
    void SetGradientColorsX(std::initializer_list<QRgb> colors);
    // A new step gets the average share of the others; the shares are rescaled to 100.
    void AddColor(QRgb color);
    // One share per step, then rescaled to 100; nothing changes with fewer than two colours.
    void SetColorsStretch(std::initializer_list<double> shares);
    void NormalizeColorsStretch();
    // The gradient is computed over the length times the factor (at least 1), and only the part
    // that fits is drawn.
    void SetStretchGradient(float factor);
    // The first and second colour (the first again when there is one); both -1 without colours.
    void GetGradientColors(std::int64_t& first, std::int64_t& second) const;
    const std::vector<double>& Shares() const { return m_shares; }
    // The part of the rectangle that holds positions start to end along the direction.
    QRect ConvertToReal(const QRect& rect, int start, int end) const;

private:
    std::vector<QRgb> m_colors;
    std::vector<double> m_shares;
    int m_direction = LeftToRight;
    float m_stretch = 1.0f;
};
