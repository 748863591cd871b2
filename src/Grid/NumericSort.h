#pragma once

#include <QStringView>
#include <optional>

// The order of a numeric column: texts that are numbers (a sign, digits with at most one point,
// an exponent) by their value and before every other text, the other texts by text.
namespace NumericSort {

std::optional<double> valueOf(QStringView text);
// Below 0 when left goes first, 0 when they are equal, above 0 when right goes first.
int compare(QStringView left, QStringView right);

} // namespace NumericSort
