#pragma once

#include <QPoint>
#include <QString>
#include <QStringMatcher>
#include <cstdint>

class CCrystalTextBuffer;

// Search flags of the find operations and dialogs.
namespace SearchFlag {
inline constexpr std::uint32_t MatchCase = 0x01;
inline constexpr std::uint32_t WholeWord = 0x02;
inline constexpr std::uint32_t Up = 0x10;
} // namespace SearchFlag

// The first match at or after the index; with a whole-word search only matches with no letter,
// digit or "_" on either side count. -1 when there is none.
int FindInLine(const QString& line, const QString& text, int from, std::uint32_t flags);
// The same with the text and its case sensitivity in a matcher made once for many lines.
int FindInLine(const QString& line, const QStringMatcher& matcher, int from, std::uint32_t flags);
// The last match that ends at or before the index, or -1.
int FindLastInLine(const QString& line, const QString& text, int endAtOrBefore, std::uint32_t flags);

// Searches the block from the start: downwards the first match from the start on, a match on the
// block's last line only before its end; upwards (SearchFlag::Up) the last match that ends at or
// before the start, then the last match of each earlier line. With wrap the search goes round
// once.
bool FindInBuffer(const CCrystalTextBuffer& buffer, const QString& text, QPoint start, QPoint blockBegin,
                  QPoint blockEnd, std::uint32_t flags, bool wrap, QPoint& found);
