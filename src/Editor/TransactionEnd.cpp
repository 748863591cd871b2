#include "Editor/TransactionEnd.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace TransactionEnd {

namespace {

// The connection's own commit or rollback: 1 when it worked; it reports its errors itself.
template <class Connection> int ByConnection(AConnection* connection, bool commit) {
    auto* typed = dynamic_cast<Connection*>(connection);
    if (typed == nullptr) {
        return 0;
    }
    return commit ? typed->Commit() : typed->Rollback();
}

// The statement through a cursor that shows its errors; a Velocis rollback's error goes to the
// output window instead.
template <class Cursor, class Connection>
bool ByStatement(AConnection* connection, bool commit, bool failureToOutput, const OutputLine& show) {
    auto* typed = dynamic_cast<Connection*>(connection);
    if (typed == nullptr) {
        return false;
    }
    QString statement = commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK");
    Cursor cursor(typed, &statement, 1);
    const bool executed = cursor.execute() == 0;
    if (!executed) {
        if (failureToOutput) {
            const QString* error = cursor.GetErrorText();
            show(error != nullptr ? *error : QString());
        } else {
            cursor.display_error();
        }
    }
    cursor.close();
    return executed;
}

} // namespace

void End(AConnection* connection, int dbType, bool commit, const OutputLine& show) {
    bool done = false;
    int committed = 0;
    int rolledBack = 0;
    switch (dbType) {
    case DbType::Oracle:
        done = ByConnection<AOracleConnection>(connection, commit) == 1;
        committed = StringId::OracleCommitted;
        rolledBack = StringId::OracleRolledBack;
        break;
    case DbType::Velocis:
        done = ByStatement<AVelocisCursor, AVelocisConnection>(connection, commit, !commit, show);
        committed = StringId::VelocisCommitted;
        rolledBack = StringId::VelocisRolledBack;
        break;
    case DbType::Interbase:
        done = ByStatement<AInterbaseCursor, AInterbaseConnection>(connection, commit, false, show);
        committed = StringId::InterbaseCommitted;
        rolledBack = StringId::InterbaseRolledBack;
        break;
    case DbType::PostgreSQL:
        done = ByConnection<APostgreSQLConnection>(connection, commit) == 1;
        committed = StringId::PostgreSQLCommitted;
        rolledBack = StringId::PostgreSQLRolledBack;
        break;
    case DbType::MSSQL:
        done = ByConnection<AMSSQLConnection>(connection, commit) == 1;
        committed = StringId::MSSQLCommitted;
        rolledBack = StringId::MSSQLRolledBack;
        break;
    default:
        // MySQL commits every statement itself.
        return;
    }
    if (done) {
        show(Strings::load(commit ? committed : rolledBack));
    }
}

} // namespace TransactionEnd
