#pragma once

#include <QString>

// The labels the Oracle tree makes from a catalog row, as the nodes show them.
namespace OracleObjectTitles {

// The type of a column as the tree writes it: the type in lower case, the length of a text, the
// precision and scale of a number, nothing for a date or a long: "number(8,2)", "varchar2(25)".
QString ColumnType(const QString& dataType, const QString& length, const QString& precision,
                   const QString& scale);

// "NAME type(size) not null", or with a blank at the end for a nullable column.
QString Column(const QString& name, const QString& dataType, const QString& length, const QString& precision,
               const QString& scale, const QString& nullable);

// A view's column: only the length is shown, never for a number.
QString ViewColumn(const QString& name, const QString& dataType, const QString& length,
                   const QString& nullable);

// "(Unique)" for a unique index, nothing otherwise.
QString Uniqueness(const QString& uniqueness);

// A trigger in its schema's folder: "NAME (type - event) on Table OWNER.TABLE", type and event in
// lower case, "View" for a trigger on a view.
QString SchemaTrigger(const QString& name, const QString& type, const QString& event,
                      const QString& baseOwner, const QString& baseName, const QString& baseObjectType);

// A trigger in a table's or view's folder: its owner in front when it is not the folder's.
QString FolderTrigger(const QString& folderSchema, const QString& owner, const QString& name,
                      const QString& type, const QString& event);

} // namespace OracleObjectTitles
