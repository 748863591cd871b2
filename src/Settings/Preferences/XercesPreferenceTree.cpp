// The XML module's side of the preference store: the tree over the XML library, made through the
// module's entry point.
#include "Settings/Preferences/OptionWalk.h"
#include "Settings/Preferences/PreferenceDocument.h"
#include "Settings/Preferences/PreferenceLookup.h"
#include "Settings/Preferences/PreferenceTree.h"
#include "Settings/Preferences/ProfileStore.h"
#include "Settings/Preferences/XmlLibrary.h"

namespace {

class XercesPreferenceTree final : public PreferenceTree {
public:
    bool IsReady() const override { return m_library.isReady(); }

    ParseResult Parse(const QString& path) override {
        const ParseResult result = m_document.parse(path);
        if (result == ParseResult::Parsed) {
            m_lookup.setWalker(m_document.walker());
        }
        return result;
    }

    bool IsEmpty() const override { return m_document.isEmpty(); }
    std::optional<QByteArray> Serialize() const override { return m_document.serialize(); }

    void OperateOptions(APrefDialog& options, int direction) override {
        OperateDialogPreferences(m_document.walker(), m_lookup, options, direction);
    }
    int TakeDroppedPuts() override { return m_lookup.TakeDroppedPuts(); }

    void ClearProfiles() override { m_profiles.clear(); }
    void ReadProfiles(ProfileKind kind) override { m_profiles.read(kind, m_document); }
    const QString* ProfileField(ProfileKind kind, const char16_t* field, int index) const override {
        return m_profiles.field(kind, field, index);
    }
    int LastProfileIndex(ProfileKind kind) const override { return m_profiles.lastIndex(kind); }
    bool SetNewProfile(ProfileKind kind, Values values) override {
        return m_profiles.setNew(kind, m_document, values);
    }
    bool DropOldProfile(ProfileKind kind, Values keyValues) override {
        return m_profiles.dropOld(kind, m_document, keyValues);
    }
    bool DropProfileAt(ProfileKind kind, int index) override {
        return m_profiles.dropAt(kind, m_document, index);
    }

private:
    // Declared first: the library outlives the document.
    XmlLibraryUse m_library;
    ProfileStore m_profiles;
    PreferenceDocument m_document;
    PreferenceLookup m_lookup;
};

} // namespace

extern "C" __attribute__((visibility("default"))) PreferenceTree* KorvaneMakePreferenceTree() {
    return new XercesPreferenceTree;
}
