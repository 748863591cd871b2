/*
 * Changes one password in a parameter list in place: Protect turns it into its protected form,
 * Reveal turns a stored form back. What Reveal returns for a form it can't open is the value
 * Protect expects as unreadable, so the caller has to keep it between the two.
 */
#include "Tree/ProjectPasswords.h"

#include "Settings/AUtilPasswords.h"
#include "Settings/Scrambler.h"
#include "Tree/ProjectFileFormat.h"
#include "platform/PasswordProtection.h"

#include <optional>
#include <utility>

namespace ProjectPasswords {

namespace {

bool holds(const QStringList& parameters, int index) {
    return index >= 0 && index < parameters.size();
}

QString revealed(const QString& stored) {
    QString password;
    QString keyText;
    QString keyNumberText;
    // Text that doesn't decode is taken as a password in the clear.
    return decodeIt(&stored, &password, &keyText, &keyNumberText) != 0 ? password : stored;
}

} // namespace

bool Protect(QStringList& parameters, int index, const QString& unreadable) {
    if (!holds(parameters, index)) {
        return true;
    }
    QString& value = parameters[index];
    if (!unreadable.isEmpty()) {
        value = unreadable;
        return true;
    }
    if (value.isEmpty()) {
        return true;
    }
    value = AUtilPasswords().EncryptPassword(&value);
    // The limit applies to UTF-8 bytes, not characters.
    if (value.isEmpty() || value.toUtf8().size() > ProjectFileFormat::ValueWidth) {
        value.clear();
        return false;
    }
    return true;
}

QString Reveal(QStringList& parameters, int index) {
    if (!holds(parameters, index)) {
        return {};
    }
    QString& value = parameters[index];
    if (!PasswordProtection::isProtected(value)) {
        value = revealed(value);
        return {};
    }
    const std::optional<QString> password = PasswordProtection::unprotect(value);
    if (!password) {
        // The form moves to the caller, and the parameter is left empty.
        return std::exchange(value, QString());
    }
    value = *password;
    return {};
}

} // namespace ProjectPasswords
