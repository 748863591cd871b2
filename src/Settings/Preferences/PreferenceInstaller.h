#pragma once

#include <QString>

// Where the preference file lives: "preference.xml" in the data folder, with one separator
// whether or not the folder ends with one.
QString PreferenceFilePath(const QString& folder);

// First start: copies the installed preference file (the resource ":/preference.xml") into the
// folder, made when missing, unless the folder has a preference file already. False when the
// folder is empty or the file could not be written.
bool InstallDefaultPreferences(const QString& folder);
