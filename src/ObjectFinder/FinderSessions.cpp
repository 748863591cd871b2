#include "ObjectFinder/FinderSessions.h"

#include "Tree/CatalogSession.h"

#include <map>

namespace {

std::map<int, FinderSessions::Maker>& Makers() {
    static std::map<int, FinderSessions::Maker> makers;
    return makers;
}

} // namespace

namespace FinderSessions {

void Register(int dbType, Maker maker) {
    Makers()[dbType] = maker;
}

std::unique_ptr<CatalogSession> Open(int dbType, AConnection& connection) {
    const auto it = Makers().find(dbType);
    return it != Makers().end() ? it->second(connection) : nullptr;
}

} // namespace FinderSessions
