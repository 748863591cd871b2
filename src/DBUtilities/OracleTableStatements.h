#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>
#include <vector>

// The statements of the Oracle table editor, built from the values of its form and its column
// grid. CREATE makes the table, then writes the column comments that are not empty and the table
// comment. ALTER sends one statement per kind of change, in this order: the column clauses (ADD,
// MODIFY), the attributes that differ from the loaded ones, the column comments that differ, the
// table comment when it differs, SET UNUSED for the columns flagged to drop. Oracle takes column
// clauses and table properties in separate ALTER TABLE statements, and refuses INITIAL,
// MINEXTENTS and FREELIST GROUPS there, so they are never sent when altering. A column's type must
// be one of the grid's list (or the type it was loaded with) and the buffer pool one of
// OracleDdlValues::BufferPools(); a cleared default is written DEFAULT NULL.
namespace OracleTableStatements {

// String id of the refusal of a new table without a named column.
inline constexpr int NoColumns = 9546;

enum class Kind { CreateTable, AlterColumns, AlterAttributes, ColumnComment, TableComment, SetUnused };

struct Statement {
    Kind kind;
    QString text;
    // The column a column comment is on, as the grid shows it.
    QString column;
};

// One row of the grid, its texts trimmed.
struct Column {
    // The column as the dictionary holds it now, in the grid's terms.
    struct Current {
        QString type;
        QString length; // as Len shows it (OracleColumnTypes::ShownLength)
        QString scale;
        bool nullable = true;
        QString defaultValue;
        bool inCharacters = false;
    };

    QString name;
    QString type;
    QString length;
    QString scale;
    bool notNull = false;
    QString defaultValue;
    QString comment;
    bool dropFlag = false;
    // None for a column the table does not have.
    std::optional<Current> current;
    // The comment the grid loaded; none for a row added since.
    std::optional<QString> loadedComment;
};

// The texts of the form's fields; an empty text is a field left empty.
struct Attributes : OracleDdlValues::Storage {
    QString comment;
    QString pctUsed;
    QString bufferPool; // empty for "<none>"
};

struct Form {
    QString schema;
    QString table;
    QString tablespace; // empty for "<none>"
    Attributes values;
    // ALTER: the attributes as the last load found them.
    Attributes loaded;
    std::vector<Column> columns;
};

struct Built {
    std::vector<Statement> statements;
    // Set when a value cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);
Built Alter(const Form& form);

} // namespace OracleTableStatements
