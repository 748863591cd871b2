#include "Makro/CHookManagerDlg.h"

#include "DBUtilities/AUtil.h"
#include "Makro/JournalHooks.h"
#include "Makro/MacroFile.h"
#include "Makro/MakroStringIds.h"
#include "Makro/MessageNames.h"
#include "Makro/VirtualKeys.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>

// The recorder's debug lines; off unless QT_LOGGING_RULES switches "korvane.macro.debug" on.
Q_LOGGING_CATEGORY(macroLog, "korvane.macro", QtInfoMsg)

namespace {

QString Caption() {
    return QCoreApplication::translate("CHookManagerDlg", "Makromanager");
}

// "Recording: WM_KEYDOWN A" and the like.
QString RecordedLine(qint64 value) {
    const auto message = std::uint32_t(value & 0xffffffff);
    const auto paramL = std::uint32_t(quint64(value) >> 32);
    QString line = QStringLiteral("Recording: %1 ").arg(QLatin1String(GetMsgName(message)));
    if (message == 0x0100) {
        const QString name = VirtualKeys::DebugName(paramL & 0xff);
        line += !name.isEmpty() ? name
                                : QStringLiteral("%1 %2 %3")
                                      .arg(paramL, 0, 16)
                                      .arg(0, 0, 16)
                                      .arg(QChar(char16_t(paramL & 0xff)));
    }
    return line;
}

} // namespace

