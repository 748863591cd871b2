#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <QStringList>
#include <optional>

// The statement of the Oracle collection type editor: CREATE TYPE (CREATE OR REPLACE TYPE for the
// type the form loaded) as a varray of a
// given size or as a nested table, of one of the scalar types of the form's list or of an object
// type, optionally as a reference to it. Sizes, lengths and scales are whole numbers; a length
// and a scale go only with the scalar types that take them.
namespace OracleCollectionStatements {

// String id of the refusal of a varray without a size.
inline constexpr int VarraySizeMissing = 9473;

struct Form {
    QString schema;
    bool varray = false;
    QString name;
    QString size; // varrays only
    // The object type's owner; empty for a scalar element.
    QString elementOwner;
    QString elementType;
    bool reference = false;
    QString length;
    QString scale;
    OracleDdlValues::Creation creation = OracleDdlValues::Creation::New;
};

struct Built {
    QString statement;
    // Set when a value cannot go into DDL; nothing is sent then.
    std::optional<OracleDdlValues::Refusal> refusal;
};

Built Create(const Form& form);

// The scalar element types the form offers, in its order.
const QStringList& ScalarTypes();
// Whether a scalar element type takes a length (or precision), and a scale.
bool TakesLength(const QString& type);
bool TakesScale(const QString& type);
// What the Length box shows for a loaded element: the precision of the numeric types, the
// length of the character and RAW types, nothing for the others.
QString ShownLength(const QString& type, const QString& length, const QString& precision);

} // namespace OracleCollectionStatements
