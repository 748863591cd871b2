#pragma once

// Whether the macro recorder records the user's input; the main frame implements it.
class MacroRecording {
public:
    virtual ~MacroRecording() = default;

    // Nonzero while recording.
    virtual int GetMacroRecording() const = 0;
};
