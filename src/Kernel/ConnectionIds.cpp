/*
 * Finds the descriptor row that a code, name or command belongs to by walking All and returning
 * the first match. The rows are constants, so a returned pointer stays valid and is not to be
 * freed.
 */
#include "Kernel/ConnectionIds.h"

namespace ConnectionKinds {

namespace {

template <class Matches> const ConnectionKind* find(Matches matches) {
    for (const ConnectionKind* kind : All) {
        if (matches(*kind)) {
            return kind;
        }
    }
    return nullptr;
}

} // namespace

const ConnectionKind* ofDbType(int dbType) {
    return find([dbType](const ConnectionKind& kind) { return kind.dbType == dbType; });
}

// Both ends of a range belong to it: 299 finds Oracle, 300 MySQL, and 800 nothing.
const ConnectionKind* ofElementType(int elementType) {
    return find([elementType](const ConnectionKind& kind) {
        return elementType >= kind.firstElement && elementType <= kind.lastElement;
    });
}

const ConnectionKind* ofRootClass(const QString& className) {
    return find(
        [&className](const ConnectionKind& kind) { return className == QLatin1String(kind.rootClassName); });
}

// The match is exact and case-sensitive: "Oracle8i" finds a row, "Oracle" does not.
const ConnectionKind* ofStartupName(const QString& name) {
    return find([&name](const ConnectionKind& kind) { return name == QLatin1String(kind.startupName); });
}

const ConnectionKind* ofConnectCommand(int commandId) {
    return find([commandId](const ConnectionKind& kind) { return kind.connectCommand == commandId; });
}

const ConnectionKind* ofSqlEditorCommand(int commandId) {
    return find([commandId](const ConnectionKind& kind) { return kind.sqlEditorCommand == commandId; });
}

// A root code need not start its range: 100 finds Oracle's row but is not its connection node, 120
// is.
bool isConnectionNode(int elementType) {
    const ConnectionKind* kind = ofElementType(elementType);
    return kind != nullptr && kind->rootElement == elementType;
}

} // namespace ConnectionKinds
