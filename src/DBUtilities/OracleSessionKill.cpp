#include "DBUtilities/OracleSessionKill.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "platform/Strings.h"

namespace {

constexpr int SessionNotKilled = 5215;

} // namespace

QStringList KillOracleSessions(AOracleConnection& connection, const QStringList& sids) {
    QStringList refusals;
    for (const QString& sid : sids) {
        AOracleCursor cursor;
        QString session = sid;
        if (cursor.killSession(&connection, &session) == 0) {
            refusals << Strings::fill(Strings::load(SessionNotKilled),
                                      {sid, cursor.GetErrorText()->trimmed()});
        }
    }
    return refusals;
}
