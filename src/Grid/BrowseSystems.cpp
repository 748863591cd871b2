/*
 * Picks the browse steps that fit a connection's database type and hands them the connection and
 * the context. The caller owns the result and must expect null, which comes back for a missing
 * connection, a type code that differs from the connection's own and a code without a case.
 */
#include "Grid/BrowseInterbase.h"
#include "Grid/BrowseMSSQL.h"
#include "Grid/BrowseMySql.h"
#include "Grid/BrowseOracle.h"
#include "Grid/BrowsePostgreSQL.h"
#include "Grid/BrowseSystem.h"
#include "Grid/BrowseVelocis.h"
#include "Kernel/ConnectionIds.h"

std::unique_ptr<BrowseSystem> MakeBrowseSystem(int dbType, AConnection* connection, BrowseContext context) {
    // The casts below check nothing at run time, so the code must match the connection's own type
    // first; otherwise one client's connection would be used as another's.
    if (!connection || connection->GetDBType() != dbType)
        return nullptr;
    switch (dbType) {
    case DbType::Oracle:
        return std::make_unique<BrowseOracle>(static_cast<AOracleConnection*>(connection),
                                              std::move(context));
    case DbType::MySql:
        return std::make_unique<BrowseMySql>(static_cast<AMySqlConnection*>(connection), std::move(context));
    case DbType::Velocis:
        return std::make_unique<BrowseVelocis>(static_cast<AVelocisConnection*>(connection),
                                               std::move(context));
    case DbType::Interbase:
        return std::make_unique<BrowseInterbase>(static_cast<AInterbaseConnection*>(connection),
                                                 std::move(context));
    case DbType::PostgreSQL:
        return std::make_unique<BrowsePostgreSQL>(static_cast<APostgreSQLConnection*>(connection),
                                                  std::move(context));
    case DbType::MSSQL:
        return std::make_unique<BrowseMSSQL>(static_cast<AMSSQLConnection*>(connection), std::move(context));
    default:
        return nullptr;
    }
}
