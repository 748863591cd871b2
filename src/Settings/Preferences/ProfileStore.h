#pragma once

#include "Settings/Preferences/ProfileSystems.h"

#include <QString>
#include <array>
#include <deque>
#include <span>
#include <vector>

class PreferenceDocument;

// The connection profiles of the six systems in memory, each list in the order of its profile
// elements in the preference document (entry 0 the oldest), and the changes that keep list and
// document equal. Passwords are plain in memory and protected in the document. The caller
// writes the file when a change reports true.
class ProfileStore {
public:
    static constexpr int Capacity = 1000;
    // Argument strings, in the order of the system's fields or of its removal key. A null
    // argument counts as the empty text.
    using Values = std::span<const QString* const>;

    void clear();
    void clear(ProfileKind kind);

    // Fills the system's list from the document. Passwords still in the old scrambled form are
    // protected in the document, so the next write of the file stores them protected.
    void read(ProfileKind kind, PreferenceDocument& document);

    // The field of the entry, or null outside 0 to the last index.
    const QString* field(ProfileKind kind, const char16_t* name, int index) const;
    int lastIndex(ProfileKind kind) const;

    // Appends the login unless a profile with an equal add key is stored.
    bool setNew(ProfileKind kind, PreferenceDocument& document, Values values);
    // Removes the first profile whose removal key matches.
    bool dropOld(ProfileKind kind, PreferenceDocument& document, Values keyValues);
    // Removes exactly the entry at that index.
    bool dropAt(ProfileKind kind, PreferenceDocument& document, int index);

private:
    using Profile = std::vector<QString>;
    // A deque: appending leaves the strings that getters handed out where they are.
    using ProfileList = std::deque<Profile>;

    ProfileList& list(ProfileKind kind) { return m_lists.at(std::size_t(kind)); }
    const ProfileList& list(ProfileKind kind) const { return m_lists.at(std::size_t(kind)); }
    bool insertNew(const ProfileSystem& system, PreferenceDocument& document, Profile profile);
    static void reportFull(const ProfileSystem& system);

    std::array<ProfileList, ProfileKindCount> m_lists;
};
