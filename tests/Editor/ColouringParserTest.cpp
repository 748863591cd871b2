#include "Editor/ColouringParser.h"

#include "Editor/LineText.h"

#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>

namespace {

struct Named {
    const char* name;
    const ColouringDialect& dialect;
};

const Named Dialects[] = {
    {"C++", CppDialect()},
    {"Java", JavaDialect()},
    {"Oracle", OracleDialect()},
    {"MySQL", MySqlDialect()},
    {"InterBase", InterbaseDialect()},
    {"Velocis", VelocisDialect()},
    {"PostgreSQL", PostgreSqlDialect()},
    {"MS SQL Server", MsSqlDialect()},
};

const ColouringDialect& ByName(const std::string& name) {
    for (const Named& named : Dialects) {
        if (name == named.name) {
            return named.dialect;
        }
    }
    throw std::invalid_argument(name);
}

// The colour each character is drawn in, one letter per character: N normal, K keyword,
// C comment, D number, S string, P preprocessor.
std::string Colours(const QString& text, const ColourBlocks& blocks) {
    std::string colours;
    for (int i = 0; i < text.size(); ++i) {
        int colour = ColourIndex::NormalText;
        for (const TEXTBLOCK& block : blocks) {
            if (block.m_nCharPos <= i) {
                colour = block.m_nColorIndex;
            }
        }
        switch (colour) {
        case ColourIndex::Keyword:
            colours += 'K';
            break;
        case ColourIndex::Comment:
            colours += 'C';
            break;
        case ColourIndex::Number:
            colours += 'D';
            break;
        case ColourIndex::String:
            colours += 'S';
            break;
        case ColourIndex::Preprocessor:
            colours += 'P';
            break;
        default:
            colours += 'N';
        }
    }
    return colours;
}

// Following the state alone ends the line in the state that colouring it gives.
void ExpectTheStateOfColouring(const Named& named, const QString& text, std::uint32_t in) {
    const LineText line(text);
    ColourBlocks blocks;
    EXPECT_EQ(ParseColouredLine(named.dialect, line, in, nullptr),
              ParseColouredLine(named.dialect, line, in, &blocks))
        << named.name << " from " << in << ": " << text.toStdString();
}

} // namespace

TEST(ColouringParser, ColoursLinesAndCarriesTheState) {
    struct Case {
        std::vector<std::string> dialects;
        QString line;
        std::uint32_t in;
        std::string colours;
        std::uint32_t out;
    };
    const std::vector<std::string> all = {"C++",       "Java",    "Oracle",     "MySQL",
                                          "InterBase", "Velocis", "PostgreSQL", "MS SQL Server"};
    const std::vector<std::string> sql = {"Oracle",  "MySQL",      "InterBase",
                                          "Velocis", "PostgreSQL", "MS SQL Server"};
    const std::vector<std::string> withPreprocessor = {"C++",     "Java",       "Oracle",
                                                       "Velocis", "PostgreSQL", "MS SQL Server"};
    const Case cases[] = {
        {{"Oracle", "PostgreSQL", "MS SQL Server"}, "select x -- note", 0, "KKKKKKNNNCCCCCCC", 0},
        // A block comment over four lines.
        {all, "x /* one", 0, "NNCCCCCC", 0x04},
        {all, "two", 0x04, "CCC", 0x04},
        {all, "", 0x04, "", 0x04},
        {all, "four */ y", 0x04, "CCCCCCCNN", 0},
        // The slash that ends a comment opens no other one.
        {all, "a */* b", 0x04, "CCCCNNN", 0},
        {{"C++", "Java"}, "a *//b", 0x04, "CCCCNN", 0},
        // Strings end with their line unless the line ends with a backslash.
        {{"Oracle"}, "x 'abc", 0, "NNSSSS", 0},
        {{"Oracle"}, "x 'abc\\", 0, "NNSSSSS", 0x10},
        {{"Oracle"}, "def' y", 0x10, "SSSSNN", 0},
        {{"Oracle"}, "a \"q\\\"r\" b", 0, "NNSSSSSSNN", 0},
        {{"MySQL"}, "-- x", 0, "CCCC", 0},
        {{"MySQL"}, "--x", 0, "NNN", 0},
        {{"MySQL"}, "a #", 0, "NNN", 0},
        {{"MySQL"}, "#x", 0, "CC", 0},
        {{"InterBase", "Velocis"}, "a -- b", 0, "NNNNNN", 0},
        {{"C++", "Java"}, "i; // c", 0, "NNNCCCC", 0},
        {sql, "SCOTT.EMP", 0, "NNNNNNNNN", 0},
        {sql, "Select x", 0, "KKKKKKNN", 0},
        {{"Java"}, "Class class", 0, "NNNNNNKKKKK", 0},
        {{"Oracle"}, "SELECT'x'", 0, "NNNNNNSSS", 0},
        {{"Oracle"}, "1.5e3 0x1F 12abc 0X1F", 0, "DDDDDNDDDDNNNNNNNNNNN", 0},
        // A "#" first on the line.
        {withPreprocessor, "  #if x", 0, "NNPPPPP", 0},
        {withPreprocessor, "#x /* y", 0, "PPPCCCC", 0x04},
        {{"MySQL"}, "  #if x", 0, "NNCCCCC", 0},
        {{"InterBase"}, "#x", 0, "NN", 0},
        // A backslash at the end carries a line comment on; an empty line ends every other state.
        {{"Oracle"}, "-- x\\", 0, "CCCCC", 0x01},
        {{"Oracle"}, "more", 0x01, "CCCC", 0},
        {all, "", 0x1F, "", 0x04},
        {all, "", 0x03, "", 0},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.dialects) {
            const ColouringDialect& dialect = ByName(name);
            const LineText line(c.line);
            ColourBlocks blocks;
            EXPECT_EQ(ParseColouredLine(dialect, line, c.in, &blocks), c.out)
                << name << ": " << c.line.toStdString();
            EXPECT_EQ(Colours(c.line, blocks), c.colours) << name << ": " << c.line.toStdString();
            EXPECT_EQ(ParseColouredLine(dialect, line, c.in, nullptr), c.out) << name;
        }
    }
}

