#include "Dialogs/Controls/CLabel.h"

#include "Dialogs/Controls/ColorValue.h"

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void CLabel::SetTextColor(quint32 color) {
    // Inside a tool bar a label would otherwise write in the button text colour.
    setForegroundRole(QPalette::WindowText);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ColorValue::toQColor(color));
    setPalette(colours);
}

void CLabel::SetBkColor(quint32 color) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorValue::toQColor(color));
    setPalette(colours);
}

void CLabel::SetBorder(bool on) {
    setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

void CLabel::SetSunken(bool on) {
    if (on && frameShape() == QFrame::Box) {
        setFrameShape(QFrame::Panel);
    }
    setFrameShadow(on ? QFrame::Sunken : QFrame::Plain);
}

void CLabel::SetFontBold(bool bold) {
    QFont shown = font();
    shown.setBold(bold);
    setFont(shown);
}

void CLabel::SetFontUnderline(bool underline) {
    QFont shown = font();
    shown.setUnderline(underline);
    setFont(shown);
}

void CLabel::SetLink(bool link) {
    if (link) {
        SetTextColor(LinkColor);
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}
