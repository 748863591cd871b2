// The work bar's registered element list: the live nodes behind the tree's items.
#include "Kernel/ConnectionIds.h"
#include "Tree/ARegisterTree.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/WorkBarHost.h"

#include <QTreeWidgetItem>
#include <algorithm>

ARegisterTree* CWorkBar::RegisterTreeElement(ATreeElement* node, QTreeWidgetItem* item) {
    return m_elements.Register(node, item);
}

void CWorkBar::RegisterTreeElements(std::span<ATreeElement* const> nodes) {
    m_elements.RegisterAll(nodes);
}

void CWorkBar::ReserveTreeElements(std::size_t count) {
    m_elements.Reserve(count);
}

bool CWorkBar::CreateAndRegister(ATreeElement* node, ATreeElement* parent) {
    // A node that failed but made its item (a connection node whose reconnect failed while a
    // project is read) stays, so that the project keeps it and what was saved below it.
    if (!node->Create(m_tree, parent) && node->GetEntry() == nullptr) {
        node->deInitDelete();
        return false;
    }
    RegisterTreeElement(node, node->GetEntry());
    return true;
}

void CWorkBar::UnregisterTreeElement(ATreeElement* node) {
    Q_ASSERT_X(node != nullptr, "WorkBar", "unregistering no node");
    if (node == nullptr || FindRegisteredEntry(node) == nullptr) {
        return;
    }
    // A connection node deletes its connection when it goes. Its clones and anything left below
    // it share that connection and its login strings, so they leave the tree first.
    AConnection* connection = node->GetConnection();
    if (connection != nullptr && node->GetCloneFlag() == 0 &&
        ConnectionKinds::isConnectionNode(node->GetType())) {
        while (ATreeElement* user = m_elements.FindOtherUserOf(connection, node)) {
            DeleteChildElements(user, true, false);
        }
    }
    m_elements.Unregister(node);
}

void CWorkBar::DeleteChildElements(ATreeElement* node, bool withNode, bool notify) {
    Q_ASSERT_X(node != nullptr, "WorkBar", "deleting the children of no node");
    if (node == nullptr) {
        return;
    }
    QTreeWidgetItem* item = node->GetEntry();
    if (item != nullptr && node->GetAlreadyLoaded() != 0) {
        const QList<ARegisterTree*> children = ChildEntries(item);
        if (!RemovesOtherNodes(children)) {
            // No child takes other nodes with it: every child is retired from the list, then all
            // their items leave the tree in one step; the list forgets the nodes and they and
            // their items are deleted over the next turns. Each child is looked up once.
            std::vector<ARegisterTree*> retired;
            retired.reserve(children.size());
            for (qsizetype index = 0; index < children.size(); ++index) {
                ARegisterTree* entry = children[index];
                if (entry == nullptr) {
                    continue;
                }
                ATreeElement* child = entry->GetElement();
                // The entry was found by the child's item: asking the item for it again would
                // look for the tree's model and a pending sort once for each of thousands.
                QTreeWidgetItem* childItem = entry->GetItem();
                const bool loadedBelow = childItem->childCount() > 0 && child->GetAlreadyLoaded() != 0;
                if (loadedBelow) {
                    DeleteChildElements(child, false, notify);
                }
                if (notify) {
                    CloseWindowsOf(child);
                }
                // Its children's going and its windows' closing may have taken the child's entry.
                if ((loadedBelow || notify) && m_elements.FindEntryByItem(childItem) != entry) {
                    continue;
                }
                if (ARegisterTree* retiring = m_elements.Retire(entry); retiring != nullptr) {
                    retired.push_back(retiring);
                }
            }
            QList<QTreeWidgetItem*> items = item->takeChildren();
            m_tree->ForgetDetachedItems(items);
            m_detached.Dispose(std::move(items), std::move(retired));
        }
    }
    while (item != nullptr && item->childCount() > 0 && node->GetAlreadyLoaded() != 0) {
        QTreeWidgetItem* childItem = item->child(0);
        ATreeElement* child = FindElementByItem(childItem);
        if (child != nullptr && childItem->childCount() > 0 && child->GetAlreadyLoaded() != 0) {
            DeleteChildElements(child, withNode, notify);
            continue;
        }
        if (child != nullptr) {
            if (notify) {
                CloseWindowsOf(child);
            }
            UnregisterTreeElement(child);
        }
        m_tree->DeleteElementItem(childItem);
    }
    if (withNode) {
        if (notify) {
            CloseWindowsOf(node);
        }
        UnregisterTreeElement(node);
        m_tree->DeleteElementItem(item);
    }
}

