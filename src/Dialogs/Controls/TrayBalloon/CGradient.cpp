#include "Dialogs/Controls/TrayBalloon/CGradient.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

// A band [from, to) cut to [start, end): its remaining length.
int cutLength(int from, int to, int start, int end) {
    return std::max(0, std::min(to, end) - std::max(from, start));
}

// The bands of [start, end) of a sequence of bands that starts at position 0.
void cut(const CGradElements& whole, int start, int end, CGradElements& bands) {
    int position = 0;
    for (const CGradElement& band : whole) {
        const int next = position + band.length;
        if (next > start || (band.length == 0 && position >= start && position < end))
            bands.push_back({band.color, cutLength(position, next, start, end)});
        position = next;
        if (position >= end)
            break;
    }
}

} // namespace

CGradient::~CGradient() = default;

void CGradient::SetGradientColorsX(std::initializer_list<QRgb> colors) {
    m_colors.assign(colors.begin(), colors.end());
    const std::size_t steps = m_colors.size() > 1 ? m_colors.size() - 1 : 0;
    m_shares.assign(steps, steps ? 100.0 / double(steps) : 0.0);
}

void CGradient::AddColor(QRgb color) {
    m_colors.push_back(color);
    if (m_colors.size() < 2)
        return;
    const double average =
        m_shares.empty() ? 100.0
                         : std::accumulate(m_shares.begin(), m_shares.end(), 0.0) / double(m_shares.size());
    m_shares.push_back(average);
    NormalizeColorsStretch();
}

void CGradient::SetColorsStretch(std::initializer_list<double> shares) {
    if (m_colors.size() < 2)
        return;
    std::size_t step = 0;
    for (double share : shares) {
        if (step >= m_shares.size())
            break;
        m_shares[step++] = share;
    }
    NormalizeColorsStretch();
}

void CGradient::NormalizeColorsStretch() {
    const double sum = std::accumulate(m_shares.begin(), m_shares.end(), 0.0);
    if (sum <= 0.0) {
        // Nothing to scale: every step gets the same share.
        std::fill(m_shares.begin(), m_shares.end(), m_shares.empty() ? 0.0 : 100.0 / double(m_shares.size()));
        return;
    }
    for (double& share : m_shares)
        share = share * 100.0 / sum;
}

void CGradient::SetStretchGradient(float factor) {
    m_stretch = factor < 1.0f ? 1.0f : factor;
}

void CGradient::GetGradientColors(std::int64_t& first, std::int64_t& second) const {
    if (m_colors.empty()) {
        first = second = -1;
        return;
    }
    first = m_colors.front();
    second = m_colors.size() > 1 ? m_colors[1] : m_colors.front();
}

QRect CGradient::ConvertToReal(const QRect& rect, int start, int end) const {
    const bool across = m_direction == LeftToRight || m_direction == RightToLeft;
    if (end < 0)
        end = across ? rect.width() : rect.height();
    const int right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    switch (m_direction) {
    case RightToLeft:
        return QRect(QPoint(right - end, rect.y()), QPoint(right - start - 1, bottom - 1));
    case TopToBottom:
        return QRect(QPoint(rect.x(), rect.y() + start), QPoint(right - 1, rect.y() + end - 1));
    case BottomToTop:
        return QRect(QPoint(rect.x(), bottom - end), QPoint(right - 1, bottom - start - 1));
    default:
        return QRect(QPoint(rect.x() + start, rect.y()), QPoint(rect.x() + end - 1, bottom - 1));
    }
}

