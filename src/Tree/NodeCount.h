#pragma once

#include <QString>

// The child count a node shows behind its label: "Tables [3]".
namespace NodeCount {

// The label with the count, or the label alone for a count of 0 or less.
QString WithCount(const QString& label, int count);

// The label without the count that was shown: only a trailing " [n]" of that very count is
// removed, so a label that itself holds brackets keeps them.
QString LabelOf(const QString& text, int shownCount);

} // namespace NodeCount
