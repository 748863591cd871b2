#pragma once

#include "DBUtilities/GeneratedText.h"

#include <QString>
#include <optional>

class AConnection;

// The SELECT with which a table is opened in a browse window, and the system and colouring of
// that window. Owner, table and column names go into the statement quoted for the connection's
// dialect, so that no name can change what the statement does.
namespace BrowseStatement {

using GeneratedText::LineBreak;

struct Settings {
    int dbType;
    int fileType; // highlighting file type of the window's editor
};

struct Result {
    QString statement;
    // The browse window's system and colouring; none when they must stay as they are.
    std::optional<Settings> settings;
    // A string id to show as an error box; 0 for none.
    int errorMessageId = 0;
    // A text for the output window; empty for none.
    QString outputLine;
};

// The statement for the table of the connection's system; with listColumns the columns are read
// by describing the plain statement. Whatever fails, the plain statement is the answer.
Result Generate(AConnection* connection, const QString& owner, const QString& table, bool listColumns);

} // namespace BrowseStatement
