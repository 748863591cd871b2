#pragma once

#include <QString>

// The connect command of the system that the option "StartupDatabase" names ("Oracle8i",
// "MySql", ...); 0 for "<none>" or a name the program does not know.
int StartupConnectCommand(const QString& startupDatabase);
