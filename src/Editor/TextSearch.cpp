#include "Editor/TextSearch.h"

#include "Editor/CCrystalTextBuffer.h"

namespace {

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool IsWholeWord(const QString& line, qsizetype at, qsizetype length) {
    return (at == 0 || !IsWordChar(line[at - 1])) &&
           (at + length >= line.size() || !IsWordChar(line[at + length]));
}

Qt::CaseSensitivity Sensitivity(std::uint32_t flags) {
    return (flags & SearchFlag::MatchCase) != 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The first match from the index on that the flags take, each next candidate found by the search.
template <class Search>
int FirstMatch(const QString& line, qsizetype length, int from, std::uint32_t flags, Search search) {
    for (qsizetype at = search(from); at >= 0; at = search(at + 1)) {
        if ((flags & SearchFlag::WholeWord) == 0 || IsWholeWord(line, at, length)) {
            return static_cast<int>(at);
        }
    }
    return -1;
}

} // namespace

int FindInLine(const QString& line, const QString& text, int from, std::uint32_t flags) {
    return FirstMatch(line, text.size(), from, flags,
                      [&](qsizetype at) { return line.indexOf(text, at, Sensitivity(flags)); });
}

int FindInLine(const QString& line, const QStringMatcher& matcher, int from, std::uint32_t flags) {
    return FirstMatch(line, matcher.pattern().size(), from, flags,
                      [&](qsizetype at) { return matcher.indexIn(line, at); });
}

int FindLastInLine(const QString& line, const QString& text, int endAtOrBefore, std::uint32_t flags) {
    qsizetype from = endAtOrBefore - text.size();
    if (from < 0) {
        return -1;
    }
    for (qsizetype at = line.lastIndexOf(text, from, Sensitivity(flags)); at >= 0;
         at = at > 0 ? line.lastIndexOf(text, at - 1, Sensitivity(flags)) : -1) {
        if ((flags & SearchFlag::WholeWord) == 0 || IsWholeWord(line, at, text.size())) {
            return static_cast<int>(at);
        }
    }
    return -1;
}

bool FindInBuffer(const CCrystalTextBuffer& buffer, const QString& text, QPoint start, QPoint blockBegin,
                  QPoint blockEnd, std::uint32_t flags, bool wrap, QPoint& found) {
    if (text.isEmpty() || blockBegin == blockEnd || buffer.GetLineCount() == 0) {
        return false;
    }
    const auto before = [](QPoint a, QPoint b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); };
    if (before(start, blockBegin)) {
        start = blockBegin;
    }
    if ((flags & SearchFlag::Up) != 0) {
        // The last match that ends at or before the start, then the last one of each earlier
        // line, once round from the end of the text.
        const int last = buffer.GetLineCount() - 1;
        for (int pass = 0; pass < (wrap ? 2 : 1); ++pass) {
            const int first = pass == 0 ? start.y() : last;
            const int stop = pass == 0 ? 0 : start.y();
            for (int line = first; line >= stop; --line) {
                const QString chars = buffer.GetLineString(line);
                const int end = pass == 0 && line == start.y() ? start.x() : static_cast<int>(chars.size());
                const int at = FindLastInLine(chars, text, end, flags);
                if (at >= 0) {
                    found = QPoint(at, line);
                    return true;
                }
            }
        }
        return false;
    }
    for (int pass = 0; pass < (wrap ? 2 : 1); ++pass) {
        QPoint position = pass == 0 ? start : blockBegin;
        for (int line = position.y(); line <= blockEnd.y(); ++line) {
            const QString chars = buffer.GetLineString(line);
            const int at = FindInLine(chars, text, line == position.y() ? position.x() : 0, flags);
            if (at < 0) {
                continue;
            }
            if (line == blockEnd.y() && at >= blockEnd.x()) {
                break;
            }
            found = QPoint(at, line);
            return true;
        }
    }
    return false;
}
