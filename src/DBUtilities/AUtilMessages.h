#pragma once

#include <QString>

// The message-box part of the program's helper (AUtil).
class AUtilMessages {
public:
    // Message boxes over the main window.
    void PrintErrorMessageById(int stringId) const;
    void PrintErrorMessage(const QString& text) const;
    void PrintInformationMessage(const QString& text) const;
    // With an id and the flag both non-zero, the notice the user can hide for good under its
    // id (shown only while not hidden); otherwise the plain information box.
    void PrintInformationMessage(const QString& text, int noticeId, int askToHide) const;
    void PrintInformationMessageById(int noticeId, int askToHide) const;
    // Yes and No, or Yes, No and Cancel; returns the button (6 Yes, 7 No, 2 Cancel).
    int PrintQuestionMessage(const QString& text, int withCancel) const;
};
