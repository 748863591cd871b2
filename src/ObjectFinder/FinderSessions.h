#pragma once

#include <memory>

class AConnection;
class CatalogSession;

// How the finder reads a catalog on a connection: the system's catalog session, made by the
// application for each system whose pages search (the sessions live with the tree's nodes).
namespace FinderSessions {

using Maker = std::unique_ptr<CatalogSession> (*)(AConnection& connection);

void Register(int dbType, Maker maker);
// A new session on the connection; null for a system without one.
std::unique_ptr<CatalogSession> Open(int dbType, AConnection& connection);

} // namespace FinderSessions
