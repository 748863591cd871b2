#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>

class QWidget;

// Turns a window's icon into a busy indicator: the owner calls ShowNextImage on a timer while it
// is busy, and ShowRealImage otherwise. Given a label, it shows the pictures in the label instead. The
// pictures come from one bitmap strip: the animation pictures, then the resting icon.
class CAnimateIcon {
public:
    explicit CAnimateIcon(QWidget* frame);

    // Cuts the bitmap into pictures 16 pixels wide, the mask colour (a Windows colour value: red
    // in the low byte) transparent. 0 for fewer than one picture or an unknown bitmap, else 1.
    int SetImageList(int bitmapId, int pictures, quint32 maskColour);
    // The next animation picture as the window's icon; 0 without pictures, else 1.
    int ShowNextImage();
    // The resting icon; nothing without pictures.
    void ShowRealImage();
    // The index of the picture shown, -1 before the first.
    int GetShownIndex() const { return m_index; }

private:
    void ShowPicture(int index);

    QPointer<QWidget> m_frame;
    QList<QPixmap> m_pictures;
    int m_count = -99;
    int m_index = -1;
};
