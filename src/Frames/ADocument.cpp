#include "Frames/ADocument.h"

#include "Frames/CMDIClient.h"
#include "Frames/DocumentArea.h"
#include "TabView/CViewManager.h"
#include "platform/MainFrameAccess.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QFile>

bool ADocument::OnNewDocument() {
    UnblockTab();
    return true;
}

bool ADocument::OnOpenDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::showMessage(QCoreApplication::translate("ADocument", "The file %1 cannot be opened:\n%2")
                                    .arg(path, file.errorString()));
        return false;
    }
    UnblockTab();
    return true;
}

void ADocument::UnblockTab() {
    const DocumentArea* area = MainFrameAccess::Find<DocumentArea>();
    CMDIClient* client = area != nullptr ? area->GetMDIClient() : nullptr;
    if (client != nullptr && client->GetViewManager() != nullptr) {
        client->GetViewManager()->UnblockTab();
    }
}
