#pragma once

#include "platform/ProgressDisplay.h"

#include <QStatusBar>

class QLabel;
class QProgressBar;

// The main window's status bar: the message pane with a progress display and an error text that
// stays visible in white on dark blue, the macro-recording indicator, the caret position and the
// lock-key indicators.
class AStatusBar : public QStatusBar, public ProgressDisplay {
    Q_OBJECT
public:
    explicit AStatusBar(QWidget* parent = nullptr);

    // The text of the message pane when no error is shown.
    void SetPaneText(const QString& text);
    QString GetPaneText() const;

    void SetProgressRange(int lower, int upper) override;
    void SetProgressPosition(int position) override;
    // Ends the display: the error text comes back when one is set, else "Ready".
    void ResetProgress() override;
    void SetProgressText(const QString& text) override;
    QString GetProgressText() const;
    // The text names the work, or "Ready" comes back.
    void SetBusyText(const QString& text) override;

    void SetErrorText(const QString& text, int set);
    void ClearErrorHasBeenSet();
    bool IsErrorSet() const { return m_errorSet; }
    const QString& GetErrorText() const { return m_errorText; }

    void ShowRecordOn();
    void ShowRecordOff();
    bool IsRecordOn() const { return m_recordOn; }

    // "Ln %d, Pos %d" of the active editor.
    void SetCaretPosition(const QString& text);

    // Shows "CAP", "NUM" and "SCRL" for the lock keys that are on; a pane whose state the
    // platform does not tell stays empty. Run when a lock key is pressed or released and when the
    // program becomes active, since another program may have changed them.
    void UpdateLockIndicators();
    QString GetLockIndicatorText(int pane) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_message;
    QLabel* m_error;
    QProgressBar* m_progress;
    QLabel* m_record;
    QLabel* m_caret;
    QLabel* m_locks[3];
    QString m_errorText;
    bool m_errorSet = false;
    bool m_recordOn = false;
};
