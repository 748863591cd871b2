#include "DBUtilities/AUtil.h"
#include "DBUtilities/RecentFileList.h"
#include "platform/MainFrameAccess.h"
#include "platform/MenuCommandRunner.h"
#include "platform/PictureFiles.h"
#include "platform/TemplateOpeners.h"

#include <QAction>
#include <QMenu>

namespace {

void RunCommand(int commandId) {
    if (MenuCommandRunner* runner = MainFrameAccess::Find<MenuCommandRunner>(); runner != nullptr) {
        runner->ExecuteMenuCommand(commandId);
    }
}

} // namespace

void AUtil::FillRecentFilesMenu(QMenu* submenu) const {
    if (submenu == nullptr) {
        return;
    }
    submenu->clear();
    for (int n = 1; n <= RecentFileList::MaxEntries; ++n) {
        const QString path = GetRecentFile(n);
        if (path.isEmpty()) {
            break;
        }
        // An ampersand in a path is part of the name, not a mnemonic.
        QAction* item = submenu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        const int commandId = RecentFileList::FirstCommand - 1 + n;
        item->setData(commandId);
        QObject::connect(item, &QAction::triggered, item, [commandId] { RunCommand(commandId); });
    }
}

void AUtil::OpenRecentFile(const QString* path) const {
    TemplateOpeners* app = TemplateOpeners::Application();
    if (app == nullptr || path == nullptr) {
        return;
    }
    const qsizetype dot = path->lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : path->mid(dot + 1).toUpper();
    app->OpenTemplate(PictureFiles::IsPictureExtension(extension) ? TemplateKind::Image : TemplateKind::Sql,
                      path);
}