void CGradient::CalcGradient(CGradElements& bands, QRgb first, QRgb second, int length, int start, int end,
                             unsigned mostColors) const {
    if (end < 0)
        end = length;
    const int dr = qRed(second) - qRed(first), dg = qGreen(second) - qGreen(first),
              db = qBlue(second) - qBlue(first);
    const unsigned needed = unsigned(std::max({std::abs(dr), std::abs(dg), std::abs(db)}));
    const unsigned count = std::max(1u, std::min({needed, mostColors, unsigned(std::max(length, 0))}));
    const double stepR = double(dr) / count, stepG = double(dg) / count, stepB = double(db) / count;
    const double bandLength = double(length) / count;
    for (unsigned i = 0; i < count; ++i) {
        const int from = int(i * bandLength);
        const int to = i + 1 == count ? length : int((i + 1) * bandLength);
        // A band that ends before the part asked for gives nothing.
        if (to <= start && start < end)
            continue;
        const QRgb color = qRgb(int(qRed(first) + i * stepR) & 0xFF, int(qGreen(first) + i * stepG) & 0xFF,
                                int(qBlue(first) + i * stepB) & 0xFF);
        bands.push_back({color, cutLength(from, to, start, end)});
        if (to >= end)
            break;
    }
}

void CGradient::CalcMultiGradient(CGradElements& bands, int length, int start, int end,
                                  unsigned mostColors) const {
    if (m_colors.empty())
        return;
    if (end < 0)
        end = length;
    if (m_colors.size() == 1) {
        bands.push_back({m_colors.front(), end - start});
        return;
    }
    const std::size_t steps = m_colors.size() - 1;
    const unsigned perStep = mostColors == NoColorLimit ? NoColorLimit : mostColors / unsigned(steps);
    double share = 0.0;
    for (std::size_t i = 0; i < steps; ++i) {
        const int stepStart = int(length * share / 100.0);
        share += i < m_shares.size() ? m_shares[i] : 0.0;
        const int stepEnd = i + 1 == steps ? length : int(length * share / 100.0);
        if (stepEnd <= start && start < end)
            continue;
        const int cutEnd = std::min(end, stepEnd);
        CalcGradient(bands, m_colors[i], m_colors[i + 1], stepEnd - stepStart, std::max(0, start - stepStart),
                     cutEnd - stepStart, perStep);
        if (cutEnd == end)
            break;
    }
}

void CGradient::CalcShiftedGradient(CGradElements& bands, int shift, int length, int start, int end,
                                    unsigned mostColors) const {
    if (end < 0)
        end = length;
    if (length == 0) {
        shift = 0;
    } else {
        while (shift < 0)
            shift += length;
        shift %= length;
    }
    if (shift == 0 || m_colors.size() < 2) {
        CalcMultiGradient(bands, length, start, end, mostColors);
        return;
    }
    CGradElements whole;
    CalcMultiGradient(whole, length, 0, length, mostColors);
    if (whole.size() == 1) {
        bands.push_back({m_colors.front(), end - start});
        return;
    }
    // The last `shift` pixels move to the front, keeping their order.
    CGradElements moved;
    int taken = 0;
    while (taken < shift && !whole.empty()) {
        CGradElement& last = whole.back();
        const int need = shift - taken;
        if (last.length <= need) {
            moved.insert(moved.begin(), last);
            taken += last.length;
            whole.pop_back();
        } else {
            moved.insert(moved.begin(), {last.color, need});
            last.length -= need;
            taken = shift;
        }
    }
    moved.insert(moved.end(), whole.begin(), whole.end());
    cut(moved, start, end, bands);
}

void CGradient::DrawLinearGradient(QPainter& painter, const QRect& rect, int start, int end,
                                   int shift) const {
    if (m_colors.empty())
        return;
    const bool across = m_direction == LeftToRight || m_direction == RightToLeft;
    const int length = across ? rect.width() : rect.height();
    if (end < 0 || end > length)
        end = length;
    const QPaintDevice* device = painter.device();
    if (device && device->depth() < 8) {
        painter.fillRect(ConvertToReal(rect, start, end), QColor(m_colors.front()));
        return;
    }
    CGradElements bands;
    CalcShiftedGradient(bands, shift, int(float(length) * m_stretch), start, end, NoColorLimit);
    int position = start;
    for (const CGradElement& band : bands) {
        if (band.length > 0)
            painter.fillRect(ConvertToReal(rect, position, position + band.length), QColor(band.color));
        position += band.length;
    }
}
