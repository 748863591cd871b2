#pragma once

class QString;

// The output window as tree nodes and the project file report to it; the main frame implements
// it.
class OutputWindow {
public:
    virtual ~OutputWindow() = default;

    // One line of text, the window shown.
    virtual void ShowOutputLineText(const QString& text) = 0;
    // Every line and every link of the window gone.
    virtual void ClearOutput() = 0;
};
