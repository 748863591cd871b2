/*
 * Builds the entries of a project file in two walks over the work bar's tree. Write first has
 * NumberChildren give the nodes numbers in m_numbers, then WriteChildren makes an entry for each
 * node it reaches and adds it to the output. A clone is identified by the number of its source
 * connection node, which may stand later in the tree, so numbering has to be finished before the
 * first entry is made. Both walks skip items without a node and use ChildrenAreWritten to decide
 * whether to go deeper.
 */
#include "Tree/ProjectFileWriter.h"

#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QTreeWidgetItem>

namespace F = ProjectFileFormat;

namespace {

// Trailing spaces are cut from the item's label before the comparison, so a padded label still
// matches. The text is loaded once, at the first call.
bool isPlaceholder(const QTreeWidgetItem* item) {
    static const QString placeholderText = Strings::load(StringId::ErrorLoadingElement);
    QString text = item->text(0);
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text == placeholderText;
}

// A placeholder adds 0, but the walk still goes through its children. A folder with two files and
// a placeholder gives 1 + 1 + 1 + 0 = 3.
int countItems(const QTreeWidgetItem* item) {
    int count = isPlaceholder(item) ? 0 : 1;
    for (int i = 0; i < item->childCount(); ++i) {
        count += countItems(item->child(i));
    }
    return count;
}

const QTreeWidgetItem* nextSibling(const QTreeWidgetItem* constItem) {
    // The lookups take no const item, though they change nothing.
    auto* item = const_cast<QTreeWidgetItem*>(constItem);
    if (const QTreeWidgetItem* parent = item->parent(); parent != nullptr) {
        // Qt returns null for an index past the end, which ends the caller's loop after the last
        // sibling.
        return parent->child(parent->indexOfChild(item) + 1);
    }
    const QTreeWidget* tree = item->treeWidget();
    return tree != nullptr ? tree->topLevelItem(tree->indexOfTopLevelItem(item) + 1) : nullptr;
}

QString classNameOf(const ATreeElement* node) {
    const ATreeRuntimeClass* runtimeClass = node->GetRuntimeClass();
    return runtimeClass != nullptr ? QString::fromLatin1(runtimeClass->m_lpszClassName)
                                   : node->GetClassName();
}

} // namespace

int ProjectFileWriter::CountTreeElement(const QTreeWidgetItem* item) {
    int total = 0;
    for (; item != nullptr; item = nextSibling(item)) {
        total += countItems(item);
    }
    return total;
}

ATreeElement* ProjectFileWriter::FindConnectionRoot(const CWorkBar& workBar, const AConnection* connection) {
    if (connection == nullptr) {
        return nullptr;
    }
    for (ARegisterTree* entry = workBar.GetFirstElement(); entry != nullptr; entry = entry->GetNext()) {
        ATreeElement* node = entry->GetElement();
        // A clone of a connection node shares its connection but is not its source.
        if (node != nullptr && node->GetConnection() == connection && node->GetCloneFlag() == 0 &&
            ConnectionKinds::isConnectionNode(node->GetType())) {
            return node;
        }
    }
    return nullptr;
}

ProjectFileOutput ProjectFileWriter::Write() {
    const QTreeWidgetItem* top = m_workBar.GetTreeCtrl()->topLevelItem(0);
    ProjectFileOutput output(top != nullptr ? top->text(0) : QString());
    if (top == nullptr) {
        return output;
    }
    // Numbers left from an earlier call would shift the new ones, since the next number comes from
    // the size of the map.
    m_numbers.clear();
    NumberChildren(top);
    // The total is counted from the root item, so it includes the root, whose label goes to the
    // output's constructor and not into an entry.
    WriteChildren(top, 1, CountTreeElement(top), output);
    return output;
}

bool ProjectFileWriter::ChildrenAreWritten(const QTreeWidgetItem* item, const ATreeElement* node) const {
    return item->childCount() > 0 && node->GetAlreadyLoaded() != 0;
}

void ProjectFileWriter::NumberChildren(const QTreeWidgetItem* parent) {
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* item = parent->child(i);
        const ATreeElement* node = m_workBar.FindElementByItem(item);
        if (node == nullptr) {
            // Skips the item's whole subtree too, as WriteChildren does.
            continue;
        }
        // The number is taken before the children are visited, so a parent comes before its
        // descendants: A with a loaded child B, followed by C, gives A 1, B 2 and C 3.
        m_numbers.insert(node, static_cast<int>(m_numbers.size()) + 1);
        if (ChildrenAreWritten(item, node)) {
            NumberChildren(item);
        }
    }
}

// The result is empty for a clone whose source isn't registered or got no number, for example
// because it lies below a node whose children aren't loaded.
QString ProjectFileWriter::IdentityOf(const ATreeElement* node) const {
    if (node->GetCloneFlag() == 0) {
        return QString::number(m_numbers.value(node));
    }
    // A clone stands for the connection node whose connection it shares.
    const ATreeElement* source = FindConnectionRoot(m_workBar, node->GetConnection());
    return source != nullptr && m_numbers.contains(source) ? QString::number(m_numbers.value(source))
                                                           : QString();
}

void ProjectFileWriter::WriteChildren(const QTreeWidgetItem* parent, int level, int total,
                                      ProjectFileOutput& output) {
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* item = parent->child(i);
        ATreeElement* node = m_workBar.FindElementByItem(item);
        if (node == nullptr) {
            continue;
        }
        F::Entry entry;
        entry.record.level = level;
        entry.record.expanded = item->isExpanded();
        entry.record.clone = node->GetCloneFlag() != 0;
        entry.record.identity = IdentityOf(node);
        entry.record.total = total;
        entry.record.itemText = item->text(0);
        entry.record.className = classNameOf(node);
        entry.parameters = node->GetStoredParameters();
        output.Add(std::move(entry), node->GetPasswordParameterIndex(), node->UnreadablePassword());
        // Levels start at 1 for the root's children. A node at F::MaxLevel is still written, its
        // children are not.
        if (ChildrenAreWritten(item, node) && level < F::MaxLevel) {
            WriteChildren(item, level + 1, total, output);
        }
    }
}
