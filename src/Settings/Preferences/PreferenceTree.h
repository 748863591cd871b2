#pragma once

#include "Settings/APrefDialog.h"
#include "Settings/Preferences/ProfileSystems.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

// What the preference store asks of the parsed preference file: the document with its option
// walk and the connection profiles read from it. It is made by the XML module (libkorvane_xml),
// which the program opens while it starts, so that the XML library and what it links are not
// loaded before the program's first line runs (PreferenceTreeLoader).
class PreferenceTree {
public:
    enum class ParseResult {
        Parsed,
        LibraryError, // the library raised its own or a DOM exception, or the file could not be read
        Malformed,    // not well formed, not valid against a grammar that it names, or without
                      // the sections required
    };
    // Argument strings, in the order of the system's fields or of its removal key. A null
    // argument counts as the empty text.
    using Values = std::span<const QString* const>;

    virtual ~PreferenceTree() = default;

    // False when the XML library refused to start; nothing may then parse or write.
    virtual bool IsReady() const = 0;
    // Parses the preference file; only a parse that succeeds replaces the tree.
    virtual ParseResult Parse(const QString& path) = 0;
    virtual bool IsEmpty() const = 0;
    // The file's bytes as they are to be written; nothing when no output transcoder for the
    // file's encoding can be made.
    virtual std::optional<QByteArray> Serialize() const = 0;

    // Direction 1 reads the options into the buffer, 0 stores the buffer into the tree.
    virtual void OperateOptions(APrefDialog& options, int direction) = 0;
    // The values that storing the options dropped since the count was last taken.
    virtual int TakeDroppedPuts() = 0;

    virtual void ClearProfiles() = 0;
    virtual void ReadProfiles(ProfileKind kind) = 0;
    virtual const QString* ProfileField(ProfileKind kind, const char16_t* field, int index) const = 0;
    virtual int LastProfileIndex(ProfileKind kind) const = 0;
    // Each reports whether the tree changed, so that the file is to be written.
    virtual bool SetNewProfile(ProfileKind kind, Values values) = 0;
    virtual bool DropOldProfile(ProfileKind kind, Values keyValues) = 0;
    virtual bool DropProfileAt(ProfileKind kind, int index) = 0;
};

// The module's one entry point, found by this name.
using MakePreferenceTree = PreferenceTree* (*)();
inline constexpr const char* MakePreferenceTreeSymbol = "KorvaneMakePreferenceTree";
