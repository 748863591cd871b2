#include "DBUtilities/AUtil.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ARegisterTree.h"
#include "Tree/ATreeElement.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"

#include <QSet>

void AUtil::UpdateProjectTitle() const {
    if (CWorkBar* workBar = CWorkBar::Instance(); workBar != nullptr) {
        workBar->UpdateProjectTitle();
    }
}

void AUtil::RemoveFolderFromProject(ATreeElement* folder) const {
    if (CWorkBar* workBar = CWorkBar::Instance(); workBar != nullptr) {
        workBar->RemoveFolderFromProject(folder);
    }
}

int AUtil::IsElementConnected() const {
    const CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr && workBar->IsCurrentElementConnected() ? 1 : 0;
}

std::vector<ATreeElement*> AUtil::ConnectionNodes() const {
    std::vector<ATreeElement*> nodes;
    CWorkBar* workBar = CWorkBar::Instance();
    for (const ARegisterTree* entry = workBar != nullptr ? workBar->GetFirstElement() : nullptr;
         entry != nullptr; entry = entry->GetNext()) {
        if (ATreeElement* node = entry->GetElement();
            node != nullptr && ConnectionKinds::isConnectionNode(node->GetType())) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

int AUtil::CountDistinctConnectionTypes() const {
    QSet<int> systems;
    for (ATreeElement* node : ConnectionNodes()) {
        systems.insert(node->GetType());
    }
    return static_cast<int>(systems.size());
}

int AUtil::CheckRootElement(int elementType) const {
    return ConnectionKinds::isConnectionNode(elementType) ? 1 : 0;
}

int AUtil::SelectConnectionOfType(int elementType, int wantedDbType) const {
    const ConnectionKind* current = ConnectionKinds::ofElementType(elementType);
    if (current != nullptr && (wantedDbType == -1 || wantedDbType == current->dbType)) {
        return current->dbType;
    }
    for (ATreeElement* node : ConnectionNodes()) {
        const ConnectionKind* kind = ConnectionKinds::ofElementType(node->GetType());
        if (kind == nullptr || (wantedDbType != -1 && kind->dbType != wantedDbType)) {
            continue;
        }
        if (CWorkBar* workBar = CWorkBar::Instance(); workBar != nullptr && node->GetEntry() != nullptr) {
            workBar->SelectAndMakeCurrent(node->GetEntry());
        }
        return kind->dbType;
    }
    return -1;
}

ATreeElement* AUtil::CreateObjectDynamic(const QString& className) const {
    return CObjRegistry::CreateObject(className);
}

ATreeElement* AUtil::CreateObjectDynamic(const char* className) const {
    return className != nullptr ? CreateObjectDynamic(QString::fromLatin1(className)) : nullptr;
}
