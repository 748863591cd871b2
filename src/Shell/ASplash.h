#pragma once

#include "platform/ProgressDisplay.h"

#include <QElapsedTimer>
#include <QWidget>
#include <chrono>

class QLabel;
class QProgressBar;

// The borderless picture shown while the program starts: product name, version label and a
// progress bar that the work bar fills as it loads, redrawn at most once a frame. It shows itself
// at the first step of progress that comes once the start has taken longer than the delay: a
// start over sooner would only flash it, and drawing it would delay the main window.
class ASplash : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds SlowStart{300};

    explicit ASplash(QWidget* parent = nullptr, std::chrono::milliseconds showAfter = SlowStart);

    void SetProgressParameter(int count);
    void SetProgressRange(int lower, int upper) override;
    void SetProgressPosition(int position) override;
    void ResetProgress() override;
    QProgressBar* GetProgressBar() const { return m_progress; }
    QString GetVersionLabel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowWhenStartIsSlow();

    QLabel* m_version;
    QProgressBar* m_progress;
    QPoint m_dragOffset;
    // Since the bar last showed a step.
    QElapsedTimer m_lastShown;
    // Since the splash was made, as the start's making of the main window began; the splash never
    // shows once it has been closed.
    QElapsedTimer m_sinceMade;
    std::chrono::milliseconds m_showAfter;
    bool m_closed = false;
};