CHookManagerDlg::CHookManagerDlg(QWidget* frame, RecordingSwitch recordingSwitch)
    : QDialog(frame), m_recordingSwitch(std::move(recordingSwitch)) {
    setObjectName(QStringLiteral("1514"));
    setWindowTitle(Caption());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (frame != nullptr) {
        setWindowIcon(frame->windowIcon());
    }
    const auto button = [this](Control id, const char* text) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(QString::number(id));
        b->setAutoDefault(false);
        return b;
    };
    const auto readOnly = [this](Control id) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(id));
        edit->setReadOnly(true);
        return edit;
    };
    const auto check = [this](Control id, const char* text) {
        auto* box = new QCheckBox(tr(text), this);
        box->setObjectName(QString::number(id));
        return box;
    };
    QPushButton* record = button(StartRecording, "Start Recording");
    record->setDefault(true);
    QPushButton* play = button(StartPlayback, "Start Playback");
    play->setEnabled(false);
    QPushButton* open = button(Open, "&Open");
    QPushButton* save = button(Save, "&Save");
    QPushButton* exit = button(Exit, "E&xit");
    QCheckBox* keyboardOnly = check(KeyboardOnly, "Only &Keyboard Events");
    keyboardOnly->setChecked(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(record, 0, 0);
    layout->addWidget(readOnly(RecordedCount), 0, 1);
    layout->addWidget(keyboardOnly, 1, 0, 1, 2);
    layout->addWidget(play, 2, 0);
    layout->addWidget(readOnly(PlayedCount), 2, 1);
    layout->addWidget(check(ClearPlayback, "&Clear Playback Events"), 3, 0, 1, 2);
    auto* fileLabel = new QLabel(tr("Macro &File Name:"), this);
    QLineEdit* fileName = readOnly(FileName);
    fileLabel->setBuddy(fileName);
    layout->addWidget(fileLabel, 4, 0, 1, 2);
    layout->addWidget(fileName, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(exit);
    layout->addLayout(buttons, 6, 0, 1, 2);

    connect(record, &QPushButton::clicked, this, &CHookManagerDlg::OnBtRecord);
    connect(play, &QPushButton::clicked, this, &CHookManagerDlg::OnBtPlayback);
    connect(open, &QPushButton::clicked, this, &CHookManagerDlg::OnBtOpen);
    connect(save, &QPushButton::clicked, this, &CHookManagerDlg::OnBtSave);
    connect(exit, &QPushButton::clicked, this, &CHookManagerDlg::OnBtExit);
}

CHookManagerDlg::~CHookManagerDlg() {
    fnStop_Recorder(0);
    fnStop_PlayBack(0);
    fnFreeAllEvents();
}

QPushButton* CHookManagerDlg::GetButton(Control id) const {
    return findChild<QPushButton*>(QString::number(id));
}

QLineEdit* CHookManagerDlg::GetEdit(Control id) const {
    return findChild<QLineEdit*>(QString::number(id));
}

QCheckBox* CHookManagerDlg::GetCheckBox(Control id) const {
    return findChild<QCheckBox*>(QString::number(id));
}

void CHookManagerDlg::OnBtRecord() {
    if (IsMacroRecording()) {
        Stop_Recorder();
    } else {
        StartRecorder();
    }
}

void CHookManagerDlg::StartRecorder() {
    if (m_recordingSwitch) {
        m_recordingSwitch(1);
    }
    AUtil util;
    util.SetStandardCursor(false);
    util.ShowHint(StringId::MacroStopHint, 0);
    Cleanup();
    if (fnStartRecorder(this, GetCheckBox(KeyboardOnly)->isChecked() ? 1 : 0) == -1) {
        qCDebug(macroLog) << "Unable to start recording";
        return;
    }
    setWindowTitle(tr("Ctrl+Break to stop recording"));
    SetBusyButtons(true);
    hide();
}

void CHookManagerDlg::Stop_Recorder() {
    if (m_recordingSwitch) {
        m_recordingSwitch(0);
    }
    fnStop_Recorder(0);
    setWindowTitle(Caption());
    SetIdleButtons();
}

void CHookManagerDlg::StartPlayBack() {
    GetEdit(PlayedCount)->clear();
    if (fnStartPlayBack(this, GetCheckBox(ClearPlayback)->isChecked() ? 1 : 0) == -1) {
        return;
    }
    hide();
    SetBusyButtons(true);
}

void CHookManagerDlg::Stop_PlayBack() {
    fnStop_PlayBack(0);
    SetIdleButtons();
}

void CHookManagerDlg::Cleanup() {
    GetEdit(RecordedCount)->clear();
    fnStop_Recorder(0);
    fnStop_PlayBack(0);
    fnFreeAllEvents();
}

void CHookManagerDlg::SetBusyButtons(bool busy) {
    for (Control id : {StartRecording, StartPlayback, Save, Open}) {
        GetButton(id)->setEnabled(!busy);
    }
}

void CHookManagerDlg::SetIdleButtons() {
    SetBusyButtons(false);
    GetButton(StartPlayback)->setEnabled(!MacroEvents().empty());
}

void CHookManagerDlg::AddToCount(Control id, int step) {
    QLineEdit* edit = GetEdit(id);
    edit->setText(QString::number(edit->text().toInt() + step));
}

QString CHookManagerDlg::AskFileName(bool save) {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({tr("Macros Files (*.rev)"), tr("All Files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("rev"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!m_fileName.isEmpty()) {
        dialog.selectFile(m_fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void CHookManagerDlg::OnBtOpen() {
    if (!MacroEvents().empty() &&
        MessageBox::question(Strings::load(StringId::MacroOpenLosesEvents)) != MessageBox::IdYes) {
        return;
    }
    const QString path = AskFileName(false);
    if (path.isEmpty()) {
        return;
    }
    MacroEventList loaded;
    const MacroFile::Result result = MacroFile::Read(path, loaded);
    if (result == MacroFile::Result::CannotOpen) {
        MessageBox::error(Strings::load(StringId::MacroCannotOpen));
        return;
    }
    Cleanup();
    GetButton(StartPlayback)->setEnabled(false);
    if (result != MacroFile::Result::Ok) {
        MessageBox::information(Strings::load(StringId::MacroCannotOpen));
        return;
    }
    for (const MacroEvent& event : loaded) {
        AppendMacroEvent(event);
    }
    m_fileName = path;
    GetEdit(FileName)->setText(path);
    GetButton(StartPlayback)->setEnabled(!MacroEvents().empty());
    GetEdit(RecordedCount)->setText(QString::number(MacroEvents().size()));
}

void CHookManagerDlg::OnBtSave() {
    if (MacroEvents().empty()) {
        MessageBox::information(Strings::load(StringId::MacroNoEventsToSave));
        return;
    }
    const QString path = AskFileName(true);
    if (path.isEmpty()) {
        return;
    }
    switch (MacroFile::Write(path, MacroEvents())) {
    case MacroFile::Result::Ok:
        m_fileName = path;
        GetEdit(FileName)->setText(path);
        break;
    case MacroFile::Result::CannotOpen:
        MessageBox::information(Strings::load(StringId::MacroCannotOpen));
        break;
    default:
        MessageBox::information(Strings::load(StringId::MacroCannotSave));
        break;
    }
}

void CHookManagerDlg::OnServiceInfo(int code, qint64 value) {
    switch (code) {
    case HookStatus::Recorded:
        AddToCount(RecordedCount, 1);
        qCDebug(macroLog).noquote() << RecordedLine(value);
        break;
    case HookStatus::PlaybackStarted:
        qCDebug(macroLog) << "PlayBack started, first event time:" << value;
        break;
    case HookStatus::Skipped:
        qCDebug(macroLog) << "Skip";
        break;
    case HookStatus::Played:
        AddToCount(PlayedCount, 1);
        if (GetCheckBox(ClearPlayback)->isChecked()) {
            AddToCount(RecordedCount, -1);
        }
        qCDebug(macroLog) << "Play:" << GetMsgName(std::uint32_t(value));
        break;
    case HookStatus::Wait:
        qCDebug(macroLog) << "Wait:" << value;
        break;
    case HookStatus::PlaybackStopped:
        qCDebug(macroLog) << (value == StopReason::RecordingRuns
                                  ? "Recording in progress, unable to start playback!"
                              : value == StopReason::NoEvents ? "No any recorded Events to playback!"
                              : value == StopReason::Done     ? "Done"
                                                              : "Playback error");
        Stop_PlayBack();
        break;
    case HookStatus::RecordingStopped:
        qCDebug(macroLog) << (value == StopReason::OutOfMemory ? "Not enough memory!"
                              : value == StopReason::PlaybackRuns
                                  ? "Unable to record while playback is started!"
                              : value == StopReason::Done ? "User stops the recording"
                                                          : "Recording error");
        Stop_Recorder();
        break;
    default:
        qCDebug(macroLog) << "Undefined status code:" << code;
        break;
    }
}

bool CHookManagerDlg::event(QEvent* event) {
    if (int(event->type()) == JournalCancelEventType()) {
        if (IsMacroPlaying()) {
            Stop_PlayBack();
        }
        if (IsMacroRecording()) {
            Stop_Recorder();
        }
        return true;
    }
    return QDialog::event(event);
}

void CHookManagerDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}
