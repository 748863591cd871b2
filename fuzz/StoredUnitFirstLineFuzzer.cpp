// The qualification of a stored unit's first line on any schema, name and line: the line comes back
// unchanged, or exactly as it was with the schema as Oracle names it and a point put before a whole
// word that is the name in any case, the blanks before that word shrunk to one.

#include "DBUtilities/OracleSourceText.h"
#include "FuzzInput.h"
#include "Kernel/SqlIdentifier.h"

#include <QList>
#include <QStringList>

namespace {

// Long enough for any first line; the check below looks at each blank of the line.
constexpr qsizetype LongestLine = 4096;

bool IsNameCharacter(char32_t c) {
    return QChar::isLetterOrNumber(c) || c == U'_' || c == U'$' || c == U'#';
}

// Whether the text begins with the name, code point for code point in any case, as a whole word.
bool BeginsWithName(QStringView text, QStringView name) {
    const QList<uint> have = text.toUcs4();
    const QList<uint> want = name.toUcs4();
    if (have.size() < want.size() || want.isEmpty()) {
        return false;
    }
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (QChar::toCaseFolded(char32_t(have[i])) != QChar::toCaseFolded(char32_t(want[i]))) {
            return false;
        }
    }
    return have.size() == want.size() || !IsNameCharacter(char32_t(have[want.size()]));
}

// Whether the result is the line with "owner." put in after the blank at `at` and the blanks
// that followed it, up to the name, taken out.
bool QualifiedAt(QStringView line, QStringView result, qsizetype at, QStringView owner, QStringView name) {
    const qsizetype head = at + 1 + owner.size() + 1;
    if (result.size() < head || result.left(at + 1) != line.left(at + 1) ||
        result.mid(at + 1, owner.size()) != owner || result.at(head - 1) != u'.') {
        return false;
    }
    const QStringView rest = result.mid(head);
    const qsizetype nameAt = line.size() - rest.size();
    // The blank right before the name is never the line's first character.
    if (nameAt <= at || nameAt < 2 || line.mid(nameAt) != rest) {
        return false;
    }
    for (qsizetype i = at; i < nameAt; ++i) {
        if (line.at(i) != u' ') {
            return false;
        }
    }
    return BeginsWithName(rest, name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Schema, name and line, one to a line of the input.
    const QString input = FuzzInput::Text(data, size);
    const QStringList parts = input.split(u'\n');
    if (parts.size() < 3) {
        return 0;
    }
    const QString& schema = parts[0];
    const QString& name = parts[1];
    const QString line = input.mid(schema.size() + name.size() + 2).left(LongestLine);
    const QString result = OracleSourceText::QualifyFirstLine(line, schema, name);
    if (result == line) {
        return 0;
    }
    const std::optional<QString> owner = SqlIdentifier::oracleName(schema);
    FuzzInput::Require(owner.has_value() && !name.isEmpty());
    bool found = false;
    for (qsizetype at = line.indexOf(u' '); at >= 0 && !found; at = line.indexOf(u' ', at + 1)) {
        found = QualifiedAt(line, result, at, *owner, name);
    }
    FuzzInput::Require(found);
    return 0;
}
