/*
 * Answers each catalog lookup by building a reader for that one call and giving it a callback that
 * runs statements through a cursor on the caller's connection. The reader passes a flag with every
 * statement, and the callback turns it into showing or keeping the error.
 */
#include "DBUtilities/AInterbaseUtil.h"

#include "DBUtilities/CursorQuery.h"
#include "DBUtilities/InterbaseCatalogReader.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"

namespace {

// The lookups through the program's cursor on the connection.
InterbaseCatalogReader readerOn(AInterbaseConnection* connection) {
    // The lambda holds the bare connection pointer, so a reader must not outlive the connection;
    // each one here is a temporary.
    return InterbaseCatalogReader([connection](const QString& statement, int columns, bool show) {
        return RunQuery<AInterbaseCursor>(connection, statement, columns, show ? ShowErrors : KeepErrors);
    });
}

QString text(const QString* value) {
    return value != nullptr ? *value : QString();
}

} // namespace

QString AInterbaseUtil::FormColumnName(AInterbaseConnection* connection, const QString* table,
                                       const QString* column) const {
    return readerOn(connection).FormColumnName(text(table), text(column));
}

QString AInterbaseUtil::ReadTableFromIndex(AInterbaseConnection* connection, const QString* index) const {
    return readerOn(connection).ReadTableFromIndex(text(index));
}

QString AInterbaseUtil::ReadIndexFromConstraint(AInterbaseConnection* connection,
                                                const QString* constraint) const {
    return readerOn(connection).ReadIndexFromConstraint(text(constraint));
}
