#pragma once

#include <QLabel>

// A static text in a colour of its own.
class CLabel : public QLabel {
    Q_OBJECT

public:
    explicit CLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The colour is a Windows colour value: red in the low byte, then green, then blue.
    void SetTextColor(quint32 color);
};
