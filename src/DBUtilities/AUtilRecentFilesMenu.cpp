#include "DBUtilities/AUtil.h"
#include "DBUtilities/RecentFileList.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "platform/PictureFiles.h"

#include <QAction>
#include <QMenu>

namespace {

void RunCommand(int commandId) {
    CKorvaneApp* app = CKorvaneApp::Instance();
    CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
    if (frame != nullptr && frame->GetCommandRouter() != nullptr) {
        frame->GetCommandRouter()->Execute(commandId);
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
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (app == nullptr || path == nullptr) {
        return;
    }
    const qsizetype dot = path->lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : path->mid(dot + 1).toUpper();
    app->OpenTemplate(PictureFiles::IsPictureExtension(extension) ? TemplateKind::Image : TemplateKind::Sql,
                      path);
}
