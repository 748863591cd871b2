/*
 * Gathers the file's bytes and the warnings side by side, with Append as the one way in for
 * encoded fields. The constructor writes the signature and label first, so entries can only follow
 * them.
 */
#include "Tree/ProjectFileOutput.h"

#include "Tree/ProjectPasswords.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <algorithm>

namespace F = ProjectFileFormat;

ProjectFileOutput::ProjectFileOutput(const QString& label) : m_bytes(F::Signature()) {
    Append(F::EncodeLabel(label));
}

void ProjectFileOutput::Add(F::Entry entry, int passwordIndex, const QString& unreadable) {
    // Keeps the numbers within their digits: level 12000 is written as 9999. The entry is the
    // method's own copy.
    entry.record.level = std::clamp(entry.record.level, 0, F::MaxLevel);
    entry.record.total = std::clamp(entry.record.total, 0, F::MaxTotal);
    // Must come before EncodeEntry, which turns the parameters into bytes.
    if (!ProjectPasswords::Protect(entry.parameters, passwordIndex, unreadable)) {
        m_warnings << Strings::fill(Strings::load(StringId::ProjectPasswordNotStored),
                                    {entry.record.itemText});
    }
    Append(F::EncodeEntry(entry));
}

void ProjectFileOutput::Append(const F::Encoded& encoded) {
    m_bytes += encoded.bytes;
    for (const QString& text : encoded.cutTexts) {
        m_warnings << Strings::fill(Strings::load(StringId::ProjectTextShortened), {text});
    }
}
