#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>

// A caption strip: a gradient from teal at the left towards purple, the title in bold white. A
// text "title\tnote" shows the note in the plain font at the right end. An empty text paints a
// plain button face. Pressing or focusing it does not change the drawing.
class CNetButton : public QPushButton {
    Q_OBJECT

public:
    explicit CNetButton(QWidget* parent = nullptr);

    static constexpr QColor FirstColour{0, 128, 128};
    static constexpr QColor SecondColour{128, 0, 128};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_titleFont;
    QFont m_noteFont;
};
