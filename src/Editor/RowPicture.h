#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

class QFont;
class QPainter;

// What one row of the text area shows, as the steps that draw it: fills, and texts written in one
// of the view's four faces. Two rows that would be drawn alike have equal pictures, which is how
// a row drawn before is known to need no drawing again.
class RowPicture {
public:
    static constexpr int Faces = 4;

    // Starts the picture of the row with that rectangle; every step is clipped to it.
    void Begin(const QRect& row);
    void Fill(const QRect& rect, const QColor& colour);
    // The text in the face with its baseline starting at the point.
    void Write(QPoint baseline, int face, const QColor& colour, const QString& text);
    void Paint(QPainter& painter, const QFont (&faces)[Faces]) const;
    // False for a row of fills alone, which is drawn faster than copied.
    bool Writes() const;
    bool operator==(const RowPicture& other) const = default;

private:
    struct Step {
        QRect rect; // a fill's area; a text's baseline start as its top left
        QColor colour;
        int face = -1; // none for a fill
        QString text;
        bool operator==(const Step& other) const = default;
    };
    QRect m_row;
    std::vector<Step> m_steps;
};
