/*
 * Cuts a bitmap strip into pictures and steps through them on a label or as a window icon.
 * SetImageList must succeed first; ShowNextImage then cycles through the first m_count pictures,
 * and ShowRealImage shows the one after them. Both go through ShowPicture, which ignores an index
 * outside the strip and a frame that is gone.
 */
#include "Dialogs/Controls/CAnimateIcon.h"

#include "platform/gui/ProgramBitmaps.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QWidget>

CAnimateIcon::CAnimateIcon(QWidget* frame) : m_frame(frame) {}

int CAnimateIcon::SetImageList(int bitmapId, int pictures, quint32 maskColour) {
    if (pictures < 1) {
        return 0;
    }
    const QPixmap bitmap = ProgramBitmaps::Load(bitmapId);
    if (bitmap.isNull()) {
        return 0;
    }
    QImage strip = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // qRgb sets the alpha to 255, so only opaque pixels of the mask colour match.
    const QRgb mask = qRgb(static_cast<int>(maskColour & 0xFF), static_cast<int>((maskColour >> 8) & 0xFF),
                           static_cast<int>((maskColour >> 16) & 0xFF));
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if (line[x] == mask) {
                line[x] = 0;
            }
        }
    }
    constexpr int size = ProgramBitmaps::PictureSize;
    m_pictures.clear();
    // A remainder narrower than a picture is dropped: with pictures 16 wide, a strip of 70 gives
    // 4.
    for (int x = 0; x + size <= strip.width(); x += size) {
        m_pictures << QPixmap::fromImage(strip.copy(x, 0, size, size));
    }
    m_count = pictures;
    m_index = -1;
    return 1;
}

void CAnimateIcon::ShowPicture(int index) {
    if (m_frame == nullptr || index < 0 || index >= m_pictures.size()) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(m_frame.data())) {
        label->setPixmap(m_pictures[index]);
    } else {
        m_frame->setWindowIcon(QIcon(m_pictures[index]));
    }
}

int CAnimateIcon::ShowNextImage() {
    if (m_pictures.isEmpty()) {
        return 0;
    }
    // With m_count 3 the index runs 0, 1, 2, 0; picture 3 is the resting one.
    m_index = m_index + 1 >= m_count ? 0 : m_index + 1;
    ShowPicture(m_index);
    return 1;
}

void CAnimateIcon::ShowRealImage() {
    if (!m_pictures.isEmpty()) {
        ShowPicture(m_count);
    }
}
