#pragma once

#include "platform/ProgressDisplay.h"

#include <QElapsedTimer>
#include <QWidget>

class GradientProgressBar;
class QLabel;
class QProgressBar;

// The borderless picture shown while the program starts: product name, version label and a
// progress bar that the work bar fills as it loads, redrawn at most once a frame.
class ASplash : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    explicit ASplash(QWidget* parent = nullptr);

    void SetProgressParameter(int count);
    void SetProgressRange(int lower, int upper) override;
    void SetProgressPosition(int position) override;
    void ResetProgress() override;
    QProgressBar* GetProgressBar() const;
    QString GetVersionLabel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* m_version;
    GradientProgressBar* m_progress;
    QPoint m_dragOffset;
    // Since the bar last showed a step.
    QElapsedTimer m_lastShown;
};