QList<ARegisterTree*> CWorkBar::ChildEntries(const QTreeWidgetItem* item) const {
    QList<ARegisterTree*> children;
    children.reserve(item->childCount());
    const ARegisterTree* previous = nullptr;
    for (int index = 0; index < item->childCount(); ++index) {
        ARegisterTree* entry = m_elements.FindEntryByItemAfter(item->child(index), previous);
        children.append(entry);
        previous = entry != nullptr ? entry : previous;
    }
    return children;
}

bool CWorkBar::RemovesOtherNodes(const QList<ARegisterTree*>& children) {
    // A connection node takes its clones with it, wherever they are.
    return std::any_of(children.begin(), children.end(), [](const ARegisterTree* entry) {
        ATreeElement* child = entry != nullptr ? entry->GetElement() : nullptr;
        return child != nullptr && (ConnectionKinds::isConnectionNode(child->GetType()) ||
                                    child->GetType() <= ATreeElement::TypeLink);
    });
}

void CWorkBar::CloseWindowsOf(ATreeElement* node) const {
    if (WorkBarHost* host = GetHost(); host != nullptr) {
        host->CloseWindowsOfConnection(node);
    }
}

bool CWorkBar::IsCurrentElementConnected() const {
    const ATreeElement* current = GetCurrentElement();
    return current != nullptr && current->GetConnection() != nullptr;
}

void CWorkBar::DestroyRegisteredElements() {
    m_elements.DestroyAll();
}

ATreeElement* CWorkBar::FindTreeElement(const AConnection* connection, int elementType) const {
    return m_elements.FindTreeElement(connection, elementType);
}

ATreeElement* CWorkBar::FindTreeElementOfSchema(const AConnection* connection, int elementType,
                                                const QString& schema) const {
    for (const ARegisterTree* entry = m_elements.GetFirst(); connection != nullptr && entry != nullptr;
         entry = entry->GetNext()) {
        ATreeElement* node = entry->GetElement();
        const QString* nodeSchema = node->GetSchema();
        if (node->GetConnection() == connection && node->GetType() == elementType && nodeSchema != nullptr &&
            *nodeSchema == schema) {
            return node;
        }
    }
    return m_elements.FindTreeElement(connection, elementType);
}

ATreeElement* CWorkBar::FindElementByItem(const QTreeWidgetItem* item) const {
    return m_elements.FindElementByItem(item);
}

ARegisterTree* CWorkBar::FindRegisteredEntry(const ATreeElement* node) const {
    Q_ASSERT_X(node != nullptr, "WorkBar", "looking up no node");
    return m_elements.FindRegisteredEntry(node);
}

void CWorkBar::SetRegisteredItem(const ATreeElement* node, QTreeWidgetItem* item) {
    if (ARegisterTree* entry = m_elements.FindRegisteredEntry(node); entry != nullptr) {
        m_elements.SetItem(entry, item);
    }
}

void CWorkBar::DeInitRegisteredElement(ATreeElement* node) {
    node->deInitElement();
}

void CWorkBar::DestroyRegisteredElement(ATreeElement* node) {
    node->deInitDelete();
}

ATreeElement* CWorkBar::GetSelectedElement() {
    if (ATreeElement* node = FindElementByItem(m_tree->currentItem()); node != nullptr) {
        m_elements.SetCurrent(node);
        node->OnClick();
        m_tree->SelectElementItem(node->GetEntry());
    }
    return m_elements.GetCurrent();
}

void CWorkBar::SetCurrentElement(QTreeWidgetItem* item) {
    if (ATreeElement* node = FindElementByItem(item); node != nullptr) {
        m_elements.SetCurrent(node);
    }
}

void CWorkBar::SelectAndMakeCurrent(QTreeWidgetItem* item) {
    m_tree->SelectElementItem(item);
    SetCurrentElement(item);
}
