#pragma once

class ATreeElement;
class OutputWindow;

// The create-database command on a node of a MySQL connection: the name is asked for, the
// database created on the connection's worker as the node's command (grey meanwhile, Escape in
// the tree breaks it at the server), then the outcome written to the output window, and the node
// refreshed whether or not the database was made.
namespace CreateDatabaseCommand {

void OnCreateDatabase(ATreeElement& node, OutputWindow& output);

} // namespace CreateDatabaseCommand
