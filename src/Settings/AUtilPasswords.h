#pragma once

#include <QString>

// The password part of the program's helper (AUtil), which the headless core uses on its own.
class AUtilPasswords {
public:
    // The stored form of a password: protected with the user's key (PasswordProtection).
    QString EncryptPassword(const QString* password) const;
    // The password behind a stored form: a protected form, or the scrambled form of older files.
    // Empty when the text is neither.
    QString DecryptPassword(const QString* stored) const;
    // True when a stored password is still in the old scrambled form and should be written back
    // protected.
    bool IsLegacyPassword(const QString& stored) const;
};
