#include "Editor/ColouringParser.h"

#include "Editor/LineText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

using Dialect = ColouringDialect;
namespace Cookie = ParseCookie;

bool IsAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

void DefineBlock(ColourBlocks* blocks, int position, int colour) {
    if (blocks != nullptr && (blocks->empty() || blocks->back().m_nCharPos <= position)) {
        blocks->push_back({position, colour});
    }
}

constexpr std::size_t LongestKeyword = 64;

template <typename Char> bool IsNumberChars(const Char* chars, std::size_t length) {
    if (length > 2 && chars[0] == u'0' && chars[1] == u'x') {
        return std::all_of(chars + 2, chars + length, [](char16_t c) {
            return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
        });
    }
    if (length == 0 || !IsDigit(chars[0])) {
        return false;
    }
    return std::all_of(chars + 1, chars + length, [](char16_t c) {
        return IsDigit(c) || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
    });
}

template <typename Char> int Find(const Char* chars, int from, int length, char16_t wanted) {
    if constexpr (sizeof(Char) == 1) {
        const void* hit = std::memchr(chars + from, wanted, static_cast<std::size_t>(length - from));
        return hit == nullptr ? length : static_cast<int>(static_cast<const Char*>(hit) - chars);
    } else {
        return static_cast<int>(std::find(chars + from, chars + length, wanted) - chars);
    }
}

// The characters that can change the state in normal text or on a preprocessor line, alone or
// as the character before.
bool MayChangeState(char16_t c) {
    return c == u'"' || c == u'\'' || c == u'/' || c == u'*' || c == u'-' || c == u'#';
}

// While only the state is followed, the characters that cannot change it are passed over: in a
// string up to its next quote, in a block comment up to its next slash, elsewhere up to the next
// character that may start or end something. The character found is then handled as usual.
template <typename Char>
int SkipQuiet(const Char* chars, int from, int length, std::uint32_t cookie, bool watchFirstChar) {
    if ((cookie & ParseCookie::LineComment) != 0) {
        return from;
    }
    if ((cookie & ParseCookie::DoubleString) != 0) {
        return Find(chars, from, length, u'"');
    }
    if ((cookie & ParseCookie::SingleString) != 0) {
        return Find(chars, from, length, u'\'');
    }
    if ((cookie & ParseCookie::BlockComment) != 0) {
        return Find(chars, from, length, u'/');
    }
    if (watchFirstChar) {
        return from; // a "#" may still make this a preprocessor line
    }
    int i = from;
    while (i < length && !MayChangeState(chars[i]) && (i == 0 || !MayChangeState(chars[i - 1]))) {
        ++i;
    }
    return i;
}

bool IsIdentifierChar(char16_t c) {
    return IsAlnum(c) || c == u'_' || c == u'.';
}

