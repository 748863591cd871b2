#include "DBUtilities/AUtil.h"
#include "Kernel/ConnectionIds.h"
#include "Shell/CMainFrame.h"
#include "Tree/ATreeElement.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <algorithm>
#include <iterator>

void AUtil::UpdateProjectTitle() const {
    CWorkBar* workBar = CWorkBar::Instance();
    CMainFrame* frame = workBar != nullptr ? workBar->GetMainFrame() : nullptr;
    if (frame == nullptr) {
        return;
    }
    const QString title = frame->windowTitle();
    const qsizetype bracket = title.indexOf(u'[');
    const QString name = workBar->GetProjectName().isEmpty() ? Strings::load(StringId::UnnamedProject)
                                                             : workBar->GetProjectName();
    const QString unsaved = workBar->IsProjectSaved() == 0 ? QStringLiteral(" *") : QString();
    const QString newTitle = (bracket >= 0 ? title.left(bracket) : QString()) + u'[' + name + unsaved + u']';
    if (!title.startsWith(newTitle)) {
        frame->setWindowTitle(newTitle);
    }
}

void AUtil::RemoveFolderFromProject(ATreeElement* folder) const {
    CWorkBar* workBar = CWorkBar::Instance();
    if (workBar == nullptr || folder == nullptr) {
        return;
    }
    workBar->DeleteChildElements(folder, true, false);
    workBar->SetProjectSaved(0);
    UpdateProjectTitle();
}

int AUtil::CheckRootElement(int elementType) const {
    static constexpr int connectionNodes[] = {
        ConnectionKinds::Oracle.rootElement,     ConnectionKinds::MySql.rootElement,
        ConnectionKinds::Velocis.rootElement,    ConnectionKinds::Interbase.rootElement,
        ConnectionKinds::PostgreSQL.rootElement, ConnectionKinds::MSSQL.rootElement,
    };
    return std::find(std::begin(connectionNodes), std::end(connectionNodes), elementType) !=
                   std::end(connectionNodes)
               ? 1
               : 0;
}

ATreeElement* AUtil::CreateObjectDynamic(const QString& className) const {
    const ATreeRuntimeClass* record = nullptr;
    if (className.isEmpty() || !CObjRegistry::GetRuntimeClass(className, record)) {
        return nullptr;
    }
    return record->CreateObject();
}

ATreeElement* AUtil::CreateObjectDynamic(const char* className) const {
    return className != nullptr ? CreateObjectDynamic(QString::fromLatin1(className)) : nullptr;
}
