#include "Editor/PaintedRows.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The format of the surface the painter draws on, so that a row copied from the image looks as
// it would had it been drawn there.
QImage::Format SurfaceFormat(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device != nullptr && device->devType() == QInternal::Image) {
        return static_cast<const QImage*>(device)->format();
    }
    return QImage::Format_RGB32;
}

int DotsPerMeter(int dotsPerInch) {
    return static_cast<int>(std::lround(dotsPerInch / 0.0254));
}

} // namespace

PaintedRows::PaintedRows() {
    m_idle.setSingleShot(true);
    m_idle.callOnTimeout([this] { DrawChangedIntoImage(); });
}

PaintedRows::~PaintedRows() = default;

void PaintedRows::Fit(QPainter& painter, const QWidget& area, int rowHeight,
                      const QFont (&faces)[RowPicture::Faces]) {
    rowHeight = std::max(rowHeight, 1);
    const int rows = (area.height() + rowHeight - 1) / rowHeight;
    const qreal ratio = area.devicePixelRatio();
    const QSize size(static_cast<int>(std::ceil(area.width() * ratio)),
                     static_cast<int>(std::ceil(rows * rowHeight * ratio)));
    const QImage::Format format = SurfaceFormat(painter);
    const bool sameFaces = std::equal(std::begin(faces), std::end(faces), std::begin(m_faces));
    if (m_image.size() == size && m_image.format() == format && m_image.devicePixelRatio() == ratio &&
        m_image.dotsPerMeterX() == DotsPerMeter(area.logicalDpiX()) &&
        m_image.dotsPerMeterY() == DotsPerMeter(area.logicalDpiY()) && rowHeight == m_rowHeight &&
        sameFaces) {
        return;
    }
    m_image = QImage(size, format);
    m_image.setDevicePixelRatio(ratio);
    m_image.setDotsPerMeterX(DotsPerMeter(area.logicalDpiX()));
    m_image.setDotsPerMeterY(DotsPerMeter(area.logicalDpiY()));
    std::copy(std::begin(faces), std::end(faces), std::begin(m_faces));
    m_rowHeight = rowHeight;
    m_rows.assign(static_cast<std::size_t>(rows), Row());
}

void PaintedRows::Draw(QPainter& painter, int row, RowPicture& picture) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        picture.Paint(painter, m_faces);
        return;
    }
    Row& shown = m_rows[static_cast<std::size_t>(row)];
    const bool same = shown.picture == picture;
    if (same && shown.inImage) {
        return;
    }
    if (same && picture.Writes()) {
        DrawIntoImage(shown);
        return;
    }
    picture.Paint(painter, m_faces);
    std::swap(shown.picture, picture);
    shown.inImage = false;
    if (shown.picture.Writes() && !m_idle.isActive()) {
        m_idle.start(0);
    }
}

void PaintedRows::Show(QPainter& painter, int first, int end) {
    m_imagePainter.reset();
    end = std::min(end, static_cast<int>(m_rows.size()));
    const qreal ratio = m_image.devicePixelRatio();
    for (int row = std::max(first, 0); row < end;) {
        if (!m_rows[static_cast<std::size_t>(row)].inImage) {
            ++row;
            continue;
        }
        // Neighbouring rows go in one copy.
        const int top = row;
        while (row < end && m_rows[static_cast<std::size_t>(row)].inImage) {
            ++row;
        }
        const auto y = static_cast<int>(std::lround(top * m_rowHeight * ratio));
        const auto bottom =
            std::min(m_image.height(), static_cast<int>(std::lround(row * m_rowHeight * ratio)));
        painter.drawImage(QPointF(0, top * m_rowHeight), m_image, QRect(0, y, m_image.width(), bottom - y));
    }
}

void PaintedRows::DrawIntoImage(Row& row) {
    if (m_imagePainter == nullptr) {
        m_imagePainter = std::make_unique<QPainter>(&m_image);
    }
    row.picture.Paint(*m_imagePainter, m_faces);
    row.inImage = true;
}

void PaintedRows::DrawChangedIntoImage() {
    for (Row& row : m_rows) {
        if (!row.inImage && row.picture.Writes()) {
            DrawIntoImage(row);
        }
    }
    m_imagePainter.reset();
}
