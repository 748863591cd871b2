#pragma once

#include <QString>
#include <optional>
#include <vector>

// A report's column layout as the settings keep it: the active columns in display order with
// their widths, written "column:width" and separated by commas ("0:30,1:100,3:80").
struct ReportLayoutColumn {
    int column;
    int width;
};

namespace ReportLayout {
// The layout of the text, or nothing when it is not of that form or names a column outside
// 0 to columns - 1 (or one twice).
std::optional<std::vector<ReportLayoutColumn>> Parse(const QString& text, int columns);
} // namespace ReportLayout