TEST(ColouringParser, KeywordListsWithTheirSlipsMended) {
    struct Case {
        const char* dialect;
        std::size_t count;
        std::vector<std::u16string_view> present;
        std::vector<std::u16string_view> absent;
    };
    const Case cases[] = {
        {"C++", 96, {u"class", u"__int64", u"indexdef"}, {u"Class"}},
        {"Java", 47, {u"class", u"synchronized"}, {u"Class", u"CLASS"}},
        {"Oracle",
         482,
         {u"select", u"CLOSE_CACHED_OPEN_CURSORS", u"NLS_SPECIAL_CHARS", u"NOOVERRIDE",
          u"SKIP_UNUSABLE_INDEXES"},
         {u"CLOSED_CACHED_OPEN_", u"CURSORS", u"NOS_SPECIAL_CHARS", u"NOVERIDE", u"SKIM_UNUSABLE_INDEXES"}},
        {"MySQL", 233, {u"longblob", u"ZEROFILL"}, {u"LONGBLOW"}},
        {"InterBase", 267, {u"GEN_ID", u"suspend"}, {u"LIMIT"}},
        {"Velocis", 233, {u"WVARCHAR"}, {u"LIMIT"}},
        {"PostgreSQL",
         498,
         {u"ANALYZE", u"COALESCE", u"IDENTITY", u"UNCOMMITTED", u"TRANSACTIONS_COMMITTED", u"vacuum"},
         {u"ANAYLZE", u"COALLESCE", u"INDENTITY", u"UNCOMITTED", u"TRANSACTIONS_COMMITED"}},
        {"MS SQL Server", 316, {u"END", u"DISK", u"TAPE", u"WAITFOR"}, {u"ENDE", u"FESTPLATTE", u"BAND"}},
    };
    for (const Case& c : cases) {
        const KeywordTable& keywords = ByName(c.dialect).keywords;
        EXPECT_EQ(keywords.Words().size(), c.count) << c.dialect;
        for (std::u16string_view word : c.present) {
            EXPECT_TRUE(keywords.Contains(word))
                << c.dialect << " " << QString::fromStdU16String(std::u16string(word)).toStdString();
        }
        for (std::u16string_view word : c.absent) {
            EXPECT_FALSE(keywords.Contains(word))
                << c.dialect << " " << QString::fromStdU16String(std::u16string(word)).toStdString();
        }
    }
    EXPECT_EQ(DialectOfFileType(7), &PostgreSqlDialect());
    EXPECT_EQ(DialectOfFileType(-1), nullptr);
}

// A line as database dumps write them: many rows, strings with escaped quotes and dashes.
TEST(ColouringParser, ADumpLineEndsInTheSameStateWithOrWithoutBlocks) {
    QString text = QStringLiteral("INSERT INTO `orders` VALUES ");
    for (int row = 0; row < 200; ++row) {
        text +=
            QStringLiteral("(%1,'customer %2','2024-01-01',12.50,'a note with \\'quotes\\' and -- dashes'),")
                .arg(row)
                .arg(row % 7);
    }
    text.back() = u';';
    const LineText line(text);
    for (const Named& named : Dialects) {
        ColourBlocks blocks;
        EXPECT_EQ(ParseColouredLine(named.dialect, line, 0, &blocks),
                  ParseColouredLine(named.dialect, line, 0, nullptr))
            << named.name;
    }
}

