#pragma once

#include <QString>

// Small rules of the application object that need no state.
namespace AppRules {

// The DB type code of an element type code by its hundreds: 100-299 Oracle (1), 300s MySQL (2),
// 400s Velocis (3), 500s InterBase (4), 600s PostgreSQL (5), 700s MS SQL Server (6); else -1.
int ElementTypeToDBType(int type);

// The splash window's version label: "Internal" before " Release " when the version does not
// end in a digit (also when it is empty).
QString ReleaseLabel(const QString& fileVersion, const QString& internalPrefix);

} // namespace AppRules
