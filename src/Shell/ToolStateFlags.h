#pragma once

#include "platform/CommandState.h"
#include "platform/ToolFlags.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class ToolStateFlags {
public:
    // All flags off except the SQL-window flag.
    ToolStateFlags();

    // Called after a flag or a state changes its value, so the command states can be refreshed.
    void SetChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    void Set(ToolFlag flag, int value);
    int Get(ToolFlag flag) const { return m_flags[static_cast<std::size_t>(flag)]; }

    void SetFullScreen(bool on) { Store(m_fullScreen, on); }
    bool GetFullScreen() const { return m_fullScreen; }
    void SetProfilerState(bool on) { Store(m_profilerState, on); }
    bool GetProfilerState() const { return m_profilerState; }
    void SetDebuggerMode(bool on) { Store(m_debuggerMode, on); }
    bool GetDebuggerMode() const { return m_debuggerMode; }
    void SetDebuggerRunning(bool on) { Store(m_debuggerRunning, on); }
    bool GetDebuggerRunning() const { return m_debuggerRunning; }
    // "GERMAN" or "ENGLISH": which language item is ticked.
    void SetLanguage(const QString& language) { m_language = language; }

    // The flag that enables the command; none for commands the flags do not govern.
    static std::optional<ToolFlag> FlagOfCommand(int commandId);

    // The update handler of the commands the flags and states govern; false for any other.
    bool UpdateCommand(int commandId, CommandState& state) const;

    // What every tree node does first when it gets the focus: every object flag off, the
    // connection-folder flag and every system's connect flag on; SQL-window and copy-text flags untouched.
    void OnNodeFocus();

private:
    void Store(bool& member, bool on);
    void Changed() const;

    std::array<int, ToolFlagCount> m_flags{};
    bool m_fullScreen = false;
    bool m_profilerState = false;
    bool m_debuggerMode = false;
    bool m_debuggerRunning = false;
    QString m_language = QStringLiteral("ENGLISH");
    std::function<void()> m_changed;
};
