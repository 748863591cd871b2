/*
 * Reads and writes single option values under the current user's registry key. Each call builds
 * the section's full path and passes it to the registry helpers; a read that fails gives the
 * caller's default, and a write returns the helper's result.
 */
#include "Editor/EditorProfile.h"

#include "Settings/ARegKey.h"

namespace {

QString SectionKey(const QString& section) {
    return QStringLiteral("Software\\Local AppWizard-Generated Applications\\KorvaneSQL\\") + section;
}

} // namespace

namespace EditorProfile {

int GetInt(const QString& section, const QString& entry, int defaultValue) {
    std::uint32_t number = 0;
    if (!RegReadNumber(HKEY_CURRENT_USER, SectionKey(section), entry, number)) {
        return defaultValue;
    }
    // Numbers are stored as unsigned 32 bits: -1 is written as 4294967295 and turns back into -1
    // here.
    return static_cast<int>(number);
}

QString GetString(const QString& section, const QString& entry, const QString& defaultValue) {
    QString text;
    return RegReadString(HKEY_CURRENT_USER, SectionKey(section), entry, text) ? text : defaultValue;
}

bool WriteInt(const QString& section, const QString& entry, int value) {
    return RegWriteNumber(HKEY_CURRENT_USER, SectionKey(section), entry, static_cast<std::uint32_t>(value));
}

bool WriteString(const QString& section, const QString& entry, const QString& value) {
    return RegWriteString(HKEY_CURRENT_USER, SectionKey(section), entry, value);
}

} // namespace EditorProfile
