#include "platform/ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace ModuleLibrary {

QFunctionPointer Resolve(const QString& fileName, const char* function) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {programFolder.path(), programFolder.filePath(QStringLiteral(KORVANE_INSTALLED_MODULES)),
          QStringLiteral(KORVANE_BUILD_MODULES)}) {
        // QLibrary leaves the module loaded when it goes.
        if (const QFunctionPointer found = QLibrary(QDir(folder).filePath(fileName)).resolve(function);
            found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace ModuleLibrary
