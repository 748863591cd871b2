#pragma once

#include <QString>
#include <QStringList>

// The program's own command-line options. "-TRACE" (any case) switches tracing on; "-OPEN"
// takes the next argument, whole, as a path: a ".kvn" file opens as a project, anything else
// as a document. Options may come in any order. Flags such as "/dde" (a "/" word without a
// further "/" or a dot) are ignored. Of the other arguments, a ".kvn" file is the project (so the
// desktop entry opens projects) and the first other one names a document for an SQL editor.
struct CommandLine {
    bool trace = false;
    QString project;
    QString document;

    // True for a path whose extension is ".kvn" in any case.
    static bool IsProjectPath(const QString& path);
    // The arguments after the program path.
    static CommandLine Parse(const QStringList& arguments);
};
