#include "Editor/ColouringParser.h"

#include "Editor/LineText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Up to sixty-four characters looked at together, one bit each, the first in the lowest bit.
using Bits = std::uint64_t;
constexpr int WindowLength = 64;

// Up to sixty-four characters of a line, as sixty-four readable bytes: a character above U+00FF
// stands as 0xFF and the bytes after the line's end are zero, so neither is one that is looked for.
struct Window {
    const unsigned char* bytes;
    int count;
    Bits inLine; // the bits of the characters that are there
};

template <typename Char>
Window Look(const Char* chars, int from, int length, std::array<unsigned char, WindowLength>& room) {
    const int count = std::min(WindowLength, length - from);
    const Bits inLine = count == WindowLength ? ~Bits{0} : (Bits{1} << count) - 1;
    if constexpr (sizeof(Char) == 1) {
        if (count == WindowLength) {
            return {chars + from, count, inLine};
        }
    }
    room.fill(0);
    std::transform(chars + from, chars + from + count, room.begin(),
                   [](Char c) { return static_cast<unsigned char>(std::min<unsigned>(c, 0xFF)); });
    return {room.data(), count, inLine};
}

// A bit for each of the sixty-four bytes that is one of the wanted characters.
template <unsigned char... Wanted> Bits Where(const unsigned char* bytes) {
    Bits bits = 0;
#if defined(__SSE2__)
    for (int part = 0; part < WindowLength / 16; ++part) {
        __m128i block;
        std::memcpy(&block, bytes + 16 * part, sizeof block);
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(Wanted))))), ...);
        bits |= static_cast<Bits>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * part);
    }
#else
    for (int k = 0; k < WindowLength; ++k) {
        if (((bytes[k] == Wanted) || ...)) {
            bits |= Bits{1} << k;
        }
    }
#endif
    return bits;
}

// Each bit the parity of the set bits up to it, itself included.
constexpr Bits PrefixParity(Bits bits) {
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    return bits ^ (bits << 32);
}

// A bit where the character before is the given one, from the bits of the window that are.
template <typename Char> Bits After(const Char* chars, int from, Bits bits, char16_t c) {
    return (bits << 1) | static_cast<Bits>(from > 0 && chars[from - 1] == c);
}

// Passes over strings of one kind of quote and the normal text between them, from i in such a
// string (inString) or in normal text. A quote of the kind toggles the state, unless a backslash
// stands before it in a string, so which characters lie inside a string follows from the parity
// of the quotes up to them. Answers the first character of normal text that may change the state
// in another way (a quote of the other kind, a quote after a backslash, the first character of a
// pair), the state before it being normal text; or the length, with the state the line ends in.
// Where a window starts in normal text, its first quote sets the kind followed.
template <typename Char>
int PassStrings(const Char* chars, int i, int length, bool& doubleQuotes, bool& inString) {
    std::array<unsigned char, WindowLength> room;
    Bits inside = inString ? ~Bits{0} : 0; // every bit when the window starts in a string
    for (;;) {
        const Window window = Look(chars, i, length, room);
        const Bits singles = Where<'\''>(window.bytes);
        const Bits doubles = Where<'"'>(window.bytes);
        if (inside == 0) {
            doubleQuotes = std::countr_zero(doubles) < std::countr_zero(singles);
        }
        const Bits quotes = doubleQuotes ? doubles : singles;
        const Bits escaped = After(chars, i, Where<'\\'>(window.bytes), u'\\');
        const Bits insideAfter = PrefixParity(quotes & ~escaped) ^ inside;
        const Bits insideBefore = (insideAfter << 1) | (inside & 1);
        const Bits special =
            (doubleQuotes ? singles : doubles) | (quotes & escaped) | Where<'/', '-', '#'>(window.bytes);
        const Bits stops = ~insideBefore & special & window.inLine;
        if (stops != 0) {
            inString = false;
            return i + std::countr_zero(stops);
        }
        inside = Bits{0} - ((insideAfter >> (window.count - 1)) & 1);
        i += window.count;
        if (i == length) {
            inString = inside != 0;
            return length;
        }
    }
}

// The state a line ends in, the same as colouring it gives, found sixty-four characters at a
// time: in a block comment up to a slash after a star, in strings and the normal text between
// them as PassStrings finds it. The characters of normal text that may change the state in
// another way, the character after the first of a pair, and those of a line that may still
// become a preprocessor line are handled one by one, as colouring handles them.
template <typename Char>
std::uint32_t FollowState(const Dialect& dialect, const Char* chars, int length, std::uint32_t cookie) {
    if (length == 0) {
        return cookie & Cookie::BlockComment;
    }
    constexpr std::uint32_t strings = Cookie::DoubleString | Cookie::SingleString;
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
    // Normal text in which only quotes and pairs change the state.
    const auto plainText = [&](std::uint32_t state) {
        return (state & (Cookie::LineComment | Cookie::BlockComment | strings)) == 0 &&
               !(dialect.preprocessorLines && ((state & Cookie::Preprocessor) != 0 || firstChar));
    };

    std::array<unsigned char, WindowLength> room;
    int i = 0;
    // Moves on to the first character of the window from i that the marks pick out and answers
    // true, or past the window and answers false.
    const auto seek = [&](const auto& marks) {
        const Window window = Look(chars, i, length, room);
        const Bits found = marks(window.bytes) & window.inLine;
        i += found != 0 ? std::countr_zero(found) : window.count;
        return found != 0;
    };
    while (i < length && (cookie & Cookie::LineComment) == 0) {
        const bool inText = (cookie & (Cookie::BlockComment | strings)) == 0;
        const bool watchFirstChar =
            dialect.preprocessorLines && firstChar && (cookie & Cookie::Preprocessor) == 0;
        const bool doubleString = (cookie & Cookie::DoubleString) != 0;
        const std::uint32_t string = doubleString ? Cookie::DoubleString : Cookie::SingleString;
        if (inText && watchFirstChar && IsSpace(chars[i])) {
            // Before the first character a blank can neither end a pair nor be one's first.
            ++i;
            continue;
        }
        if (inText && (watchFirstChar || (i > 0 && StartsPair(chars[i - 1])))) {
            // one by one
        } else if (inText && !plainText(cookie)) {
            // A preprocessor line: only comments change it.
            if (!seek([](const unsigned char* bytes) { return Where<'/', '-', '#'>(bytes); })) {
                continue;
            }
        } else if (!inText && (cookie & strings) == 0) {
            if (seek([&](const unsigned char* bytes) {
                    return Where<'/'>(bytes) & After(chars, i, Where<'*'>(bytes), u'*');
                })) {
                cookie &= ~Cookie::BlockComment;
                commentEnd = i++;
            }
            continue;
        } else if (!plainText(cookie & ~string)) {
            // More state waits behind the string: only as far as its end.
            if (seek([&](const unsigned char* bytes) {
                    const Bits quotes = doubleString ? Where<'"'>(bytes) : Where<'\''>(bytes);
                    return quotes & ~After(chars, i, Where<'\\'>(bytes), u'\\');
                })) {
                cookie &= ~string;
                ++i;
            }
            continue;
        } else {
            bool doubleQuotes = doubleString;
            bool inString = (cookie & string) != 0;
            cookie &= ~string;
            i = PassStrings(chars, i, length, doubleQuotes, inString);
            if (i == length) {
                cookie |= inString ? (doubleQuotes ? Cookie::DoubleString : Cookie::SingleString) : 0;
                break;
            }
        }
        if (!step(i)) {
            break;
        }
        ++i;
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