// Random lines give ordered blocks and the same state with or without blocks; colouring from a
// start inside the line gives, from the start on, the colours of the whole line (a start inside
// an identifier, a string, a comment or a preprocessor line included).
TEST(ColouringParser, RandomLinesGiveOrderedBlocksAndAKnownState) {
    const QString alphabet = QStringLiteral("ab_.019xX '\"\\/*-# \t\u00E4\u20AC");
    QRandomGenerator random(19);
    for (const Named& named : Dialects) {
        for (int round = 0; round < 2000; ++round) {
            QString text;
            const int length = static_cast<int>(random.bounded(40));
            for (int i = 0; i < length; ++i) {
                text += alphabet[static_cast<int>(random.bounded(alphabet.size()))];
            }
            const auto in = static_cast<std::uint32_t>(random.bounded(0x20));
            const LineText line(text);
            ColourBlocks blocks;
            const std::uint32_t out = ParseColouredLine(named.dialect, line, in, &blocks);
            EXPECT_LE(out, 0x1Fu) << named.name;
            EXPECT_EQ(ParseColouredLine(named.dialect, line, in, nullptr), out) << named.name;
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                EXPECT_GE(blocks[i].m_nCharPos, 0);
                EXPECT_LE(blocks[i].m_nCharPos, length);
                if (i > 0) {
                    EXPECT_LE(blocks[i - 1].m_nCharPos, blocks[i].m_nCharPos) << text.toStdString();
                }
            }
            const std::string colours = Colours(text, blocks);
            for (int start = 1; start <= length; ++start) {
                ColourBlocks part;
                EXPECT_EQ(ParseColouredLine(named.dialect, line, in, &part, -1, start), out);
                ASSERT_FALSE(part.empty());
                EXPECT_LE(part.front().m_nCharPos, start);
                EXPECT_EQ(Colours(text, part).substr(static_cast<std::size_t>(start)),
                          colours.substr(static_cast<std::size_t>(start)))
                    << named.name << " from " << start << ": " << text.toStdString();
            }
        }
    }
}

// Long lines whose quotes, slashes, dashes and hashes stand far apart, as in scripts and dumps:
// following the state alone passes over the quiet stretches and ends where colouring ends.
TEST(ColouringParser, LongLinesEndInTheSameStateWithOrWithoutBlocks) {
    const QString specials = QStringLiteral("'\"\\/*-# \u00E4");
    QRandomGenerator random(7);
    for (const Named& named : Dialects) {
        for (int round = 0; round < 500; ++round) {
            QString text;
            const int length = static_cast<int>(random.bounded(300));
            for (int i = 0; i < length; ++i) {
                text += random.bounded(6) == 0 ? specials[static_cast<int>(random.bounded(specials.size()))]
                                               : QChar(u'a' + static_cast<char16_t>(random.bounded(26)));
            }
            ExpectTheStateOfColouring(named, text, static_cast<std::uint32_t>(random.bounded(0x20)));
        }
    }
}

// Following the state alone goes sixty-four characters at a time. What stands across the edge
// of such a stretch (backslashes before a quote, the two characters of a pair, a quote right at
// the edge) ends the line in the state that colouring gives, in normal text, in a string of
// either kind and in a block comment, in lines of one byte a character and in wide ones (U+0127
// is no quote), as do lines shorter than a stretch.
TEST(ColouringParser, PiecesAcrossTheEdgesOfSixtyFourCharactersEndInTheSameState) {
    const QString pieces[] = {"'",   "\"", "''", "\\'", "\\\\'", "\\\\\\'", "\\\"", "\\\\\"", "--",
                              "-- ", "//", "/*", "*/",  "/*/",   "#x",      "#",    "\\"};
    const QString openings[] = {"", "'", "\"", "/*", "  #"};
    const QString endings[] = {"", " z' \" */", "\u0127"};
    const std::uint32_t cookies[] = {0, ParseCookie::SingleString, ParseCookie::DoubleString,
                                     ParseCookie::BlockComment, ParseCookie::Preprocessor};
    for (const QString& piece : pieces) {
        for (const QString& opening : openings) {
            for (const int edge : {0, 64, 128}) {
                for (int start = std::max(0, edge - 3); start <= edge + 1; ++start) {
                    const int filler = start - static_cast<int>(opening.size());
                    if (filler < 0) {
                        continue;
                    }
                    for (const QString& ending : endings) {
                        for (const Named& named : Dialects) {
                            for (const std::uint32_t in : cookies) {
                                ExpectTheStateOfColouring(
                                    named, opening + QString(filler, u'x') + piece + ending, in);
                            }
                        }
                    }
                }
            }
        }
    }
}

// Long runs of quotes and backslashes, in lines of up to three stretches of sixty-four.
TEST(ColouringParser, RunsOfQuotesAndBackslashesEndInTheSameState) {
    const QString kinds[] = {QStringLiteral("''\\\\\\a"), QStringLiteral("\"'\\\\-/*# a")};
    QRandomGenerator random(64);
    for (const Named& named : Dialects) {
        for (int round = 0; round < 600; ++round) {
            const QString& alphabet = kinds[round % 2];
            QString text;
            const int length = static_cast<int>(random.bounded(200));
            for (int i = 0; i < length; ++i) {
                text += alphabet[static_cast<int>(random.bounded(alphabet.size()))];
            }
            if (round % 3 == 0) {
                text.insert(static_cast<int>(random.bounded(text.size() + 1)), u'\u0127');
            }
            ExpectTheStateOfColouring(named, text, static_cast<std::uint32_t>(random.bounded(0x20)));
        }
    }
}
