#pragma once

#include "Makro/MacroEvent.h"

class QObject;

// The recorder's hook layer: one recording and one playback state for the whole program. Input
// reaches it through an event filter on the application, installed only while a recording or a
// playback runs, so only this program's own keys and mouse are ever recorded and played.
//
// The layer reports to its window (the macro manager) by calling the window's invokable
// OnServiceInfo(int code, qint64 value): queued for the codes 1 and 101 to 104, at once for the
// stop codes -1 and -101.

// The codes the hook procedures are called with.
namespace HookCode {
inline constexpr int Action = 0;  // recording: an event
inline constexpr int GetNext = 1; // playback: hand out the current event
inline constexpr int Skip = 2;    // playback: move on to the next event
} // namespace HookCode

// Status codes of the reports.
namespace HookStatus {
inline constexpr int Recorded = 1;
inline constexpr int PlaybackStarted = 101;
inline constexpr int Skipped = 102;
inline constexpr int Played = 103;
inline constexpr int Wait = 104;
inline constexpr int PlaybackStopped = -101;
inline constexpr int RecordingStopped = -1;
} // namespace HookStatus

// Reasons a recording or a playback stopped.
namespace StopReason {
inline constexpr int OutOfMemory = -2;   // recording
inline constexpr int RecordingRuns = -2; // playback
inline constexpr int PlaybackRuns = -1;  // recording
inline constexpr int NoEvents = -1;      // playback
inline constexpr int Done = 1;           // user's Ctrl+Break, or every event played
} // namespace StopReason

// -1 when a recording runs already; otherwise frees the events and starts recording keys, and
// with keyboardOnly 0 the mouse too. Keys typed into password fields are never recorded.
int fnStartRecorder(QObject* window, int keyboardOnly);
// -1 when no recording runs; a non-zero reason is reported to the window. The events stay.
int fnStop_Recorder(int reason);
// -1 when a playback runs already; otherwise starts handing the events to this program.
int fnStartPlayBack(QObject* window, int clearAfterPlay);
// -1 when no playback runs; with clear-after-play the events go. A non-zero reason is reported.
int fnStop_PlayBack(int reason);
void fnFreeAllEvents();

// The hook procedures, as the input filter and the playback timer call them. The recorder takes
// one event; the playback fills the record and answers how long to wait before asking again.
int JournalRecorderFunc(int code, const MacroEvent* event);
int JournalPlaybackFunc(int code, MacroEvent* record);

// The journal cancel (Ctrl+Esc): posts an event of JournalCancelEventType to the window.
void PostJournalCancel();
int JournalCancelEventType();

bool IsMacroRecording();
bool IsMacroPlaying();
const MacroEventList& MacroEvents();
// Appends a loaded event.
void AppendMacroEvent(const MacroEvent& event);
