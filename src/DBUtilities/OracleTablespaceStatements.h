#pragma once

#include "DBUtilities/BoundStatement.h"

#include <QString>
#include <optional>

// The statements of the tablespace size chart and the block map. The block map's names and file
// numbers are values bound to placeholders, never part of the text.
namespace OracleTablespaceStatements {

using Bound = BoundStatement;

// Per tablespace: name, status, megabytes its segments use (3 decimals) and megabytes of its
// segments and free extents together (whole megabytes), counted from bytes whatever the block
// size.
QString SizeChart();

Bound DataFiles(const QString& tablespace);
Bound Status(const QString& tablespace);
Bound BlockCount(const QString& fileName);
Bound FileNumber(const QString& fileName);
// The extent statements of a data file by its number; none when the number is not all digits.
std::optional<Bound> ExtentCount(const QString& fileNumber);
std::optional<Bound> Extents(const QString& fileNumber);

} // namespace OracleTablespaceStatements