// Before the first character to colour, only the state is followed, as fast as without blocks;
// the blocks then start where no identifier runs across, so every colour from there on is the
// one that colouring the whole line gives.
template <typename Char>
std::uint32_t Parse(const Dialect& dialect, const Char* chars, int length, std::uint32_t cookie,
                    ColourBlocks* wanted, int stopAt, int colourFrom) {
    if (length == 0) {
        return cookie & Cookie::BlockComment;
    }
    int blocksFrom = wanted != nullptr ? std::clamp(colourFrom, 0, length) : 0;
    // Nothing that the characters before the start take part in (an identifier, a quote, "/*",
    // "--") may run across it.
    while (blocksFrom > 0 &&
           (IsIdentifierChar(chars[blocksFrom - 1]) || MayChangeState(chars[blocksFrom - 1]))) {
        --blocksFrom;
    }
    ColourBlocks* blocks = blocksFrom > 0 ? nullptr : wanted;
    bool firstChar = (cookie & ~Cookie::BlockComment) == 0;
    bool redefineBlock = true;
    bool decIndex = false;
    int identBegin = -1;
    int commentEnd = -1;
    int stringStart = -1;
    int stringEnd = -1;
    bool identBeforeString = false;
    // A line comment that starts before the colours do ends the walk at once.
    const auto colourLateStart = [&] {
        if (blocks == nullptr && wanted != nullptr) {
            blocks = wanted;
            DefineBlock(blocks, blocksFrom,
                        (cookie & Cookie::LineComment) != 0 ? ColourIndex::Comment : ColourIndex::NormalText);
        }
    };

    const auto endIdentifier = [&](int end) {
        const auto size = static_cast<std::size_t>(end - identBegin);
        bool keyword = false;
        if (size <= LongestKeyword) {
            std::array<char16_t, LongestKeyword> room{};
            std::copy(chars + identBegin, chars + end, room.begin());
            keyword = dialect.keywords.Contains(std::u16string_view(room.data(), size));
        }
        if (keyword) {
            DefineBlock(blocks, identBegin, ColourIndex::Keyword);
        } else if (IsNumberChars(chars + identBegin, size)) {
            DefineBlock(blocks, identBegin, ColourIndex::Number);
        }
    };

    for (int i = 0;; ++i) {
        if (redefineBlock) {
            int colour = ColourIndex::NormalText;
            if ((cookie & (Cookie::LineComment | Cookie::BlockComment)) != 0) {
                colour = ColourIndex::Comment;
            } else if ((cookie & (Cookie::DoubleString | Cookie::SingleString)) != 0) {
                colour = ColourIndex::String;
            } else if ((cookie & Cookie::Preprocessor) != 0 && dialect.preprocessorLines) {
                colour = ColourIndex::Preprocessor;
            }
            DefineBlock(blocks, decIndex ? i - 1 : i, colour);
            redefineBlock = false;
            decIndex = false;
        }
        if (blocks == nullptr) {
            const int quietEnd = wanted != nullptr ? blocksFrom : length;
            i = SkipQuiet(chars, i, quietEnd, cookie, dialect.preprocessorLines && firstChar);
            if (i == blocksFrom && wanted != nullptr) {
                blocks = wanted;
                redefineBlock = true;
                if (identBeforeString && (cookie & (Cookie::DoubleString | Cookie::SingleString)) != 0) {
                    identBegin = stringStart;
                }
                --i;
                continue;
            }
        }
        if (i == length) {
            break;
        }
        if (stopAt >= 0 && i >= stopAt && identBegin < 0) {
            return cookie;
        }
        const char16_t c = chars[i];
        // The slash that ended a block comment starts nothing with the next character.
        const char16_t previous = i > 0 && i - 1 != commentEnd ? chars[i - 1] : 0;
        if ((cookie & Cookie::LineComment) != 0) {
            DefineBlock(blocks, i, ColourIndex::Comment);
            break;
        }
        if ((cookie & Cookie::DoubleString) != 0) {
            if (c == u'"' && (i == 0 || previous != u'\\')) {
                cookie &= ~Cookie::DoubleString;
                redefineBlock = true;
                stringEnd = i;
            }
            continue;
        }
        if ((cookie & Cookie::SingleString) != 0) {
            if (c == u'\'' && (i == 0 || previous != u'\\')) {
                cookie &= ~Cookie::SingleString;
                redefineBlock = true;
                stringEnd = i;
            }
            continue;
        }
        if ((cookie & Cookie::BlockComment) != 0) {
            if (i > 0 && c == u'/' && previous == u'*') {
                cookie &= ~Cookie::BlockComment;
                redefineBlock = true;
                commentEnd = i;
            }
            continue;
        }
        int commentStart = -1;
        switch (dialect.lineComment) {
        case Dialect::LineComment::DoubleSlash:
            commentStart = i > 0 && previous == u'/' && c == u'/' ? i - 1 : -1;
            break;
        case Dialect::LineComment::DoubleDash:
            commentStart = i > 0 && previous == u'-' && c == u'-' ? i - 1 : -1;
            break;
        case Dialect::LineComment::DashDashBlankOrHash:
            if (i > 1 && chars[i - 2] == u'-' && previous == u'-' && c == u' ') {
                commentStart = i - 2;
            } else if (i > 0 && previous == u'#') {
                commentStart = i - 1;
            }
            break;
        case Dialect::LineComment::None:
            break;
        }
        if (commentStart >= 0) {
            DefineBlock(blocks, commentStart, ColourIndex::Comment);
            cookie |= Cookie::LineComment;
            break;
        }
        if (dialect.preprocessorLines && (cookie & Cookie::Preprocessor) != 0) {
            if (i > 0 && previous == u'/' && c == u'*') {
                DefineBlock(blocks, i - 1, ColourIndex::Comment);
                cookie |= Cookie::BlockComment;
            }
            continue;
        }
        if (c == u'"' || c == u'\'') {
            // An identifier runs on across a string that follows it without a break (so
            // SELECT'x' colours no keyword); the state-only walk remembers that for its start.
            identBeforeString =
                identBegin >= 0 ||
                (i > 0 && (IsIdentifierChar(chars[i - 1]) || (i - 1 == stringEnd && identBeforeString)));
            stringStart = i;
            DefineBlock(blocks, i, ColourIndex::String);
            cookie |= c == u'"' ? Cookie::DoubleString : Cookie::SingleString;
            continue;
        }
        if (i > 0 && previous == u'/' && c == u'*') {
            DefineBlock(blocks, i - 1, ColourIndex::Comment);
            cookie |= Cookie::BlockComment;
            continue;
        }
        if (dialect.preprocessorLines && firstChar) {
            if (c == u'#') {
                DefineBlock(blocks, i, ColourIndex::Preprocessor);
                cookie |= Cookie::Preprocessor;
                continue;
            }
            if (!IsSpace(c)) {
                firstChar = false;
            }
        }
        if (blocks == nullptr) {
            continue;
        }
        if (IsIdentifierChar(c)) {
            if (identBegin == -1) {
                identBegin = i;
            }
        } else if (identBegin >= 0) {
            endIdentifier(i);
            redefineBlock = true;
            decIndex = true;
            identBegin = -1;
        }
    }
    colourLateStart();
    if (identBegin >= 0) {
        endIdentifier(length);
    }
    return chars[length - 1] == u'\\' ? cookie : cookie & Cookie::BlockComment;
}

