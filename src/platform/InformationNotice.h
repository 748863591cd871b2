#pragma once

#include <QString>

// A notice the user may hide for good: the GUI installs the dialog that shows it with its
// "never show again" choice; the program's information message reaches it through here.
class InformationNotice {
public:
    virtual ~InformationNotice() = default;

    // Shows the notice unless the user has hidden the one with that id.
    virtual void Show(const QString& text, int noticeId) = 0;

    // The installed one; null when none is (the plain message box is used then).
    static InformationNotice* Installed();
    // Installs the notice (null removes it) and returns the one it replaces.
    static InformationNotice* Install(InformationNotice* notice);
};
