#pragma once

class ATreeElement;
class OutputWindow;

// The create-database command on a node of a MySQL connection: the name is asked for, the
// database created through the node's connection, the outcome written to the output window, and
// the node refreshed whether or not the database was made.
namespace CreateDatabaseCommand {

void OnCreateDatabase(ATreeElement& node, OutputWindow& output);

} // namespace CreateDatabaseCommand
