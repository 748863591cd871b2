#pragma once

#include <QString>

class AMSSQLError;

// The texts the connection and the cursor compose from the error record.
namespace MSSQLMessages {

// The server's message with a "Server : " and a "Procedure : " line where they are known.
QString serverMessage(const AMSSQLError& record);
// "No: %i - %s %s" for an error with an operating-system part, "No: %i - %s" for one of the
// library alone. Which of the two wins when both are recorded differs between the connection
// (the operating-system part) and the cursor (the library's).
enum class Prefer { OsError, LibraryError };
QString libraryError(const AMSSQLError& record, Prefer prefer);
// The cursor's report: "No: %i " and the server message, else the library error; empty when
// nothing is recorded.
QString cursorReport(const AMSSQLError& record);

} // namespace MSSQLMessages
