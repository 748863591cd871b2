#include "DBUtilities/AOracleUtil.h"
#include "Profiler/DebuggerEvents.h"

namespace {

struct BlockCode {
    int block;
    int package;
};

// The value blocks number the package's commonest failures themselves; other package codes come
// through unchanged.
constexpr BlockCode BlockCodes[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 32}};
constexpr int ValueRead = 1;
// The block itself raised (a name too long for it, say): no package code.
constexpr int BlockRaised = 0;

} // namespace

QString WatchValue::Text() const {
    if (code == ValueRead) {
        return value;
    }
    int packageCode = code;
    for (const BlockCode& mapped : BlockCodes) {
        if (mapped.block == code) {
            packageCode = mapped.package;
        }
    }
    return AOracleUtil::GetVariableErrorText(code == BlockRaised ? -1 : packageCode);
}
