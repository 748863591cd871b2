#include "Tree/ProjectPasswords.h"

#include "Settings/AUtilPasswords.h"
#include "Settings/Scrambler.h"
#include "Tree/ProjectFileFormat.h"
#include "platform/PasswordProtection.h"

namespace ProjectPasswords {

namespace {

bool holds(const QStringList& parameters, int index) {
    return index >= 0 && index < parameters.size();
}

QString revealed(const QString& stored) {
    if (PasswordProtection::isProtected(stored)) {
        return AUtilPasswords().DecryptPassword(&stored);
    }
    QString password;
    QString keyText;
    QString keyNumberText;
    return decodeIt(&stored, &password, &keyText, &keyNumberText) != 0 ? password : stored;
}

} // namespace

bool Protect(QStringList& parameters, int index) {
    if (!holds(parameters, index) || parameters.at(index).isEmpty()) {
        return true;
    }
    QString& value = parameters[index];
    value = AUtilPasswords().EncryptPassword(&value);
    if (value.isEmpty() || value.toUtf8().size() > ProjectFileFormat::ValueWidth) {
        value.clear();
        return false;
    }
    return true;
}

void Reveal(QStringList& parameters, int index) {
    if (holds(parameters, index)) {
        parameters[index] = revealed(parameters.at(index));
    }
}

} // namespace ProjectPasswords
