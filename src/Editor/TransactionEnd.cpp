#include "Editor/TransactionEnd.h"

#include "Editor/TransactionStringIds.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <type_traits>

namespace TransactionEnd {

namespace {

struct Lines {
    int committed;
    int rolledBack;
};

// The statement through a cursor that shows its errors; an Oracle failure's and a Velocis
// rollback's error go to the output window instead. Oracle's statements are written as its
// connection writes them.
template <class Cursor, class Connection>
bool ByStatement(AConnection* connection, bool commit, bool failureToOutput, const OutputLine& show) {
    auto* typed = dynamic_cast<Connection*>(connection);
    if (typed == nullptr) {
        return false;
    }
    QString statement = commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK");
    if constexpr (std::is_same_v<Connection, AOracleConnection>) {
        statement = statement.toLower();
    }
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

// The end as the server reports it; every outcome writes one line.
template <class Connection>
bool ByServerState(AConnection* connection, bool commit, const Lines& lines, const OutputLine& show) {
    auto* typed = dynamic_cast<Connection*>(connection);
    if (typed == nullptr) {
        return false;
    }
    const TransactionResult result = typed->EndTransaction(commit);
    using Outcome = TransactionResult::Outcome;
    switch (result.outcome) {
    case Outcome::Ended:
        show(Strings::load(commit ? lines.committed : lines.rolledBack));
        return true;
    case Outcome::RolledBack:
        show(Strings::load(lines.rolledBack));
        return true;
    case Outcome::NothingOpen:
        show(!result.serverText.isEmpty() ? result.serverText
                                          : Strings::load(commit ? TransactionStringId::NothingToCommit
                                                                 : TransactionStringId::NothingToRollBack));
        return true;
    case Outcome::Failed:
        // One output line per line of the server's text.
        for (const QString& line : result.serverText.split(u'\n', Qt::SkipEmptyParts)) {
            show(line);
        }
        return false;
    }
    return false;
}

} // namespace

bool End(AConnection* connection, int dbType, bool commit, const OutputLine& show) {
    bool done = false;
    Lines lines{};
    switch (dbType) {
    case DbType::Oracle:
        // As the connection's own commit and rollback do, but a failure's text (a break, a
        // constraint checked at commit) goes to the output window instead of nowhere.
        done = ByStatement<AOracleCursor, AOracleConnection>(connection, commit, true, show);
        lines = {StringId::OracleCommitted, StringId::OracleRolledBack};
        break;
    case DbType::Velocis:
        done = ByStatement<AVelocisCursor, AVelocisConnection>(connection, commit, !commit, show);
        lines = {StringId::VelocisCommitted, StringId::VelocisRolledBack};
        break;
    case DbType::Interbase:
        done = ByStatement<AInterbaseCursor, AInterbaseConnection>(connection, commit, false, show);
        lines = {StringId::InterbaseCommitted, StringId::InterbaseRolledBack};
        break;
    case DbType::PostgreSQL:
        return ByServerState<APostgreSQLConnection>(
            connection, commit, {StringId::PostgreSQLCommitted, StringId::PostgreSQLRolledBack}, show);
    case DbType::MSSQL:
        return ByServerState<AMSSQLConnection>(connection, commit,
                                               {StringId::MSSQLCommitted, StringId::MSSQLRolledBack}, show);
    case DbType::MySql:
        return ByServerState<AMySqlConnection>(
            connection, commit, {TransactionStringId::MySqlCommitted, TransactionStringId::MySqlRolledBack},
            show);
    default:
        return true;
    }
    if (done) {
        show(Strings::load(commit ? lines.committed : lines.rolledBack));
    }
    return done;
}

bool ServerKnowsOpenTransaction(int dbType) {
    return dbType == DbType::PostgreSQL || dbType == DbType::MSSQL || dbType == DbType::MySql;
}

bool HoldsOpenTransaction(AConnection* connection, int dbType) {
    if (dbType == DbType::PostgreSQL) {
        auto* session = dynamic_cast<APostgreSQLConnection*>(connection);
        return session != nullptr && session->transactions().usersPending(session->GetPGConnection());
    }
    if (dbType == DbType::MSSQL) {
        auto* session = dynamic_cast<AMSSQLConnection*>(connection);
        return session != nullptr && session->TransactionCount() > 0;
    }
    if (dbType == DbType::MySql) {
        auto* session = dynamic_cast<AMySqlConnection*>(connection);
        return session != nullptr && session->InTransaction();
    }
    return false;
}

} // namespace TransactionEnd