// ---- Following the state alone ------------------------------------------------------------

// The first characters of "/*", "//", "--" and "#x": the character after one is looked at.
constexpr bool StartsPair(char16_t c) {
    return c == u'/' || c == u'-' || c == u'#';
}

// Sixteen bytes compared at once: a byte of the result is all ones where the byte equals.
using ByteBlock = unsigned char __attribute__((vector_size(16)));

// The first of the wanted characters at or after from; length when there is none. Bytes go
// sixteen at a time, which for the stretches between quotes is quicker than a call out.
template <char16_t... Wanted, typename Char> int FindAny(const Char* chars, int from, int length) {
    int i = from;
    if constexpr (sizeof(Char) == 1 && std::endian::native == std::endian::little) {
        for (; i + 16 <= length; i += 16) {
            ByteBlock block;
            std::memcpy(&block, chars + i, sizeof block);
            const auto hits = ((block == static_cast<unsigned char>(Wanted)) | ...);
            std::uint64_t halves[2];
            std::memcpy(halves, &hits, sizeof halves);
            if ((halves[0] | halves[1]) != 0) {
                return i +
                       (halves[0] != 0 ? std::countr_zero(halves[0]) : 64 + std::countr_zero(halves[1])) / 8;
            }
        }
    }
    while (i < length && ((chars[i] != Wanted) && ...)) {
        ++i;
    }
    return i;
}

// Where a string or a block comment ends: at a quote with no backslash before it, at a slash
// with a star before it; length when not in this line.
template <char16_t Last, typename Char> int Closing(const Char* chars, int from, int length) {
    const auto ends = [chars](int at) {
        if constexpr (Last == u'/') {
            return at > 0 && chars[at - 1] == u'*';
        } else {
            return at == 0 || chars[at - 1] != u'\\';
        }
    };
    int i = from;
    while ((i = FindAny<Last>(chars, i, length)) < length && !ends(i)) {
        ++i;
    }
    return i;
}

// A quote or the first character of a pair.
template <typename Char> int FindTrigger(const Char* chars, int from, int length) {
    return FindAny<u'"', u'\'', u'/', u'-', u'#'>(chars, from, length);
}

