#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The macro manager: records this program's keys (and with "Only Keyboard Events" unchecked its
// mouse), plays them back, and saves and opens them as macro files. Modeless over the main
// frame; it hides itself while it records or plays, and Exit, Enter and Escape only hide it.
class CHookManagerDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        StartRecording = 1516,
        RecordedCount = 1523,
        KeyboardOnly = 1518,
        StartPlayback = 1515,
        PlayedCount = 1524,
        ClearPlayback = 1519,
        FileName = 1521,
        Open = 1522,
        Save = 1520,
        Exit = 1517,
    };

    // Switches the frame's recording indicator (and the recording cursor) on and off.
    using RecordingSwitch = std::function<void(int on)>;

    explicit CHookManagerDlg(QWidget* frame, RecordingSwitch recordingSwitch);
    // Stops recording and playback without reports and frees the events.
    ~CHookManagerDlg() override;

    void OnBtRecord();
    void StartRecorder();
    void Stop_Recorder();
    void OnBtPlayback() { StartPlayBack(); }
    void StartPlayBack();
    void Stop_PlayBack();
    void Cleanup();
    void OnBtOpen();
    void OnBtSave();
    void OnBtExit() { hide(); }

    // The hook layer's reports.
    Q_INVOKABLE void OnServiceInfo(int code, qint64 value);

    QPushButton* GetButton(Control id) const;
    QLineEdit* GetEdit(Control id) const;
    QCheckBox* GetCheckBox(Control id) const;
    const QString& GetMacroFileName() const { return m_fileName; }

    // Enter and Escape leave the dialog as it is.
    void accept() override {}
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetIdleButtons();
    void SetBusyButtons(bool busy);
    void AddToCount(Control id, int step);
    QString AskFileName(bool save);

    RecordingSwitch m_recordingSwitch;
    QString m_fileName;
};
