#pragma once

#include <QString>

// The program's string: a QString with the searches the grid's editing needs.
class AString : public QString {
public:
    AString() = default;
    AString(const QString& text) : QString(text) {}

    // The index of the last occurrence of the text, or -1 when there is none (also when the text
    // is longer than this string).
    int FindLast(const QString& text) const;
};
