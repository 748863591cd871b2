#pragma once

// The help context of the main window as the active form sets it for F1; the main frame
// implements it.
class HelpContext {
public:
    virtual ~HelpContext() = default;

    // 0 when no form has a help context.
    virtual void SetHelpId(int id) = 0;
};
