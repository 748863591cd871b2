#include "Settings/Preferences/ProfileStore.h"

#include "Settings/AUtilPasswords.h"
#include "Settings/Preferences/PreferenceDocument.h"
#include "Settings/Preferences/ProfileElements.h"
#include "Settings/Scrambler.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace {

constexpr const char16_t* PasswordField = u"Password";

QString textOf(const QString* value) {
    return value ? *value : QString();
}

bool sameKey(const QString& stored, const QString& given) {
    return stored.toUpper() == given.toUpper();
}

// A stored password in the old scrambled form that decodes, which is to be stored protected.
bool isDecodableLegacy(const QString& stored) {
    if (stored.isEmpty() || !AUtilPasswords().IsLegacyPassword(stored))
        return false;
    QString password;
    QString keyText;
    QString keyNumberText;
    return decodeIt(&stored, &password, &keyText, &keyNumberText) != 0;
}

} // namespace

void ProfileStore::clear() {
    for (ProfileList& profiles : m_lists)
        profiles.clear();
}

void ProfileStore::clear(ProfileKind kind) {
    list(kind).clear();
}

void ProfileStore::read(ProfileKind kind, PreferenceDocument& document) {
    if (document.isEmpty())
        return;
    const ProfileSystem& system = profileSystem(kind);
    const int password = system.fieldIndex(PasswordField);
    ProfileList& profiles = list(kind);
    const AUtilPasswords util;
    for (xercesc::DOMElement* element : ProfileElements::find(document.walker(), system)) {
        if (int(profiles.size()) >= Capacity) {
            reportFull(system);
            return;
        }
        Profile profile;
        for (const char16_t* name : system.fields)
            profile.push_back(ProfileElements::fieldValue(element, name));
        const QString stored = profile[std::size_t(password)];
        profile[std::size_t(password)] = util.DecryptPassword(&stored);
        if (isDecodableLegacy(stored)) {
            const QString protectedForm = util.EncryptPassword(&profile[std::size_t(password)]);
            if (!protectedForm.isEmpty())
                ProfileElements::setFieldValue(element, PasswordField, protectedForm);
        }
        profiles.push_back(std::move(profile));
    }
}

const QString* ProfileStore::field(ProfileKind kind, const char16_t* name, int index) const {
    const ProfileList& profiles = list(kind);
    const int position = profileSystem(kind).fieldIndex(name);
    if (index < 0 || index >= int(profiles.size()) || position < 0)
        return nullptr;
    return &profiles[std::size_t(index)][std::size_t(position)];
}

int ProfileStore::lastIndex(ProfileKind kind) const {
    return int(list(kind).size()) - 1;
}

bool ProfileStore::setNew(ProfileKind kind, PreferenceDocument& document, Values values) {
    const ProfileSystem& system = profileSystem(kind);
    Q_ASSERT(values.size() == system.fields.size());
    Profile profile;
    for (const QString* value : values)
        profile.push_back(textOf(value));
    for (const Profile& stored : list(kind)) {
        bool equal = true;
        for (int field : system.addKey)
            equal = equal && sameKey(stored[std::size_t(field)], profile[std::size_t(field)]);
        if (equal)
            return false;
    }
    return insertNew(system, document, std::move(profile));
}

bool ProfileStore::insertNew(const ProfileSystem& system, PreferenceDocument& document, Profile profile) {
    ProfileList& profiles = list(system.kind);
    if (int(profiles.size()) >= Capacity) {
        reportFull(system);
        return false;
    }
    Profile stored = profile;
    const std::size_t password = std::size_t(system.fieldIndex(PasswordField));
    stored[password] = AUtilPasswords().EncryptPassword(&profile[password]);
    profiles.push_back(std::move(profile));
    if (!document.isEmpty())
        ProfileElements::InsertDBConnections(document.walker(), system, stored);
    return true;
}

bool ProfileStore::dropOld(ProfileKind kind, PreferenceDocument& document, Values keyValues) {
    const ProfileSystem& system = profileSystem(kind);
    Q_ASSERT(keyValues.size() == system.removeKey.size());
    std::vector<QString> given;
    for (std::size_t k = 0; k < keyValues.size(); ++k) {
        QString value = textOf(keyValues[k]);
        // The login dialog shows an empty server name as "(default)"; the test is case sensitive.
        if (system.removeKey[k] == system.defaultNameField &&
            value == Strings::load(StringId::DefaultServerName))
            value.clear();
        given.push_back(value);
    }
    const ProfileList& profiles = list(kind);
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        bool equal = true;
        for (std::size_t k = 0; k < given.size(); ++k)
            equal = equal && sameKey(profiles[i][std::size_t(system.removeKey[k])], given[k]);
        if (equal)
            return dropAt(kind, document, int(i));
    }
    return false;
}

bool ProfileStore::dropAt(ProfileKind kind, PreferenceDocument& document, int index) {
    ProfileList& profiles = list(kind);
    if (index < 0 || index >= int(profiles.size()))
        return false;
    // Later entries move one place down field by field, so the strings handed out for the
    // entries before the gap stay where they are.
    for (std::size_t j = std::size_t(index); j + 1 < profiles.size(); ++j)
        for (std::size_t f = 0; f < profiles[j].size(); ++f)
            profiles[j][f] = profiles[j + 1][f];
    profiles.pop_back();
    if (!document.isEmpty())
        ProfileElements::DeleteDBConnections(document.walker(), profileSystem(kind), index);
    return true;
}

void ProfileStore::reportFull(const ProfileSystem& system) {
    if (system.limitBox == LimitBox::Error)
        MessageBox::error(Strings::load(StringId::MaximalStoredConnections));
    else
        MessageBox::information(Strings::load(StringId::MaximalStoredConnections));
}
