#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

class LineText;

// Colour indexes of the text view; the parsers produce normal text, keywords, comments, numbers,
// strings and preprocessor lines.
namespace ColourIndex {
inline constexpr int WhiteSpace = 0;
inline constexpr int Background = 1;
inline constexpr int NormalText = 2;
inline constexpr int Margin = 3;
inline constexpr int SelectionBackground = 4;
inline constexpr int SelectionText = 5;
inline constexpr int Keyword = 6;
inline constexpr int Comment = 7;
inline constexpr int Number = 8;
inline constexpr int Operator = 9;
inline constexpr int String = 10;
inline constexpr int Preprocessor = 11;
} // namespace ColourIndex

// The state at the end of a line that the next line starts in (bits); 0 before the first line.
namespace ParseCookie {
inline constexpr std::uint32_t LineComment = 0x01;
inline constexpr std::uint32_t Preprocessor = 0x02;
inline constexpr std::uint32_t BlockComment = 0x04;
inline constexpr std::uint32_t DoubleString = 0x08;
inline constexpr std::uint32_t SingleString = 0x10;
inline constexpr std::uint32_t NotComputed = 0xFFFFFFFF;
} // namespace ParseCookie

// Where a colour starts in a line; it runs to the next block or to the end of the line.
struct TEXTBLOCK {
    int m_nCharPos;
    int m_nColorIndex;
};
using ColourBlocks = std::vector<TEXTBLOCK>;

// One language's keywords. The SQL lists hold upper-case words and match identifiers whatever
// the case of their letters; the C++ and Java lists match exactly.
class KeywordTable {
public:
    KeywordTable(std::span<const std::string_view> words, bool ignoreCase);
    bool Contains(std::u16string_view identifier) const;
    std::span<const std::string_view> Words() const { return m_list; }

private:
    std::span<const std::string_view> m_list;
    std::unordered_set<std::string_view> m_words;
    std::size_t m_longest = 0;
    bool m_ignoreCase;
};

// What sets one language's colouring apart from the others.
struct ColouringDialect {
    enum class LineComment { None, DoubleSlash, DoubleDash, DashDashBlankOrHash };
    LineComment lineComment;
    bool preprocessorLines; // a "#" first on a line makes the rest of it a preprocessor line
    const KeywordTable& keywords;
};

// Colours one line: appends the line's blocks (when a list is given) and returns the state the
// next line starts in. Without a list only the state is followed; keywords and numbers are not
// looked for. With a list and a stop index, colouring ends at the first character at or after it
// that is not inside an identifier (what a window shows of a very long line); the state returned
// is then that of the stop, not of the line's end. With a list and a start index, the characters
// before it are passed over as fast as without a list: the blocks begin at the start, or before it
// where an identifier runs across it, and from there on they are those of the whole line.
std::uint32_t ParseColouredLine(const ColouringDialect& dialect, const LineText& line, std::uint32_t cookie,
                                ColourBlocks* blocks, int stopAt = -1, int colourFrom = 0);

bool IsColouredNumber(std::u16string_view identifier);

// The languages, by the editor's highlighting file type.
const ColouringDialect& CppDialect();
const ColouringDialect& JavaDialect();
const ColouringDialect& OracleDialect();
const ColouringDialect& MySqlDialect();
const ColouringDialect& InterbaseDialect();
const ColouringDialect& VelocisDialect();
const ColouringDialect& PostgreSqlDialect();
const ColouringDialect& MsSqlDialect();
// Null for -1 and every other code.
const ColouringDialect* DialectOfFileType(int fileType);
