#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Kernel/AConnection.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"

#include <QTreeWidgetItem>
#include <algorithm>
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
    const std::vector<ATreeElement*> nodes = ConnectionNodes();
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
    const std::vector<ATreeElement*> nodes = ConnectionNodes();
    return connection != nullptr && std::any_of(nodes.begin(), nodes.end(), [connection](ATreeElement* node) {
               return node->GetConnection() == connection;
           });
}