// The state a line ends in, the same as colouring it gives. In a string only its quotes can end
// it, in a block comment only a slash, and in normal text only a trigger (a quote or the first
// character of a pair) or the character after a pair's first can change anything; everything
// between is passed over. The character found is handled as the colouring handles it.
template <typename Char>
std::uint32_t FollowState(const Dialect& dialect, const Char* chars, int length, std::uint32_t cookie) {
    if (length == 0) {
        return cookie & Cookie::BlockComment;
    }
    bool firstChar = (cookie & ~Cookie::BlockComment) == 0;
    int commentEnd = -1; // the slash that ended a block comment starts nothing with the next character
    // One character of normal text or of a preprocessor line; false when a line comment starts.
    const auto step = [&](int i) {
        const char16_t c = chars[i];
        const char16_t previous = i > 0 && i - 1 != commentEnd ? chars[i - 1] : 0;
        bool lineComment = false;
        switch (dialect.lineComment) {
        case Dialect::LineComment::DoubleSlash:
            lineComment = previous == u'/' && c == u'/';
            break;
        case Dialect::LineComment::DoubleDash:
            lineComment = previous == u'-' && c == u'-';
            break;
        case Dialect::LineComment::DashDashBlankOrHash:
            lineComment =
                (i > 1 && chars[i - 2] == u'-' && previous == u'-' && c == u' ') || previous == u'#';
            break;
        case Dialect::LineComment::None:
            break;
        }
        if (lineComment) {
            cookie |= Cookie::LineComment;
            return false;
        }
        if (dialect.preprocessorLines && (cookie & Cookie::Preprocessor) != 0) {
            if (previous == u'/' && c == u'*') {
                cookie |= Cookie::BlockComment;
            }
        } else if (c == u'"' || c == u'\'') {
            cookie |= c == u'"' ? Cookie::DoubleString : Cookie::SingleString;
        } else if (previous == u'/' && c == u'*') {
            cookie |= Cookie::BlockComment;
        } else if (dialect.preprocessorLines && firstChar) {
            if (c == u'#') {
                cookie |= Cookie::Preprocessor;
            } else if (!IsSpace(c)) {
                firstChar = false;
            }
        }
        return true;
    };
    // The string or comment that the state holds ends at the character found, if there is one.
    const auto endAt = [&](int found, std::uint32_t bit) {
        if (found < length) {
            cookie &= ~bit;
        }
        return found + 1;
    };

    for (int i = 0; i < length;) {
        if ((cookie & Cookie::LineComment) != 0) {
            break;
        }
        if ((cookie & Cookie::DoubleString) != 0) {
            i = endAt(Closing<u'"'>(chars, i, length), Cookie::DoubleString);
        } else if ((cookie & Cookie::SingleString) != 0) {
            i = endAt(Closing<u'\''>(chars, i, length), Cookie::SingleString);
        } else if ((cookie & Cookie::BlockComment) != 0) {
            i = endAt(Closing<u'/'>(chars, i, length), Cookie::BlockComment);
            commentEnd = i - 1;
        } else {
            const bool watchFirstChar =
                dialect.preprocessorLines && firstChar && (cookie & Cookie::Preprocessor) == 0;
            if (!watchFirstChar && (i == 0 || !StartsPair(chars[i - 1]))) {
                i = FindTrigger(chars, i, length);
                if (i == length) {
                    break;
                }
            }
            if (!step(i)) {
                break;
            }
            ++i;
        }
    }
    return chars[length - 1] == u'\\' ? cookie : cookie & Cookie::BlockComment;
}

} // namespace

KeywordTable::KeywordTable(std::span<const std::string_view> words, bool ignoreCase)
    : m_list(words), m_words(words.begin(), words.end()), m_ignoreCase(ignoreCase) {
    for (std::string_view word : words) {
        m_longest = std::max(m_longest, word.size());
    }
}

bool KeywordTable::Contains(std::u16string_view identifier) const {
    if (identifier.size() > m_longest) {
        return false;
    }
    std::array<char, LongestKeyword> room{};
    std::size_t size = 0;
    for (char16_t c : identifier) {
        if (c > 0x7F || size == room.size()) {
            return false;
        }
        if (m_ignoreCase && c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
        room[size++] = static_cast<char>(c);
    }
    return m_words.contains(std::string_view(room.data(), size));
}

bool IsColouredNumber(std::u16string_view identifier) {
    return IsNumberChars(identifier.data(), identifier.size());
}

std::uint32_t ParseColouredLine(const ColouringDialect& dialect, const LineText& line, std::uint32_t cookie,
                                ColourBlocks* blocks, int stopAt, int colourFrom) {
    if (blocks == nullptr) {
        return line.IsWide() ? FollowState(dialect, line.Units(), line.Length(), cookie)
                             : FollowState(dialect, line.Bytes(), line.Length(), cookie);
    }
    if (line.IsWide()) {
        return Parse(dialect, line.Units(), line.Length(), cookie, blocks, stopAt, colourFrom);
    }
    return Parse(dialect, line.Bytes(), line.Length(), cookie, blocks, stopAt, colourFrom);
}

const ColouringDialect* DialectOfFileType(int fileType) {
    switch (fileType) {
    case 1:
        return &CppDialect();
    case 2:
        return &OracleDialect();
    case 3:
        return &JavaDialect();
    case 4:
        return &MySqlDialect();
    case 5:
        return &InterbaseDialect();
    case 6:
        return &VelocisDialect();
    case 7:
        return &PostgreSqlDialect();
    case 8:
        return &MsSqlDialect();
    default:
        return nullptr;
    }
}
