#pragma once

#include <QString>

class AMSSQLConnection;

// MS SQL Server lookups that several windows share. Made on the stack for one call; it holds
// nothing.
class AMSSQLUtil {
public:
    // The user that owns the object, trimmed; empty when none or on failure (no message).
    QString GetOwnerOfObject(AMSSQLConnection* connection, const QString* object) const;
    // The statement, trimmed and with its case kept, for reading without locks: a SELECT without
    // the words ORDER and GROUP and without NOLOCK gets " WITH (NOLOCK) " after the first table
    // of its FROM list (and that table's alias). A non-zero lock timeout first sends
    // "SET LOCK_TIMEOUT 1".
    QString AddWithNoLock(AMSSQLConnection* connection, const QString* statement, int lockTimeout) const;
    // The text part of AddWithNoLock, without a connection.
    static QString NoLockForm(const QString& statement);
};
