#include "Settings/AUtilPasswords.h"

#include "Settings/Scrambler.h"
#include "platform/PasswordProtection.h"

QString AUtilPasswords::EncryptPassword(const QString* password) const {
    return PasswordProtection::protect(*password);
}

QString AUtilPasswords::DecryptPassword(const QString* stored) const {
    if (PasswordProtection::isProtected(*stored))
        return PasswordProtection::unprotect(*stored).value_or(QString());
    const ScramblerKeys keys = ScramblerKeys::current();
    QString password;
    QString keyText;
    QString keyNumberText;
    return decodeIt(stored, &password, &keyText, &keyNumberText, keys) ? password : QString();
}

bool AUtilPasswords::IsLegacyPassword(const QString& stored) const {
    return !PasswordProtection::isProtected(stored);
}
