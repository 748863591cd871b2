#pragma once

#include <QString>
#include <QStringList>

// The folder of the installed tutorials: the value "Viewlet" of "Software\Korvane", or, when it
// is missing or empty, the folder "viewlet" in the data folder.
namespace TutorialFolder {

QString Path();
// The folder, made when it is missing; false when it cannot be made.
bool Ensure(const QString& folder);
// The three files of a tutorial, in the order they are downloaded: page, viewlet, viewlet page.
QStringList FilesOf(const QString& name);
// The page that plays a tutorial.
QString PageOf(const QString& folder, const QString& name);

} // namespace TutorialFolder
