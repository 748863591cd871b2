#include "DBUtilities/TablespaceBlockKinds.h"

#include <algorithm>

namespace TablespaceBlockKinds {

namespace {

constexpr std::array<TablespaceBlockKind, Count> kKinds = {{
    {"TABLE", {255, 128, 128}, 1335, false},
    {"INDEX", {128, 255, 255}, 1336, false},
    {"CLUSTER", {0, 255, 128}, 1337, false},
    {"TEMPORARY", {128, 128, 128}, 1338, false},
    {"ROLLBACK", {0, 0, 255}, 1339, true},
    {"CACHE", {255, 255, 128}, 1340, false},
    {"FREE", {0, 128, 128}, 1341, true},
    {nullptr, {255, 128, 192}, 1342, false},
    {"LOBSEGMENT", {255, 0, 128}, 1343, true},
    {"LOBINDEX", {255, 0, 255}, 1344, true},
}};

} // namespace

const std::array<TablespaceBlockKind, Count>& all() {
    return kKinds;
}

const TablespaceBlockKind& of(const QString& segmentType) {
    const auto* found =
        std::find_if(kKinds.begin(), kKinds.end(), [&segmentType](const TablespaceBlockKind& kind) {
            return kind.segmentType != nullptr && segmentType == QLatin1String(kind.segmentType);
        });
    if (found != kKinds.end()) {
        return *found;
    }
    return *std::find_if(kKinds.begin(), kKinds.end(),
                         [](const TablespaceBlockKind& kind) { return kind.segmentType == nullptr; });
}

} // namespace TablespaceBlockKinds
