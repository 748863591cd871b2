#pragma once

#include <QString>

// The program's stateless helper, created on the stack wherever it is needed.
class AUtil {
public:
    // The stored form of a password: protected with the user's key (PasswordProtection).
    QString EncryptPassword(const QString* password) const;
    // The password behind a stored form: a protected form, or the scrambled form of older files.
    // Empty when the text is neither.
    QString DecryptPassword(const QString* stored) const;
    // True when a stored password is still in the old scrambled form and should be written back
    // protected.
    bool IsLegacyPassword(const QString& stored) const;

    // Message boxes over the main window.
    void PrintErrorMessageById(int stringId) const;
    void PrintErrorMessage(const QString& text) const;
    void PrintInformationMessage(const QString& text) const;
    // Yes and No, or Yes, No and Cancel; returns the button (6 Yes, 7 No, 2 Cancel).
    int PrintQuestionMessage(const QString& text, int withCancel) const;
};
