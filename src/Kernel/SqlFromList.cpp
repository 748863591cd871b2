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
    int depth;
};

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c == u'.' || c == u'"';
}

enum class Opaque { None, Literal, Comment };

// Skips a string literal or a comment starting at i.
Opaque skipOpaque(const QString& s, qsizetype& i) {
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
                tokens.push_back({Kind::Other, QString(), start, depth});
            }
            continue;
        }
        if (isWordChar(c)) {
            tokens.push_back({Kind::Word, readWord(s, i), start, depth});
            continue;
        }
        if (c == u'(') {
            ++depth;
        }
        tokens.push_back({c == u',' ? Kind::Comma : Kind::Other, QString(c), i, depth});
        if (c == u')') {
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

} // namespace

FromList Read(const QString& statement) {
    FromList list;
    const std::vector<Token> tokens = tokenize(statement);
    const auto from = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == Kind::Word && t.depth == 0 && t.text == QLatin1String("FROM");
    });
    if (from == tokens.end()) {
        return list;
    }
    list.fromPosition = from->position;
    auto it = std::next(from);
    while (it != tokens.end() && it->kind == Kind::Word && it->depth == 0 && !endsList(it->text)) {
        list.tables << it->text;
        list.aliases << QString();
        ++it;
        if (it != tokens.end() && it->kind == Kind::Word && it->depth == 0 && !endsList(it->text)) {
            list.aliases.last() = it->text;
            ++it;
        }
        if (it == tokens.end() || it->kind != Kind::Comma || it->depth != 0) {
            break;
        }
        ++it;
    }
    return list;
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
