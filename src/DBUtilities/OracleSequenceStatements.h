#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>

// The statement of the Oracle sequence editor, built from the values of its form. CREATE SEQUENCE
// writes every clause; ALTER SEQUENCE only those whose value differs from the loaded one. The
// numbers go in as typed (an optional minus and at most 28 digits, Oracle's sequence range), and
// a cache holds at least two values.
namespace OracleSequenceStatements {

// String id of the refusal of a cache smaller than two values.
inline constexpr int CacheTooSmall = 9470;
// The most digits of a sequence number.
inline constexpr int MaxDigits = 28;

struct Values {
    QString increment;
    QString start;
    QString minValue; // empty: no minimum
    QString maxValue; // empty: no maximum
    bool cycle = false;
    bool order = false;
    bool cache = false;
    QString cacheSize;
};

struct Form {
    QString schema;
    QString sequence;
    Values values;
    // ALTER: the values as the last load found them.
    Values loaded;
};

struct Built {
    // Empty when an ALTER finds nothing changed.
    QString statement;
    // Set when a value cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);
Built Alter(const Form& form);

// Whether the text is a sequence number: an optional minus and one to 28 digits.
bool IsSequenceNumber(const QString& text);

} // namespace OracleSequenceStatements
