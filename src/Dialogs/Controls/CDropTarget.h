#pragma once

#include <QObject>

class QWidget;

// Makes a window take the numbers the program's drag sources (CDropSource) carry: with Ctrl held
// the number is copied, else moved; a dropped number becomes the window's text.
class CDropTarget : public QObject {
    Q_OBJECT

public:
    CDropTarget() = default;

    // The window takes drops from now on; false without a window.
    bool Initialize(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window = nullptr;
};
