// Files and folders dropped on the work tree from the desktop: each file becomes a file link, each
// folder a folder node holding its contents, under the project root or a folder.
#include "Tree/ATreeElement.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/FolderEntries.h"
#include "platform/EscapeKey.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <optional>

namespace {

// The wait cursor, with the tree not redrawn, while dropped files become nodes. It is one state
// however deep the folders nest, and it is lifted while the user answers a question.
class BusyTree {
public:
    explicit BusyTree(QWidget* tree) : m_tree(tree) {
        if (depth++ == 0) {
            Begin(tree);
        }
    }
    ~BusyTree() {
        if (--depth == 0) {
            End(m_tree);
        }
    }
    BusyTree(const BusyTree&) = delete;
    BusyTree& operator=(const BusyTree&) = delete;

    int Ask(int stringId) const {
        End(m_tree);
        const int answer = MessageBox::question(Strings::load(stringId));
        Begin(m_tree);
        return answer;
    }

private:
    static void Begin(QWidget* tree) {
        wait.emplace();
        tree->setUpdatesEnabled(false);
    }
    static void End(QWidget* tree) {
        tree->setUpdatesEnabled(true);
        wait.reset();
    }

    static inline int depth = 0;
    static inline std::optional<WaitCursor> wait;
    QWidget* m_tree;
};

// True when the user pressed Escape and confirms ending the drop. The drop runs on the window's
// thread, so the window's pending input is delivered first: an Escape pressed meanwhile is only
// recorded once it is delivered.
bool InterruptConfirmed(const BusyTree& busy) {
    QCoreApplication::processEvents();
    return EscapeKey::WasPressed() && busy.Ask(StringId::InterruptDragDrop) == MessageBox::IdYes;
}

bool TakesFiles(const ATreeElement* node) {
    return node->ElementType() == ATreeElement::TypeProject ||
           node->ElementType() == ATreeElement::TypeFolder;
}

} // namespace

void AWorkTree::OnDropFiles(const QStringList& paths) {
    const BusyTree busy(this);
    if (const ATreeElement* current = m_workBar->GetSelectedElement();
        current != nullptr && !TakesFiles(current)) {
        if (busy.Ask(StringId::DropFilesOnlyOnProject) != MessageBox::IdYes) {
            return;
        }
        SelectElementItem(m_workBar->GetProjectRoot()->GetEntry());
    }
    for (const QString& path : paths) {
        if (InterruptConfirmed(busy) || !AddDroppedPath(path)) {
            return;
        }
    }
}

int AWorkTree::AddFolderContents(const QString& path) {
    const BusyTree busy(this);
    const std::optional<QStringList> entries =
        FolderEntries::List(path, [&busy] { return InterruptConfirmed(busy); });
    if (!entries) {
        return 0;
    }
    const QString identity = FolderEntries::Identity(path);
    m_foldersBeingAdded.insert(identity);
    const auto leave = qScopeGuard([this, &identity] { m_foldersBeingAdded.remove(identity); });
    for (const QString& entry : *entries) {
        if (!AddDroppedPath(entry)) {
            return 0;
        }
    }
    return 1;
}

bool AWorkTree::AddDroppedPath(const QString& path) {
    switch (FolderEntries::KindOf(path)) {
    case FolderEntries::Kind::File:
        m_workBar->InsertNewFile(path);
        return true;
    case FolderEntries::Kind::Folder:
        // A link back into a folder that is being added would never end: it is left out.
        return m_foldersBeingAdded.contains(FolderEntries::Identity(path)) || AddFolderNode(path);
    case FolderEntries::Kind::Other:
        break;
    }
    return true;
}

bool AWorkTree::AddFolderNode(const QString& path) {
    ATreeElement* parent = m_workBar->GetSelectedElement();
    // The new folder is selected and current while it is filled.
    ATreeFolder* folder = m_workBar->InsertNewFolder(&path);
    if (parent == nullptr || folder == nullptr || AddFolderContents(path) == 0) {
        return false;
    }
    folder->GetEntry()->setExpanded(false);
    m_workBar->SelectAndMakeCurrent(parent->GetEntry());
    return true;
}
