#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The font preview beside a dropped font list: the name written in its own face, 18 pixels
// high, on the tool-tip background. It is shown without being activated and never takes the
// focus.
class CTipWnd : public QWidget {
    Q_OBJECT

public:
    CTipWnd();

    // Shows the name at the screen position; the same name as last time changes nothing, also
    // when the preview was hidden since.
    void ShowTips(int x, int y, const QString& name);
    const QString& Text() const { return m_text; }
    int Shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    QString m_text;
    int m_shown = 0;
};
