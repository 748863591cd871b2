#include "Dialogs/Controls/TextInk.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The backgrounds a line is kept on: a list's plain rows, its selection and its row colours.
constexpr std::size_t KeptCopies = 8;

bool IsWhole(qreal value) {
    return value == std::floor(value);
}

// The bounds of the pixels that are not transparent; empty for none.
QRect CoveredPixels(const QImage& image) {
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The colour of every pixel of the rectangle when they all have the same opaque one.
std::optional<QRgb> PlainBackground(const QImage& image, const QRect& rect) {
    const auto* top = reinterpret_cast<const QRgb*>(image.constScanLine(rect.top())) + rect.left();
    const QRgb first = top[0];
    if (qAlpha(first) != 255 ||
        std::any_of(top, top + rect.width(), [first](QRgb pixel) { return pixel != first; })) {
        return std::nullopt;
    }
    // The lines below are compared with the top one a line at a time.
    const std::size_t lineBytes = std::size_t(rect.width()) * sizeof(QRgb);
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y) {
        if (std::memcmp(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + rect.left(), top,
                        lineBytes) != 0) {
            return std::nullopt;
        }
    }
    return first;
}

// Every pixel of the rectangle is painted: neither the painter's clip nor the part of the window
// being painted leaves one out.
bool WhollyPainted(const QPainter* painter, const QRect& logical, const QRect& onDevice) {
    const QRegion painted = painter->paintEngine()->systemClip();
    if (!painted.isEmpty() && !QRegion(onDevice).subtracted(painted).isEmpty()) {
        return false;
    }
    return !painter->hasClipping() || QRegion(logical).subtracted(painter->clipRegion()).isEmpty();
}

} // namespace

TextInk::TextInk(const QColor& colour) : m_colour(colour) {}

qsizetype TextInk::Draw(QPainter* painter, const QTextLayout& layout, QPoint origin, const QRect& clip) {
    QImage* destination = CopyableDestination(painter);
    // A text shown once (a row's own number) is not worth keeping: only one drawn again is.
    if (destination == nullptr || m_drawnOtherwise || !std::exchange(m_drawnBefore, true)) {
        DrawGlyphs(painter, layout, origin, clip);
        return 0;
    }
    if (!m_measured) {
        Measure(layout);
    }
    const QRect covered = m_covered.translated(origin);
    const QRect onDevice =
        covered.translated(int(painter->deviceTransform().dx()), int(painter->deviceTransform().dy()));
    if (covered.isEmpty() || !clip.contains(covered) || !destination->rect().contains(onDevice)) {
        DrawGlyphs(painter, layout, origin, clip);
        return 0;
    }
    const std::optional<QRgb> background = PlainBackground(*destination, onDevice);
    const std::size_t copies = m_copies.size();
    Copy* copy = background ? CopyOn(*background, destination->format(), layout) : nullptr;
    const qsizetype kept = m_copies.size() > copies ? copy->pixels.sizeInBytes() : 0;
    if (copy != nullptr && copy->proven) {
        painter->drawImage(covered.topLeft(), copy->pixels);
        return kept;
    }
    DrawGlyphs(painter, layout, origin, clip);
    // Seen whole the first time: what the drawing left is what a copy would leave, or not.
    if (copy != nullptr && WhollyPainted(painter, covered, onDevice)) {
        copy->proven = destination->copy(onDevice) == copy->pixels;
        if (!copy->proven) {
            m_drawnOtherwise = true;
            m_copies.clear();
            return 0;
        }
    }
    return kept;
}

QImage* TextInk::CopyableDestination(const QPainter* painter) {
    QPaintEngine* engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return nullptr;
    }
    // Whole pixels only: glyphs are placed on sub-pixel positions, an image is copied pixel for pixel.
    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxTranslate || !IsWhole(transform.dx()) || !IsWhole(transform.dy()) ||
        painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(engine->paintDevice());
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

void TextInk::Measure(const QTextLayout& layout) {
    m_measured = true;
    const QRectF line = layout.lineCount() > 0 ? layout.lineAt(0).naturalTextRect() : QRectF();
    // Room for glyphs that reach beyond their advances.
    const int room = int(std::ceil(line.height())) + 2;
    const QPoint origin(room - int(std::floor(line.left())), room - int(std::floor(line.top())));
    QImage drawn(int(std::ceil(line.width())) + 2 * room + 1, int(std::ceil(line.height())) + 2 * room + 1,
                 QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setPen(m_colour);
    layout.draw(&painter, origin);
    painter.end();
    m_covered = CoveredPixels(drawn).translated(-origin);
}

TextInk::Copy* TextInk::CopyOn(QRgb background, QImage::Format format, const QTextLayout& layout) {
    for (Copy& copy : m_copies) {
        if (copy.background == background && copy.format == format) {
            return &copy;
        }
    }
    if (m_copies.size() >= KeptCopies) {
        return nullptr;
    }
    QImage pixels(m_covered.size(), format);
    pixels.fill(background);
    QPainter painter(&pixels);
    painter.setPen(m_colour);
    layout.draw(&painter, -m_covered.topLeft());
    painter.end();
    return &m_copies.emplace_back(Copy{background, format, std::move(pixels)});
}

void TextInk::DrawGlyphs(QPainter* painter, const QTextLayout& layout, QPoint origin,
                         const QRect& clip) const {
    painter->save();
    painter->setClipRect(clip, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter->setPen(m_colour);
    layout.draw(painter, origin);
    painter->restore();
}
