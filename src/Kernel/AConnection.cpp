/*
 * Supplies what a connection does when its system's class overrides nothing: calls report 0 or
 * stay silent without reaching a server, and a descriptor row fills the fixed fields.
 */
#include "Kernel/AConnection.h"

#include "Kernel/ConnectionHandle.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

AConnection::AConnection(const ConnectionKind& kind)
    : m_dbType(kind.dbType), m_shortDescription(QString::fromLatin1(kind.shortDescription)),
      m_rootElement(kind.rootElement), m_editType(kind.editType), m_browserIcon(kind.browserIcon) {}

AConnection::~AConnection() = default;

// A null connection leaves the weak pointer empty, which counts as expired, so get() answers null.
ConnectionHandle::ConnectionHandle(AConnection* connection)
    : m_connection(connection),
      m_alive(connection != nullptr ? connection->Lifetime() : std::weak_ptr<const void>()) {}

int AConnection::disconnect() {
    return 0;
}

void AConnection::display_error() {}

int AConnection::CheckRunning() {
    return 0;
}

void AConnection::SetMainTitles(const QString& user, const QString& database) {
    const QString fallback = Strings::load(StringId::DefaultServerName);
    m_mainUser = user.isEmpty() ? fallback : user;
    m_mainDatabase = database.isEmpty() ? fallback : database;
}
