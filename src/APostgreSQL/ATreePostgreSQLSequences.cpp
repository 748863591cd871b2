#include "APostgreSQL/ATreePostgreSQLSequences.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLSequenceRoot, SequenceRoot)
ATreePostgreSQLSequenceRoot::ATreePostgreSQLSequenceRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::SequenceRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLSequence, Sequence)
ATreePostgreSQLSequence::ATreePostgreSQLSequence(const QString& schema, const QString& ownerId,
                                                 const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::Sequence, {schema, name, ownerId}) {}
