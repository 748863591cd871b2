/*
 * Keeps what follows the last slash, so "a/" gives an empty text.
 */
#include "Tree/ProjectNodeKinds.h"

namespace ProjectNodeKinds {

QString LastPathPart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 0 ? path.mid(slash + 1) : path;
}

} // namespace ProjectNodeKinds
