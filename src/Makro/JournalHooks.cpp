#include "Makro/JournalHooks.h"

#include "Makro/MacroInput.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <new>

namespace {

struct RecorderState {
    bool recording = false;
    bool playing = false;
    MacroEventList events;
    // Playback position: the current event is the front of what is left to play.
    std::size_t current = 0;
    bool started = false;
    bool lastReported = false;
    std::uint32_t previousTime = 0;
    int skip = 0;
    int keyboardOnly = 0;
    int clearAfterPlay = 0;
    QPointer<QObject> window;
};

RecorderState& state() {
    static RecorderState s;
    return s;
}

void Report(int code, qint64 value, Qt::ConnectionType how) {
    if (QObject* window = state().window.data(); window != nullptr) {
        QMetaObject::invokeMethod(window, "OnServiceInfo", how, Q_ARG(int, code), Q_ARG(qint64, value));
    }
}

void Post(int code, qint64 value) {
    Report(code, value, Qt::QueuedConnection);
}

void Send(int code, qint64 value) {
    Report(code, value, Qt::DirectConnection);
}

void UpdateInput() {
    MacroInput::Install(state().recording || state().playing, state().keyboardOnly != 0);
}

void ResetPlayback() {
    state().current = 0;
    state().started = false;
    state().lastReported = false;
}

} // namespace

int fnStartRecorder(QObject* window, int keyboardOnly) {
    RecorderState& s = state();
    if (s.recording) {
        return -1;
    }
    fnFreeAllEvents();
    s.window = window;
    s.keyboardOnly = keyboardOnly;
    s.recording = true;
    UpdateInput();
    return 0;
}

int fnStop_Recorder(int reason) {
    RecorderState& s = state();
    if (!s.recording) {
        return -1;
    }
    s.recording = false;
    UpdateInput();
    if (reason != 0) {
        Send(HookStatus::RecordingStopped, reason);
    }
    return 0;
}

int fnStartPlayBack(QObject* window, int clearAfterPlay) {
    RecorderState& s = state();
    if (s.playing) {
        return -1;
    }
    s.window = window;
    s.clearAfterPlay = clearAfterPlay;
    ResetPlayback();
    s.playing = true;
    UpdateInput();
    MacroInput::StartPlayback();
    return 0;
}

int fnStop_PlayBack(int reason) {
    RecorderState& s = state();
    if (!s.playing) {
        return -1;
    }
    s.playing = false;
    UpdateInput();
    if (s.clearAfterPlay != 0) {
        fnFreeAllEvents();
    }
    ResetPlayback();
    if (reason != 0) {
        Send(HookStatus::PlaybackStopped, reason);
    }
    return 0;
}

void fnFreeAllEvents() {
    state().events.clear();
    ResetPlayback();
}

int JournalRecorderFunc(int code, const MacroEvent* event) {
    RecorderState& s = state();
    if (!s.recording || code != HookCode::Action || event == nullptr) {
        return 0;
    }
    if (s.playing) {
        fnStop_Recorder(StopReason::PlaybackRuns);
        return 0;
    }
    // Ctrl+Break's key-up ends the recording and is not kept.
    if (event->message == MacroMessage::KeyUp && (event->paramL & 0xff) == 3) {
        fnStop_Recorder(StopReason::Done);
        return 0;
    }
    try {
        s.events.push_back({event->message, event->paramL, event->paramH, 0});
    } catch (const std::bad_alloc&) {
        fnStop_Recorder(StopReason::OutOfMemory);
        return 0;
    }
    Post(HookStatus::Recorded, qint64(event->message) | (qint64(event->paramL) << 32));
    return 0;
}

int JournalPlaybackFunc(int code, MacroEvent* record) {
    RecorderState& s = state();
    if (!s.playing || code < 0 || (code != HookCode::GetNext && code != HookCode::Skip)) {
        return 0;
    }
    if (s.events.empty()) {
        fnStop_PlayBack(StopReason::NoEvents);
        return 0;
    }
    // A playback that would replay into a running recording is refused; the events stay.
    if (s.recording) {
        fnStop_PlayBack(StopReason::RecordingRuns);
        return 0;
    }
    if (!s.started) {
        s.started = true;
        s.skip = 0;
        s.current = 0;
        s.previousTime = s.events.front().time;
        s.lastReported = false;
        Post(HookStatus::PlaybackStarted, s.previousTime);
    }
    if (code == HookCode::Skip) {
        if (s.current + 1 < s.events.size()) {
            s.skip = s.skip + 1 > 0 ? s.skip + 1 : 1;
            s.previousTime = s.events[s.current].time;
            if (s.clearAfterPlay != 0) {
                s.events.pop_front();
            } else {
                ++s.current;
            }
            s.lastReported = false;
            Post(HookStatus::Skipped, 0);
        } else {
            if (s.clearAfterPlay != 0) {
                s.events.clear();
            }
            fnStop_PlayBack(StopReason::Done);
        }
        return 0;
    }
    const MacroEvent& event = s.events[s.current];
    if (record != nullptr) {
        *record = event;
        record->time = std::uint32_t(QDateTime::currentMSecsSinceEpoch()) + event.time;
    }
    int wait = 0;
    if (s.skip != 0) {
        s.skip = 0;
        const qint64 gap = qint64(event.time) - qint64(s.previousTime);
        wait = gap < 0 ? 1 : int(gap);
    }
    if (wait > 0) {
        Post(HookStatus::Wait, wait);
    } else if (!s.lastReported) {
        s.lastReported = true;
        Post(HookStatus::Played, event.message);
    }
    return wait;
}

int JournalCancelEventType() {
    static const int type = QEvent::registerEventType();
    return type;
}

void PostJournalCancel() {
    if (QObject* window = state().window.data(); window != nullptr) {
        QCoreApplication::postEvent(window, new QEvent(QEvent::Type(JournalCancelEventType())));
    }
}

bool IsMacroRecording() {
    return state().recording;
}

bool IsMacroPlaying() {
    return state().playing;
}

const MacroEventList& MacroEvents() {
    return state().events;
}

void AppendMacroEvent(const MacroEvent& event) {
    state().events.push_back(event);
}
