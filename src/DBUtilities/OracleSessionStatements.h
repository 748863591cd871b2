#pragma once

#include "DBUtilities/BoundStatement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The statements of the Oracle session manager, its session sheet with the custom statistic set
// and the lock manager. Session numbers, hash values, resource ids, object numbers and names
// reach the server only as bound values; a number that is not decimal sends no statement.
namespace OracleSessionStatements {

// A statistic class of the sheet's category box and the class code it selects (256: any).
struct StatisticClass {
    const char* name;
    int code;
};
// The nine categories in the box's order, "User" first, "Other" and "All" last.
std::span<const StatisticClass> StatisticClasses();
// The two cursor modes of the sheet's cursor page.
QStringList CursorModes();

// The nine columns sid to type of every session.
QString SessionList();
// Describes only: whether the session may read the session view.
QString RightsCheck();
// The 44 columns of the session's row, and the names the sheet shows them under.
BoundStatement General(const QString& sid);
QStringList GeneralRowNames();
// Name and value of the session's statistics of the category; none for an unknown category.
std::optional<BoundStatement> Statistics(const QString& sid, const QString& category);
// The hash of the statement the session runs, the hashes of its open cursors, a hash's text.
BoundStatement CurrentCursorHash(const QString& sid);
BoundStatement OpenCursorHashes(const QString& sid);
BoundStatement SqlText(const QString& hash);
// The statistic names of a class, in statistic number order.
BoundStatement StatisticNames(const QString& className);

// The fifteen columns username to object_id of every lock.
QString LockList();
// The resources some session waits for, as id1 and id2: one statement per listing.
QString WaitedResources();
// The lock requests of a waiting session, the sessions waiting for a resource, and an object's
// owner, name and type; none when a number is not decimal.
std::optional<BoundStatement> WaiterDetail(const QString& sid);
std::optional<BoundStatement> Waiters(const QString& id1, const QString& id2);
std::optional<BoundStatement> ObjectData(const QString& objectId);
// Number, owner, name and type of every object some session has locked: the objects of one
// listing in one statement.
QString LockedObjects();

} // namespace OracleSessionStatements
