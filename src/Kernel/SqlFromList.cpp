/*
 * Picks table names, aliases and select-list qualifiers out of a SQL statement without parsing its
 * grammar. tokenize turns the text into a flat list of words, commas and other tokens with their
 * offsets and parenthesis depth, and drops comments. Read and ReadSelectList each tokenize the
 * statement anew, look for their keyword at depth 0 and walk forward from it; Extract appends what
 * Read found to the caller's lists. No state outlives a call.
 */
#include "Kernel/SqlFromList.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace SqlFromList {

namespace {

enum class Kind { Word, Comma, Other };

struct Token {
    Kind kind;
    QString text; // words: unquoted upper case, quoted as written
    qsizetype position;
    qsizetype end; // just after the token
    int depth;
};

// The dot and the double quote count as word characters, so HR.EMP arrives as one word and the
// readers need not join its parts.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c == u'.' || c == u'"';
}

enum class Opaque { None, Literal, Comment };

// Skips a string literal or a comment starting at i.
Opaque skipOpaque(const QString& s, qsizetype& i) {
    // Moves i past what it skips and leaves it alone when it returns None, so the caller goes on
    // with the same character. A literal without its closing quote runs to the end of the text.
    if (s[i] == u'\'') {
        for (++i; i < s.size(); ++i) {
            if (s[i] == u'\'') {
                if (i + 1 < s.size() && s[i + 1] == u'\'') {
                    ++i;
                } else {
                    ++i;
                    return Opaque::Literal;
                }
            }
        }
        return Opaque::Literal;
    }
    if (s.mid(i, 2) == QLatin1String("--")) {
        const qsizetype end = s.indexOf(u'\n', i);
        i = end < 0 ? s.size() : end;
        return Opaque::Comment;
    }
    if (s.mid(i, 2) == QLatin1String("/*")) {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        i = end < 0 ? s.size() : end + 2;
        return Opaque::Comment;
    }
    return Opaque::None;
}

// A name, with quoted parts such as "Owner"."My Table" kept as written.
QString readWord(const QString& s, qsizetype& i) {
    QString word;
    while (i < s.size() && isWordChar(s[i])) {
        if (s[i] == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? s.size() : end + 1;
            word += s.mid(i, stop - i);
            i = stop;
        } else {
            word += s[i].toUpper();
            ++i;
        }
    }
    return word;
}

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> tokens;
    int depth = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (const Opaque opaque = skipOpaque(s, i); opaque != Opaque::None) {
            if (opaque == Opaque::Literal) {
                tokens.push_back({Kind::Other, QString(), start, i, depth});
            }
            continue;
        }
        if (isWordChar(c)) {
            const QString word = readWord(s, i);
            tokens.push_back({Kind::Word, word, start, i, depth});
            continue;
        }
        // The depth rises before the opening parenthesis is stored and falls after the closing
        // one, so both carry the inner depth: in COUNT(*) the word has depth 0 and the other three
        // tokens have 1.
        if (c == u'(') {
            ++depth;
        }
        tokens.push_back({c == u',' ? Kind::Comma : Kind::Other, QString(c), i, i + 1, depth});
        if (c == u')') {
            // A stray closing parenthesis must not push the depth below 0, or later top-level
            // words would no longer be found at depth 0.
            depth = std::max(0, depth - 1);
        }
        ++i;
    }
    return tokens;
}

// Words that end a FROM list instead of naming an alias.
bool endsList(const QString& word) {
    static const char* const keywords[] = {
        "WHERE", "ORDER", "GROUP", "HAVING", "UNION", "MINUS", "INTERSECT", "CONNECT", "START", "FOR",
        "JOIN",  "INNER", "LEFT",  "RIGHT",  "FULL",  "CROSS", "NATURAL",   "ON",      "USING"};
    return std::any_of(std::begin(keywords), std::end(keywords),
                       [&word](const char* k) { return word == QLatin1String(k); });
}

// Where the name's last part begins, less one: the last "." outside its quoted parts; -1 when
// the name has a single part.
qsizetype lastDotOutsideQuotes(const QString& name) {
    // For "A.B".C the dot between the quotes is passed over and the result is 5.
    qsizetype dot = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'"')
            quoted = !quoted;
        else if (name[i] == u'.' && !quoted)
            dot = i;
    }
    return dot;
}

} // namespace

