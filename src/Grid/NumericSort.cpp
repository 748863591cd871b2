/*
 * Orders two texts by value when both are numbers and by characters otherwise. The form is checked
 * before the conversion, so "10" sorts after "9" while words stay out of the numeric group.
 */
#include "Grid/NumericSort.h"

#include <QString>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// True when the text, without blanks around it, has the form of a number.
bool looksNumeric(QStringView text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    if (i < size && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < size; ++i) {
        if (isDigit(text[i]))
            ++digits;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    // Rejects an empty text, a lone sign and a lone point.
    if (digits == 0)
        return false;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < size && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < size && isDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == size;
}

} // namespace

namespace NumericSort {

std::optional<double> valueOf(QStringView text) {
    text = text.trimmed();
    if (!looksNumeric(text))
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A well-formed number too large for a double, such as "1e999", fails here and is ordered as
    // text.
    return ok ? std::optional<double>(value) : std::nullopt;
}

int compare(QStringView left, QStringView right) {
    const std::optional<double> a = valueOf(left);
    const std::optional<double> b = valueOf(right);
    if (a && b)
        return *a < *b ? -1 : (*b < *a ? 1 : 0);
    if (a)
        return -1;
    if (b)
        return 1;
    // The texts are compared untrimmed, so leading blanks count here though they don't for
    // numbers.
    return left.compare(right);
}

} // namespace NumericSort
