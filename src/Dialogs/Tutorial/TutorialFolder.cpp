/*
 * Settles where the tutorials are kept and builds the file names that belong to one; apart from
 * Ensure, nothing here touches the folder itself.
 */
#include "Dialogs/Tutorial/TutorialFolder.h"

#include "Settings/ARegKey.h"
#include "platform/AppContext.h"

#include <QDir>
#include <QStringList>

namespace TutorialFolder {

QString Path() {
    QString folder;
    RegReadString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), QStringLiteral("Viewlet"), folder);
    // A value of nothing but blanks counts as empty.
    if (folder.trimmed().isEmpty()) {
        return QDir(AppContext::GetXMLPath()).filePath(QStringLiteral("viewlet"));
    }
    return folder;
}

bool Ensure(const QString& folder) {
    // Missing parent folders are made too, and an existing folder counts as success.
    return QDir().mkpath(folder);
}

QStringList FilesOf(const QString& name) {
    return {name + QStringLiteral(".html"), name + QStringLiteral(".viewlet"),
            name + QStringLiteral("_viewlet.html")};
}

QString PageOf(const QString& folder, const QString& name) {
    return folder + u'/' + name + QStringLiteral("_viewlet.html");
}

} // namespace TutorialFolder
