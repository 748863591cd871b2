#include "DBUtilities/AUtil.h"
#include "DBUtilities/SqlFromList.h"

bool AUtil::ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement) const {
    return SqlFromList::Extract(tables, aliases, statement);
}
