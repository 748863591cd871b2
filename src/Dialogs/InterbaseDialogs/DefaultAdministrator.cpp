/*
 * Reads the administrator login from the user's registry key afresh on each call, with a built-in
 * value for each name that cannot be read.
 */
#include "Dialogs/InterbaseDialogs/DefaultAdministrator.h"

#include "platform/PasswordProtection.h"
#include "platform/RegistryText.h"

namespace DefaultAdministrator {

namespace {

QString valueOr(const QString& name, const QString& fallback) {
    QString text;
    return RegistryText::read(HKEY_CURRENT_USER, keyName(), name, text) ? text : fallback;
}

} // namespace

QString keyName() {
    return QStringLiteral("Software\\Korvane\\Interbase");
}

QString User() {
    return valueOr(QStringLiteral("DefaultAdminUser"), QStringLiteral("sysdba"));
}

QString Password() {
    const QString stored = valueOr(QStringLiteral("DefaultAdminPassword"), QStringLiteral("quillwort"));
    // Text not in the protected form, the built-in value included, is returned unchanged.
    if (!PasswordProtection::isProtected(stored))
        return stored;
    return PasswordProtection::unprotect(stored).value_or(QString());
}

} // namespace DefaultAdministrator
