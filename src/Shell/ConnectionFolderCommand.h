#pragma once

#include <QString>

class APreferences;
class WorkBarActions;

// The connection folder command: the folder opens on the page of the start-up database, and a
// stored login chosen in it becomes a new connection node of its system.
namespace ConnectionFolderCommand {

// The page the folder opens on for the option "StartupDatabase": the system it names, else the
// Oracle page.
int StartPage(const QString& startupDatabase);

// Runs the folder; inserts the chosen login, if any, and clears the choice.
void OnConnectionFolder(WorkBarActions& workBar, APreferences& store);

} // namespace ConnectionFolderCommand
