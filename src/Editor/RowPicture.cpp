#include "Editor/RowPicture.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

void RowPicture::Begin(const QRect& row) {
    m_row = row;
    m_steps.clear();
}

void RowPicture::Fill(const QRect& rect, const QColor& colour) {
    m_steps.push_back({rect, colour, -1, {}});
}

void RowPicture::Write(QPoint baseline, int face, const QColor& colour, const QString& text) {
    m_steps.push_back({QRect(baseline, QSize(1, 1)), colour, face, text});
}

void RowPicture::Paint(QPainter& painter, const QFont (&faces)[Faces]) const {
    // The fills stay inside the row; only a glyph may reach out of it.
    bool clipped = false;
    int face = -1;
    for (const Step& step : m_steps) {
        if (step.face < 0) {
            painter.fillRect(step.rect, step.colour);
            continue;
        }
        if (!clipped) {
            clipped = true;
            painter.save();
            painter.setClipRect(m_row);
        }
        if (step.face != face) {
            face = step.face;
            painter.setFont(faces[face]);
        }
        painter.setPen(step.colour);
        painter.drawText(step.rect.topLeft(), step.text);
    }
    if (clipped) {
        painter.restore();
    }
}

bool RowPicture::Writes() const {
    return std::any_of(m_steps.begin(), m_steps.end(), [](const Step& step) { return step.face >= 0; });
}
