#pragma once

#include <QLabel>

// A static text in a colour of its own, on a background of its own, with a border and a sunken
// look on request.
class CLabel : public QLabel {
    Q_OBJECT

public:
    explicit CLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The colour is a Windows colour value: red in the low byte, then green, then blue.
    void SetTextColor(quint32 color);
    void SetBkColor(quint32 color);
    void SetBorder(bool on);
    void SetSunken(bool on);
    void SetFontBold(bool bold);
    void SetFontUnderline(bool underline);
    // Styled as a link: the link colour RGB(0,0,255) and the link cursor (923) over the text.
    // Only the look: a click does nothing of its own.
    void SetLink(bool link);

    static constexpr quint32 LinkColor = 0xFF0000;
};
