#pragma once

#include <QDialog>

class CMDIClient;
class QSlider;

// How strongly the logo shows on the empty workspace: a slider from 100 % (top) to 0 %. A
// change applies when the slider is let go, and is kept for the next start.
class AAlphaBlendingDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int SliderId = 1367;

    explicit AAlphaBlendingDlg(CMDIClient* client, QWidget* parent = nullptr);

    QSlider* GetSlider() const { return m_slider; }

    // Writes the per-user value "AlphaBlending" of "Software\Korvane".
    static void RegisterAlphaBlending(int alpha);

private:
    void OnReleased();

    CMDIClient* m_client;
    QSlider* m_slider;
};
