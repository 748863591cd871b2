#include "APostgreSQL/ATreePostgreSQLViews.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLViewRoot, ViewRoot)
ATreePostgreSQLViewRoot::ATreePostgreSQLViewRoot(const QString& schema, const QString& ownerId)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::ViewRoot, {schema, {}, ownerId}) {}

KORVANE_POSTGRESQL_NODE(ATreePostgreSQLView, View)
ATreePostgreSQLView::ATreePostgreSQLView(const QString& schema, const QString& ownerId, const QString& name)
    : ATreePostgreSQLElement(PostgreSQLNodeRows::View, {schema, name, ownerId}) {}
