#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <QStringList>
#include <optional>

// The statement of the Oracle index editor, built from the values of its form. CREATE INDEX makes
// a B-tree, unique or bitmap index on columns of a table, or an index on an index cluster;
// ALTER INDEX changes the transaction and storage values that differ from the loaded ones.
// A bitmap index and a cluster index take no key compression, and a cluster index is never
// unique; PCTFREE, INITIAL and MINEXTENTS cannot be altered.
namespace OracleIndexStatements {

using Storage = OracleDdlValues::Storage;

struct Form {
    QString schema;
    QString index;
    bool unique = false;
    bool bitmap = false;
    QString table;   // empty for "<none>"
    QString cluster; // empty for "<none>"; a cluster goes before a table
    QStringList columns;
    bool ascending = true;
    bool compress = false;
    QString prefixLength;
    QString tablespace; // empty for "<none>"
    QString bufferPool; // empty for "<none>"
    Storage values;
    // ALTER: the values as the last load found them.
    Storage loaded;
};

struct Built {
    // Empty when an ALTER finds nothing changed.
    QString statement;
    // Set when a value cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);
Built Alter(const Form& form);

} // namespace OracleIndexStatements