FromList Read(const QString& statement) {
    FromList list;
    const std::vector<Token> tokens = tokenize(statement);
    // The FROM in EXTRACT(YEAR FROM d) has depth 1 and is passed over.
    const auto from = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == Kind::Word && t.depth == 0 && t.text == QLatin1String("FROM");
    });
    if (from == tokens.end()) {
        return list;
    }
    list.fromPosition = from->position;
    auto it = std::next(from);
    const auto isListWord = [&tokens](std::vector<Token>::const_iterator t) {
        return t != tokens.end() && t->kind == Kind::Word && t->depth == 0 && !endsList(t->text);
    };
    // The list stops at the first entry that is no plain name: FROM a, (SELECT ...) b, c yields A
    // alone.
    while (isListWord(it)) {
        // For "select * from emp e, dept" fromPosition is 9, the tables are EMP and DEPT, the
        // aliases E and an empty string, and firstTableEnd is 19. The empty alias goes in at once
        // so that both lists keep the same length.
        list.tables << it->text;
        list.aliases << QString();
        qsizetype end = it->end;
        ++it;
        // An alias, also after AS.
        if (isListWord(it) && it->text == QLatin1String("AS") && isListWord(std::next(it)))
            ++it;
        if (isListWord(it)) {
            list.aliases.last() = it->text;
            end = it->end;
            ++it;
        }
        if (list.firstTableEnd < 0)
            list.firstTableEnd = end;
        if (it == tokens.end() || it->kind != Kind::Comma || it->depth != 0) {
            break;
        }
        ++it;
    }
    return list;
}

std::vector<SelectItem> ReadSelectList(const QString& statement) {
    std::vector<SelectItem> items;
    const std::vector<Token> tokens = tokenize(statement);
    const auto isWord = [](const Token& t, const char* word) {
        return t.kind == Kind::Word && t.depth == 0 && t.text == QLatin1String(word);
    };
    auto it = std::find_if(tokens.begin(), tokens.end(), [&](const Token& t) { return isWord(t, "SELECT"); });
    if (it == tokens.end())
        return items;
    ++it;
    if (it != tokens.end() && (isWord(*it, "DISTINCT") || isWord(*it, "UNIQUE") || isWord(*it, "ALL")))
        ++it;
    std::vector<Token> item;
    const auto finishItem = [&] {
        SelectItem read;
        // q.* reads as the word "Q." and the star; q.column as one word, maybe with an alias.
        const bool star = (item.size() == 1 && item[0].text == QLatin1String("*")) ||
                          (item.size() == 2 && item[0].kind == Kind::Word && item[0].text.endsWith(u'.') &&
                           item[1].text == QLatin1String("*"));
        // E.NAME, E.NAME N and E.NAME AS N count as columns. E.A + 1 has three tokens too, but its
        // second is not AS, so it gets no qualifier.
        const bool aliased = item.size() == 2 || (item.size() == 3 && item[1].text == QLatin1String("AS"));
        const bool column = !item.empty() && item[0].kind == Kind::Word && item.size() <= 3 &&
                            (item.size() == 1 || (aliased && item.back().kind == Kind::Word));
        read.star = star;
        if (star && item.size() == 2) {
            read.qualifier = item[0].text.chopped(1);
        } else if (!star && column && !item[0].text[0].isDigit()) {
            // HR.EMP.ID gives HR.EMP. A number such as 1.5 is also a word with a dot; the digit
            // test above keeps it out.
            if (const qsizetype dot = lastDotOutsideQuotes(item[0].text); dot > 0)
                read.qualifier = item[0].text.left(dot);
        }
        items.push_back(read);
        item.clear();
    };
    for (; it != tokens.end(); ++it) {
        if (isWord(*it, "FROM"))
            break;
        // A comma inside a call, as in NVL(a, b), has depth 1 and stays in its item. Nothing
        // between two commas still makes an entry, so later items keep their positions.
        if (it->depth == 0 && it->kind == Kind::Comma) {
            finishItem();
            continue;
        }
        item.push_back(*it);
    }
    if (!item.empty())
        finishItem();
    return items;
}

bool Extract(QStringList& tables, QStringList& aliases, const QString& statement) {
    const FromList list = Read(statement);
    if (list.tables.isEmpty()) {
        return false;
    }
    tables << list.tables;
    aliases << list.aliases;
    return true;
}

} // namespace SqlFromList
