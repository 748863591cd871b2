#pragma once

#include "Kernel/MSSQL/DbLibrary.h"

#include <QString>

// A column value of the library as text: character data as it came (UTF-8), everything else
// converted by the library, into room that fits the value.
namespace MSSQLValueText {
void assign(DBPROCESS* process, QString& target, int type, const unsigned char* data, int length);
} // namespace MSSQLValueText
