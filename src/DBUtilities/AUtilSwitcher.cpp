#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Kernel/AConnection.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ARegisterTree.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"

#include <QTreeWidgetItem>
#include <vector>

namespace {

// A connection node's title in the switcher: its item text after the first colon.
QString SwitcherTitle(const ATreeElement& node) {
    const QString text = node.GetEntry() != nullptr ? node.GetEntry()->text(0) : QString();
    const qsizetype colon = text.indexOf(u':');
    return (colon > 0 ? text.mid(colon + 1) : text).trimmed();
}

} // namespace

void AUtil::FillConnectionSwitcher(AConnectionSwitcher* switcher, const QString* title) const {
    CWorkBar* workBar = CWorkBar::Instance();
    if (switcher == nullptr || workBar == nullptr)
        return;
    std::vector<ATreeElement*> nodes;
    for (ARegisterTree* entry = workBar->GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        ATreeElement* node = entry->GetElement();
        if (node != nullptr && ConnectionKinds::isConnectionNode(node->GetType()))
            nodes.push_back(node);
    }
    // Without a connection the list keeps what it shows.
    if (nodes.empty())
        return;
    switcher->DeleteAllContent();
    for (ATreeElement* node : nodes)
        switcher->PutIntoSwitcher(node->GetTheIconNo(), SwitcherTitle(*node), node->GetConnection());
    QString wanted = title != nullptr ? *title : QString();
    if (title == nullptr || title->isEmpty()) {
        ATreeElement* selected = workBar->GetSelectedElement();
        AConnection* connection = selected != nullptr ? selected->GetConnection() : nullptr;
        ATreeElement* root = connection != nullptr
                                 ? workBar->FindTreeElement(connection, connection->GetRootElement())
                                 : nullptr;
        if (root == nullptr)
            return;
        wanted = SwitcherTitle(*root);
    }
    // Exact match, the first of equal titles.
    switcher->setCurrentIndex(int(switcher->GetInternalList().indexOf(wanted)));
}

bool AUtil::HoldsConnection(const AConnection* connection) const {
    CWorkBar* workBar = CWorkBar::Instance();
    if (workBar == nullptr || connection == nullptr)
        return false;
    for (ARegisterTree* entry = workBar->GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        ATreeElement* node = entry->GetElement();
        if (node != nullptr && node->GetConnection() == connection &&
            ConnectionKinds::isConnectionNode(node->GetType()))
            return true;
    }
    return false;
}
