#pragma once

#include "DBUtilities/OracleMonitorTable.h"

#include <QString>
#include <array>

// The kinds of block the tablespace block map tells apart, by the segment type of the extent
// that holds the block (FREE for free space), with each one's colour and legend label.
struct TablespaceBlockKind {
    const char* segmentType; // null for any other type
    OracleMonitor::Rgb colour;
    int labelId; // the legend label's control and text
    bool whiteText;
};

namespace TablespaceBlockKinds {

inline constexpr int Count = 10;

const std::array<TablespaceBlockKind, Count>& all();
// The kind of the segment type, compared exactly; any other type is the unknown kind.
const TablespaceBlockKind& of(const QString& segmentType);

} // namespace TablespaceBlockKinds
