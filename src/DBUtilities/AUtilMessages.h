#pragma once

#include <QString>

// The message-box part of the program's helper (AUtil).
class AUtilMessages {
public:
    // Message boxes over the main window.
    void PrintErrorMessageById(int stringId) const;
    void PrintErrorMessage(const QString& text) const;
    void PrintInformationMessage(const QString& text) const;
    // Yes and No, or Yes, No and Cancel; returns the button (6 Yes, 7 No, 2 Cancel).
    int PrintQuestionMessage(const QString& text, int withCancel) const;
};
