#pragma once

#include <QPushButton>

// A button that shows a colour swatch; a click lets the user choose another colour. The colour is
// held as a Windows colour value (ColorValue.h).
class CColorBtn : public QPushButton {
    Q_OBJECT

public:
    explicit CColorBtn(QWidget* parent = nullptr);

    quint32 GetColor() const { return m_color; }
    void SetColor(quint32 color);

signals:
    void colorChanged(quint32 color);

private:
    void ChooseColor();
    void UpdateSwatch();

    quint32 m_color = 0;
};
