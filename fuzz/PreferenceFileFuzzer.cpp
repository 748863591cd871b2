// The preference file loader on any bytes, as the program loads the file: the parse that needs the
// program's sections, the option walk into the options buffer, every system's connection profiles.
// A file that loads and is written again must load again.

#include "FuzzHome.h"
#include "FuzzInput.h"
#include "Settings/APrefDialog.h"
#include "Settings/Preferences/OptionWalk.h"
#include "Settings/Preferences/PreferenceDocument.h"
#include "Settings/Preferences/PreferenceLookup.h"
#include "Settings/Preferences/ProfileStore.h"
#include "Settings/Preferences/XmlLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzHome home;
    static const XmlLibraryUse library;
    FuzzInput::Require(library.isReady());

    PreferenceDocument document;
    if (document.parseBytes(FuzzInput::Bytes(data, size), PreferenceDocument::Sections::Required) !=
        PreferenceDocument::ParseResult::Parsed) {
        return 0;
    }
    PreferenceLookup lookup;
    lookup.setWalker(document.walker());
    APrefDialog options;
    OperateDialogPreferences(document.walker(), lookup, options, PreferenceLookup::Get);
    ProfileStore profiles;
    for (int kind = 0; kind < ProfileKindCount; ++kind) {
        profiles.read(static_cast<ProfileKind>(kind), document);
    }

    OperateDialogPreferences(document.walker(), lookup, options, PreferenceLookup::Put);
    const std::optional<QByteArray> written = document.serialize();
    if (!written) {
        return 0; // no output transcoder for the file's encoding
    }
    PreferenceDocument again;
    FuzzInput::Require(again.parseBytes(*written, PreferenceDocument::Sections::Required) ==
                       PreferenceDocument::ParseResult::Parsed);
    return 0;
}
