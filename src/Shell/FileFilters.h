#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The file-type entries of the program's file prompts: for projects the one project entry; for
// source files the SQL editor's own entry, "Supported Documents (...)" with every switched-on
// type's patterns, each switched-on type ("SourceType" options of the preferences) and
// "All files (*.*)".
struct FileFilter {
    QString label;
    QString patterns; // separated by semicolons
};

// The options are the preference store's option strings (null: every type off).
std::vector<FileFilter> SourceFileFilters(const QString* options);
std::vector<FileFilter> ProjectFileFilters();
// "label (patterns)" lines as file dialogs take them; shown with the details hidden.
QStringList FilterLines(const std::vector<FileFilter>& filters);
